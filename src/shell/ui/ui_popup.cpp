/*
 * Runs one shared dialog. OpenPopup stores the two actions, then OpenPopupPublishConfirm sets the
 * text and buttons and shows it. A pressed button leads through Confirm or Cancel to Answer, which
 * runs the stored action and hides the dialog. BuildPopup makes the nodes and fills in the
 * references that the other methods rely on.
 */
#include "shell/ui/ui_popup.h"

#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kCardWidth = 440;
constexpr float kTextMargin = 26;

/// Makes the card as tall as its message needs; the label shrinks a longer one than the screen has room for.
class FitToMessage : public Component {
 public:
  explicit FitToMessage(Label& message) : message_(message) {}

  void OnLateFrame() override {
    constexpr float kLeastHeight = 170, kMostHeight = 330, kAroundText = 116;
    // The height is measured at the width left between the margins, 440 - 52 = 388. A message 100
    // high gives a card of 216; one of 40 gives 156, raised to 170; one of 300 gives 416, cut to
    // 330.
    const float height = message_->PreferredSize(kCardWidth - 2 * kTextMargin).y + kAroundText;
    node().SetSize({kCardWidth, std::clamp(height, kLeastHeight, kMostHeight)});
  }

 private:
  Ref<Label> message_;
};

}  // namespace

void UIPopup::OnCreate() {
  if (!ClaimInstance(Instance)) return;
  // BuildPopup sets the buttons after it adds this component, so OnCreate has to run later than
  // that.
  confirmButton->Bind(*this, &UIPopup::Confirm);
  cancelButton->Bind(*this, &UIPopup::Cancel);
}

void UIPopup::OpenPopup(std::string text, Action onConfirmed, Action onCanceled, bool showConfirm, bool showCancel) {
  // Both are replaced even by empty ones, so an action from an earlier message cannot answer this
  // one.
  OnConfirmedAction = std::move(onConfirmed);
  OnCanceledAction = std::move(onCanceled);
  OpenPopupPublishConfirm(std::move(text), showConfirm, showCancel);
}

void UIPopup::OpenPopupWarning(std::string text, Action onConfirmed) {
  OpenPopup(std::move(text), std::move(onConfirmed), {}, true, true);
}

void UIPopup::OpenPopupPublishConfirm(std::string text, bool showConfirm, bool showCancel) {
  confirmText->SetText(std::move(text));
  confirmButton->SetShown(showConfirm);
  cancelButton->SetShown(showCancel);
  Show();
}

void UIPopup::Show() {
  // Only the dim and the card are switched; the root that carries this component is left alone.
  backgroundDim->Show();
  comfirmPanel->Show();
}

void UIPopup::Hide() {
  backgroundDim->Hide();
  comfirmPanel->Hide();
}

// The action is a copy, since it may replace the stored one while it runs.
void UIPopup::Answer(Action action) {
  // An empty action is skipped, and the button then just closes the dialog.
  if (action) Guarded(action);
  Hide();
}

void BuildPopup(Node& persistent) {
  constexpr Vec2 kButtonSize{130, 42};
  Node& root = kit::Layer(persistent, "UIPopup", theme::layer::kPopup);
  auto& popup = root.Add<UIPopup>();
  popup.backgroundDim = kit::Cover(root, "backgroundDim").node().Hide();

  Node& card = kit::Card(root, "comfirmPanel", {kCardWidth, 220}).Hide();
  kit::PopIn(card);
  popup.comfirmPanel = card;
  kit::Art(card, "Mascot", "mascot/normal", {84, 84}).At(kTop, {0, 18});
  popup.confirmText = kit::Body(card, "confirmText").SetFontSize(16).Fill({.all = kTextMargin, .bottom = 74});
  card.Add<FitToMessage>(*popup.confirmText);

  Node& answers = kit::Row(card, "Answers", {.spacing = 14}).Strip(kBottom, kButtonSize.y, {.bottom = 20});
  popup.cancelButton = kit::TextButton(answers, "cancelButton", "Cancel", kit::Tone::Cream, kButtonSize);
  popup.confirmButton = kit::PrimaryButton(answers, "confirmButton", "OK", kButtonSize);
}

}  // namespace veyra
