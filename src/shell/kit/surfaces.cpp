// The kit's surfaces, words, pictures and layouts.
#include "engine/tween.h"
#include "shell/kit/kit.h"
#include "shell/kit/tones.h"

namespace veyra::kit {
namespace {

// Runs its growth from OnShow and not from OnCreate, so a dialog that is hidden and opened again
// grows in again.
class GrowsIntoPlace : public Component {
 public:
  void OnCreate() override { node().pressedAsPicture = true; }

  void OnShow() override {
    // A node shown again within 0.22 seconds still has its first tween going; ending that one
    // keeps two tweens from writing pressScale in turn.
    growing_.Kill();
    node().pressScale = 0.88f;
    // OutBack runs a little past 1 before it settles, which gives the pop. Unscaled time lets it
    // play while the game's clock is slowed or stopped.
    growing_ = tween::Value(*this, node().pressScale, 1, 0.22f, [this](float scale) { node().pressScale = scale; })
                   .SetEase(Ease::OutBack)
                   .Unscaled();
  }

 private:
  Tween growing_;
};

class Turning : public Component {
 public:
  void OnAnimate() override {
    constexpr float kDegreesPerSecond = -320;
    // The remainder keeps the angle between -360 and 360, so it never grows until a float loses
    // the small steps. From -350, a frame of 0.05 seconds adds -16, and -366 becomes -6.
    node().SetRotation(std::fmod(node().rotation() + kDegreesPerSecond * GameTime().unscaledDelta, 360.0f));
  }
};

Label& Words(Node& parent, std::string name, std::string text, float size, Color ink) {
  return parent.AddChild(std::move(name)).Add<Label>(std::move(text), size, ink);
}

}  // namespace

Node& Layer(Node& parent, std::string name, int layer) {
  return parent.AddChild(std::move(name)).Fill().SetLayer(layer);
}

Box& Panel(Node& parent, std::string name, Color color, float radius) {
  return parent.AddChild(std::move(name)).Add<Box>(color, radius);
}

Box& Cover(Node& parent, std::string name, Color color) {
  Box& cover = Panel(parent, std::move(name), color).Fill();
  cover.node().touchTarget = true;
  return cover;
}

Node& Card(Node& parent, std::string name, Vec2 size) {
  // The lip, shadow and size are set through the Box that Panel returns, and the chain ends as the
  // node, which is what callers place and fill.
  Node& card = Panel(parent, std::move(name), theme::kCard, theme::kCardRadius)
                   .SetLip(4, theme::kCardEdge)
                   .SetShadow(18)
                   .SetSize(size);
  card.touchTarget = true;
  return card;
}

// Takes the title before the name, the other way round from the makers of words below. Both are
// strings, so arguments in the wrong order still compile.
Label& Header(Node& card, std::string title, std::string name) {
  // Half a unit of overlap hides the card's own smoothed edge.
  Box& band = Panel(card, "Header", theme::kHeader).Strip(kTop, theme::kHeaderHeight + 0.5f, {.all = -0.5f});
  // Only the top corners are rounded, with the card's own radius; the lower edge stays square
  // where it meets the body.
  band.SetGradient(Color::Hex(0x5A53CC), theme::kHeader).corners = {.topLeft = theme::kCardRadius,
                                                                    .topRight = theme::kCardRadius};
  // The 52 units on the right keep a long title clear of Dialog's close button, which is 36 wide
  // and centred 27 from the edge, and so reaches 27 + 18 = 45 units in.
  return Words(band, std::move(name), std::move(title), 20, theme::kCard)
      .SingleLine()
      .SetAlign(kLeft)
      .Fill({.left = 20, .right = 52});
}

Node& Well(Node& parent, std::string name, Vec2 size) {
  return Panel(parent, std::move(name), theme::kWell, 12).SetSize(size);
}

Node& Glass(Node& parent, std::string name, Vec2 size) {
  return Panel(parent, std::move(name), theme::kNight.WithAlpha(0.76f), 14)
      .SetBorder(1, kWhite.WithAlpha(0.16f))
      .SetSize(size);
}

Node& Backdrop(Node& parent, std::string name) {
  Node& backdrop = parent.AddChild(std::move(name)).Add<Image>("backdrop/sea", Image::Mode::Cover).Fill();
  backdrop.touchTarget = true;
  return backdrop;
}

void PopIn(Node& node) { node.Add<GrowsIntoPlace>(); }

DialogParts Dialog(Node& parent, std::string name, std::string title, Vec2 size) {
  // The name is copied and not moved, because the close button's name is built from it further
  // down.
  Node& root = Cover(parent, name).node().SetLayer(theme::layer::kDialog);
  Node& card = Card(root, "Card", size);
  PopIn(card);
  Label& heading = Header(card, std::move(title));
  // The named edges take the place of the common 16. The body starts 46 + 12 = 58 below the card's
  // top, so a card of 400 by 300 leaves it 368 by 224.
  Node& body = card.AddChild("Body").Fill({.all = 16, .top = theme::kHeaderHeight + 12, .bottom = 18});
  Button& close =
      IconButton(card, "Close" + name, "close", Tone::Cream, 36).At(kTopRight, {-27, -theme::kHeaderHeight / 2});
  return {root, card, heading, close, body};
}

DialogParts HiddenDialog(Node& parent, std::string name, std::string title, Vec2 size) {
  const DialogParts dialog = Dialog(parent, std::move(name), std::move(title), size);
  Node& root = dialog.root.Hide();
  // The capture refers to the node itself and not to this function's local name for it, so it
  // stays good after the return, for as long as the node lives. Closing only hides the dialog, and
  // the returned references can be used to show it again.
  dialog.close.Bind(root, [&root] { root.Hide(); });
  return dialog;
}

Node& SpeechTail(Node& bubble, Color color, float side) {
  // A square turned by 45 degrees points a corner outwards. Its diagonal is about 1.41 times the
  // side, so a side of 14 spans nearly 20.
  return Panel(bubble, "Tail", color, 3).node().SetSize({side, side}).SetRotation(45);
}

Label& Title(Node& parent, std::string name, std::string text) {
  return Words(parent, std::move(name), std::move(text), theme::kTitleSize, theme::kInk);
}
Label& Heading(Node& parent, std::string name, std::string text) {
  return Words(parent, std::move(name), std::move(text), theme::kHeadingSize, theme::kInk);
}
Label& Body(Node& parent, std::string name, std::string text) {
  return Words(parent, std::move(name), std::move(text), theme::kBodySize, theme::kInk);
}
Label& Caption(Node& parent, std::string name, std::string text) {
  return Words(parent, std::move(name), std::move(text), theme::kCaptionSize, theme::kInkSoft);
}

Label& OnDark(Label& label) {
  // The outline is an eleventh of the text size, held between 1.2 and 3: size 12 gets 1.2, size 24
  // about 2.2, and size 44 gets 3 instead of 4. It is worked out once, here, so set the font size
  // before calling this.
  return label.SetColor(theme::kCard).SetOutline(std::clamp(label.fontSize() / 11, 1.2f, 3.0f), theme::kInk);
}

Image& Art(Node& parent, std::string name, Sprite sprite, Vec2 size) {
  // A zero size stands for the sprite's own size. The sprite is passed on without a move because
  // its size is read later in the same chain.
  return parent.AddChild(std::move(name)).Add<Image>(sprite).SetSize(size == Vec2{} ? sprite.size() : size);
}

Image& Icon(Node& parent, std::string name, std::string_view glyph, float size, Color color) {
  // The glyph is a bare name, so "plus" becomes the sprite "icons/plus".
  return Art(parent, std::move(name), std::string("icons/").append(glyph), {size, size}).SetColor(color);
}

Node& Stars(Node& parent, std::string name, int count, float size) {
  Node& row = Row(parent, std::move(name), {.spacing = 0, .fitWidth = true, .fitHeight = true});
  // A count of zero or less leaves an empty row.
  for (int i = 0; i < count; ++i) Art(row, "Star", "ui/star", {size, size});
  return row;
}

Label& Tag(Node& parent, std::string name, std::string text, Tone tone) {
  // The label's node is the pill, so that placing the label places both.
  class Pill : public Box {
   public:
    using Box::Box;
    // The label is looked up at layout because it is added after the pill. Text measuring 40 by 14
    // gives a pill of 60 by 20, and a changed text is measured again at the next layout.
    void OnLayout() override { node().SetSize(node().Require<Label>().PreferredSize() + Vec2{20, 6}); }
  };
  Node& tag = parent.AddChild(std::move(name));
  tag.Add<Pill>(ColorsOf(tone).face, Box::kPill);
  return tag.Add<Label>(std::move(text), theme::kCaptionSize, ColorsOf(tone).ink).SingleLine();
}

ChipParts Chip(Node& parent, std::string name, Sprite icon, float width, std::string plusName) {
  constexpr float kHeight = 32;
  // The root gets the name with "Chip" after it, while the amount label below takes the bare name,
  // so a search for the bare name finds the number.
  Node& root = Panel(parent, name + "Chip", theme::kCard, Box::kPill).SetShadow(6).SetSize({width, kHeight});
  Image& picture = Art(root, "Icon", std::move(icon), {26, 26}).At(kLeft, {19, 0});
  Label& amount = Body(root, std::move(name), "0")
                      .SingleLine()
                      .SetAlign(kRight)
                      .Fill({.left = 35, .right = plusName.empty() ? 13.0f : 33.0f});
  // Without a name for the plus button there is none: the last part is null, which callers must
  // check, and the label has already taken the wider space, ending 13 from the edge instead of 33.
  if (plusName.empty()) return {root, picture, amount, nullptr};
  // The button is larger than the disc that shows it.
  Button& plus = Pressable(root.AddChild(std::move(plusName))).SetSize({36, 36}).At(kRight, {-kHeight / 2, 0});
  // The disc of 24 sits in the middle of the button, whose centre is 16 from the chip's right end,
  // so it leaves a gap of 4 all round that end.
  plus.face = Panel(plus, "Disc", theme::kTeal, Box::kPill).SetSize({24, 24});
  plus.icon = Icon(plus, "Icon", "plus", 16);
  return {root, picture, amount, &plus};
}

// Puts three boxes on one node: the ink ground, the coloured fill, and a clear box whose border is
// added last. It returns the fill, so a caller that wants to place the whole bar goes through the
// fill's node.
Box& ProgressBar(Node& parent, std::string name, Vec2 size, Color color) {
  Node& bar = parent.AddChild(std::move(name)).SetSize(size);
  bar.Add<Box>(theme::kInk, Box::kPill);
  Box& fill = bar.Add<Box>(color, Box::kPill);
  fill.gloss = true;
  // Thin bars get a thinner border: a height of 7 gives 1, and from 14 upwards it stays at 2.
  bar.Add<Box>(kClear, Box::kPill).SetBorder(std::min(2.0f, size.y / 7), theme::kInk);
  return fill;
}

Image& Spinner(Node& parent, std::string name, float size) {
  Image& spinner = Art(parent, std::move(name), "ui/spinner", {size, size});
  spinner.node().Add<Turning>();
  return spinner;
}

Stack& Row(Node& parent, std::string name, const StackOptions& options) {
  return parent.AddChild(std::move(name)).Add<Stack>(Stack::Axis::Row, options);
}
Stack& Column(Node& parent, std::string name, const StackOptions& options) {
  return parent.AddChild(std::move(name)).Add<Stack>(Stack::Axis::Column, options);
}

ScrollView& Scroll(Node& parent, std::string name, ScrollView::Axes axes) {
  return parent.AddChild(std::move(name)).Add<ScrollView>(axes, Color::Hex(0x8F84C4, 0.7f)).Fill();
}

ScrollView& ScrollColumn(Node& parent, std::string name, float spacing, const Insets& padding) {
  ScrollView& view = Scroll(parent, std::move(name));
  // The stack goes on the view's content and not on the view, so rows must be added to content()
  // as well. Fitting the height lets the content grow with its rows, which is what gives the view
  // something to scroll.
  view.content().Add<Stack>(
      Stack::Axis::Column,
      StackOptions{.spacing = spacing, .padding = padding, .align = kTop, .stretch = true, .fitHeight = true});
  return view;
}

ScrollView& ScrollRow(Node& parent, std::string name, float spacing, const Insets& padding) {
  ScrollView& view = Scroll(parent, std::move(name), ScrollView::Axes::Horizontal);
  // Here the width grows with the children, along the axis that scrolls.
  view.content().Add<Stack>(Stack::Axis::Row,
                            StackOptions{.spacing = spacing, .padding = padding, .align = kLeft, .fitWidth = true});
  return view;
}

ScrollView& ScrollGrid(Node& parent, std::string name, const GridOptions& options) {
  ScrollView& view = Scroll(parent, std::move(name));
  view.content().Add<Grid>(options);
  return view;
}

}  // namespace veyra::kit
