// Asks for the player's consent to adverts, and the small components around the privacy button.
#pragma once

#include "engine/widgets/controls.h"
#include "platform/ad_network.h"

namespace veyra {

inline constexpr const char* kPrivacyButtonTag = "PrivacyButton";

class ConsentFormManager : public Component {
 public:
  Ref<ConsentService> service;
  /// Found by its tag in each scene that has one.
  Ref<Button> privacyButton;

  bool CanRequestAds() const { return service->CanRequestAds(); }
  /// Shows the form when one is required. `onComplete` is not called when the service cannot be reached.
  void GatherConsent(OutcomeCallback onComplete);
  void ShowPrivacyOption(OutcomeCallback onComplete);
  void ResetConsent() { service->Reset(); }
  void LoadConsentForm();
  /// What the network knows this device by, for marking it as a test device.
  static std::string GetDeviceID();

  void OnFirstFrame() override;

 private:
  void FindPrivacyButton();
  void OnLoadConsentForm(ConsentService::Form form, const std::optional<std::string>& error);
  void OnShowForm(const std::optional<std::string>& error);

  ConsentService::Form _consentForm;
};

/// Shows a node exactly while the privacy button can be used.
class PrivacyButtonText : public Component {
 public:
  Ref<Button> button;
  /// A child, because a component on a hidden node would get no frame in which to show it again.
  Ref<Node> text;

  void OnFrame() override { text->SetShown(button->interactable()); }
};

/// For debugging, and in no scene: the key S shows the consent form when one is required.
class Testing : public Component {
 public:
  static inline Ref<Testing> Instance;

  Ref<ConsentService> service;

  void OnCreate() override { Instance = this; }
  void OnFrame() override;
};

}  // namespace veyra
