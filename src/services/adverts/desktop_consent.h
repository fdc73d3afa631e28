// The desktop's consent service: a dialog whose answer is remembered.
#pragma once

#include "engine/node.h"
#include "platform/ad_network.h"

namespace veyra {

// Answers consent questions from a stored preference, and holds callbacks while its dialog is open
// until Answer releases them together.
class DesktopConsent : public ConsentService {
 public:
  Ref<Node> dialog;

  void Answer(bool allowed);

  bool CanRequestAds() const override;
  bool ConsentRequired() const override;
  bool PrivacyOptionsRequired() const override { return true; }
  // Nothing has to be fetched here, so the callback runs before Update returns.
  void Update(bool /*underAgeOfConsent*/, OutcomeCallback onComplete) override { onComplete({}); }
  void LoadForm(std::function<void(Form, const std::optional<std::string>& error)> onLoaded) override;
  void LoadAndShowFormIfRequired(OutcomeCallback onComplete) override;
  void ShowPrivacyOptionsForm(OutcomeCallback onDismissed) override;
  void Reset() override;

 private:
  // Several requests can wait on the one dialog; a single answer serves them all.
  std::vector<OutcomeCallback> waiting_;
};

DesktopConsent& BuildDesktopConsent(Node& parent);

}  // namespace veyra
