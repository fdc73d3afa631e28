/*
 * Supplies the small building blocks of the chat's screens: masked faces, labels on plates, hints,
 * waiting dots and a lock for buttons. A plated label is two components on one node, where the
 * plate measures the text at each drawing and so follows every change of it.
 */
#include "social/chat/chat_widgets.h"

#include "engine/widgets/text_layout.h"

namespace veyra {
namespace {

/// How many times the window a splash art is drawn, so that the head fills it.
constexpr float kSplashZoom = 2.5f;
constexpr Color kBehindFace = Color::Hex(0xD9D2FA);

class Plate : public Box {
 public:
  using Box::Box;

  void OnDraw(Painter& painter, const Rect&) override {
    constexpr Insets kPadding{.all = -6, .left = -12, .right = -12};
    const Label& label = node().Require<Label>();
    if (label.text().empty()) return;
    const Vec2 corner = label.TextOrigin();
    const Vec2 size = label.layout().size;
    // Negative insets enlarge the box, so a text of 100 x 20 gets a plate of 124 x 32, however
    // large the node is.
    Box::OnDraw(painter, Rect{corner - Vec2{0, size.y}, corner + Vec2{size.x, 0}}.Inset(kPadding));
  }
};

}  // namespace

Image& BuildFace(Node& parent, std::string name, float diameter) {
  Node& disc = kit::Panel(parent, "Face", kBehindFace, Box::kPill).SetSize({diameter, diameter});
  disc.Add<Mask>(diameter / 2);
  // For a diameter of 34 the picture is 85 wide and sits 3.4 lower; the mask cuts off the rest.
  return kit::Art(disc, std::move(name), {}, Vec2{diameter, diameter} * kSplashZoom).At(kCenter, {0, -diameter / 10});
}

Label& PlatedLabel(Node& parent, std::string name, float fontSize, Color ink, Color plate) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Plate>(plate, 14).SetBorder(1, kWhite.WithAlpha(0.2f));
  return node.Add<Label>("", fontSize, ink);
}

Node& BuildEmptyHint(Node& parent, std::string_view glyph, std::string title, std::string words) {
  Node& hint = parent.AddChild("WhenEmpty");
  kit::Icon(hint, "Icon", glyph, 40, theme::kCardEdge).At(kCenter, {0, 36});
  kit::Heading(hint, "Title", std::move(title)).At(kCenter, {0, -4});
  kit::Caption(hint, "Hint", std::move(words)).SetFontSize(13).At(kCenter, {0, -36});
  return hint;
}

void EmptyList(Node& rows) {
  rows.DestroyChildren();
  // The rows must lie inside a scroll view, which is used without a test.
  rows.GetInParents<ScrollView>()->SetOffset({});
}

Tween AnimateLoadingDots(Label& label) {
  constexpr float kStepSeconds = 0.5f;
  label.SetText("Loading");
  Sequence dots(label);
  for (const char* text : {"Loading.", "Loading..", "Loading..."}) {
    // The texts are literals, so the pointers stay valid for as long as the tween loops.
    dots.Call([&label, text] { label.SetText(text); }).Interval(kStepSeconds);
  }
  return dots.SetLoops(kForever);
}

Routine CycleDots(Ref<Label> label, std::string words, int maxDots, float interval) {
  // `maxDots` must be at least 1, as it is the divisor; 3 gives one, two, three and again one dot.
  for (int count = 0;; count = (count + 1) % maxDots) {
    label->SetText(words + std::string(count + 1, '.'));
    co_await Seconds(interval);
  }
}

void LockedButtons::SetInteractable(bool interactable) {
  for (const Ref<Button>& button : buttons_) {
    // A button may be destroyed while it is locked, for instance when its screen goes.
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace veyra
