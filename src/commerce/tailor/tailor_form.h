// The form for ordering a design. It checks what the player wrote; the tailor's service has no way to take an order.
#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/text_field.h"

namespace veyra {

class TailorFormHandler : public Component {
 public:
  Ref<TextField> message;
  Ref<Image> referenceImage;
  Ref<Button> sendRequestButton;

  void CheckValidRequestAndSend();
  /// Where a valid order would leave, if the service took any.
  void SendRequestToServer() {}
  bool ValidImage() const;
  static bool ValidMessage(const std::string& message);

  void OnFirstFrame() override;
};

/// The form's slot for a reference picture, and the button under it.
class TailorReferenceImageHandler : public Component {
 public:
  Ref<Image> imageDisplay;
  Sprite emptySprite;
  Ref<Button> uploadButton;
  Ref<Label> buttonText;
  Ref<Label> imageText;  ///< The hint over an empty slot.

  void SetButtonToUpload();
  void SetButtonToClear();

  void OnCreate() override;
  void OnFirstFrame() override { SetButtonToUpload(); }
  void OnFrame() override { imageText->SetShown(imageDisplay->sprite.name() == emptySprite.name()); }
};

/// A dialog, hidden at first.
Node& BuildTailorForm(Node& parent);

}  // namespace veyra
