/*
 * Builds the hidden dialog and returns references to the parts its caller must drive. Only the two
 * step buttons work by themselves: they move the slider and switch themselves off at its ends. The
 * slider's range, the texts and the convert button's action are left to the caller.
 */
#include "shell/wallet/exchange_dialog.h"

namespace veyra {
namespace {

/// A step beside the slider, which is disabled where the slider ends, as it could not move it further.
class SliderStep : public Component {
 public:
  SliderStep(Slider& slider, float by) : slider_(slider), by_(by) {}

  void OnFrame() override {
    // Checked every frame, since the range and the value can change without this button. In a
    // range from 0 to 3, "Fewer" is off at 0, "More" is off at 3, and both are on between.
    node().Require<Button>().SetInteractable(by_ < 0 ? slider_->value() > slider_->minValue()
                                                     : slider_->value() < slider_->maxValue());
  }

 private:
  Ref<Slider> slider_;
  float by_;
};

// The label's name also names its well, with "Well" added. The returned label has no text yet, as
// the caller fills it.
Label& BuildSide(Node& parent, const ExchangeSide& side, Vec2 corner) {
  Node& well = kit::Well(parent, side.labelName + "Well", {160, 72}).Dock(corner);
  kit::Art(well, "Icon", side.icon, {46, 46}).At(kLeft, {36, 0});
  kit::Caption(well, "Caption", side.caption).At(kRight, {-50, 17});
  return kit::Title(well, side.labelName).SingleLine().At(kRight, {-50, -9}).SetSize({88, 32});
}

}  // namespace

ExchangeDialog BuildExchangeDialog(Node& parent, std::string name, std::string title, const ExchangeSide& paid,
                                   const ExchangeSide& received, const std::string& unit, float step) {
  const auto dialog = kit::HiddenDialog(parent, std::move(name), std::move(title), {420, 310});
  Node& root = dialog.root;

  Node& body = dialog.body;
  kit::Icon(body, "Arrow", "chevron_right", 30).At(kTop, {0, -36});
  Slider& slider = kit::Range(body, "slider", 260).At(kTop, {0, -126});
  slider.wholeNumbers = true;
  // `side` is -1 or 1 and does two jobs: it places the button left or right of the slider and
  // gives the step its sign. The click handler keeps its own copy of the signed step, because
  // `side` is gone by the time of a click.
  const auto addStep = [&](const char* prefix, const char* glyph, float side) {
    Button& button = kit::IconButton(body, prefix + unit, glyph, kit::Tone::Teal, 36)
                         .At(kTop, {side * 166, -126})
                         .Bind(slider, [&slider, by = side * step] { slider.SetValue(slider.value() + by); });
    button.node().Add<SliderStep>(slider, side * step);
  };
  addStep("Fewer", "minus", -1);
  addStep("More", "plus", 1);

  // Braced initializers are evaluated in order, so these children are added to the body as listed.
  return {.root = root,
          .paid = BuildSide(body, paid, kTopLeft),
          .received = BuildSide(body, received, kTopRight),
          .chosen = kit::Heading(body, "convertAmountText").At(kTop, {0, -94}),
          .slider = slider,
          .hint = kit::Caption(body, "hintText").At(kBottom, {0, 62}),
          .convert = kit::PrimaryButton(body, "Convert", "Convert", {170, 44}).Dock(kBottom)};
}

}  // namespace veyra
