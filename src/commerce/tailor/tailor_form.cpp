/*
 * Builds the order form and checks its text when the player presses Send. TailorFormHandler and
 * TailorReferenceImageHandler sit on the same dialog and share one Image: the slot changes its
 * sprite, and the form compares that sprite's name to tell whether a picture was chosen.
 */
#include "commerce/tailor/tailor_form.h"

#include "engine/utf8.h"
#include "shell/kit/kit.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

constexpr const char* kEmptySlot = "shop/empty-sprite";
constexpr std::size_t kShortestDescription = 6;

}  // namespace

void TailorFormHandler::OnFirstFrame() { sendRequestButton->Bind(*this, &TailorFormHandler::CheckValidRequestAndSend); }

// The name must match the slot's `emptySprite`. BuildTailorForm sets both from the same constant.
bool TailorFormHandler::ValidImage() const { return referenceImage->sprite.name() != kEmptySlot; }

// Counts decoded characters rather than bytes: "ééé" takes 6 bytes but counts as 3, so it is too
// short.
bool TailorFormHandler::ValidMessage(const std::string& message) {
  return DecodeUtf8(message).size() >= kShortestDescription;
}

// The picture never makes up for a short description; it just decides which warning is shown.
void TailorFormHandler::CheckValidRequestAndSend() {
  if (ValidMessage(message->text())) return;
  UIPopup::Instance->OpenPopupWarning(
      ValidImage() ? "Description must not be empty!" : "Description and reference image must not both be empty!", {});
}

// Looks up the labels below the two widgets, so both references and the labels themselves must be
// in place before this runs.
void TailorReferenceImageHandler::OnCreate() {
  buttonText = uploadButton->node().GetInChildren<Label>();
  imageText = imageDisplay->node().GetInChildren<Label>();
}

void TailorReferenceImageHandler::SetButtonToUpload() {
  buttonText->SetText("Upload");
  uploadButton->onClick.Clear();
  // Nothing can be uploaded yet, as the form's notice says, so the button does not pretend to.
  uploadButton->SetInteractable(false);
}

void TailorReferenceImageHandler::SetButtonToClear() {
  buttonText->SetText("Remove");
  // Clearing first keeps a single action on the button, however often the slot changes state.
  uploadButton->onClick.Clear();
  uploadButton->SetInteractable(true);
  uploadButton->Bind(*this, [this] {
    // Putting the empty sprite back also brings back the hint, which OnFrame shows by comparing
    // names.
    imageDisplay->sprite = emptySprite;
    SetButtonToUpload();
  });
}

Node& BuildTailorForm(Node& parent) {
  const auto dialog = kit::HiddenDialog(parent, "OrderForm", "Order your own design", {540, 330});
  Node& root = dialog.root;
  Node& body = dialog.body;

  auto& slot = root.Add<TailorReferenceImageHandler>();
  // Set before the picture is made, because the picture starts out with this sprite.
  slot.emptySprite = kEmptySlot;
  slot.imageDisplay = kit::Art(body, "imageDisplay", slot.emptySprite).Dock(kTopRight);
  kit::Caption(*slot.imageDisplay, "imageText", "Reference picture").At(kBottom, {0, 34});
  slot.uploadButton =
      kit::TextButton(body, "uploadButton", "Upload", kit::Tone::Cream, {140, 40}).Dock(kTopRight, {0, -148});

  auto& form = root.Add<TailorFormHandler>();
  form.referenceImage = slot.imageDisplay;
  form.message =
      kit::Field(body, "message", "Describe the costume of your dreams", {354, 188}, TextField::Kind::Paragraph)
          .Dock(kTopLeft);
  form.sendRequestButton = kit::PrimaryButton(body, "sendRequestButton", "Send", {140, 44}).Dock(kBottomRight);
  kit::Caption(body, "Notice", "The tailor is not taking new orders yet, so nothing is uploaded or sent.")
      .SetAlign(kLeft)
      .SetSize({340, 44})
      .Dock(kBottomLeft, {4, 0});
  return root;
}

}  // namespace veyra
