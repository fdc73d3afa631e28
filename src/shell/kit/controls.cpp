// The kit's buttons, tabs, tiles and fields.
#include "shell/kit/kit.h"
#include "shell/kit/tones.h"
#include "shell/kit/ui_button.h"

namespace veyra::kit {
namespace {

constexpr float kLip = 4;
constexpr float kSidePadding = 14;
constexpr float kGlyphSize = 20;
constexpr float kGlyphGap = 6;
constexpr float kFieldRadius = 14;
constexpr Color kTileEdge = Color::Hex(0xE3D3B0);
constexpr Color kChosenTile = Color::Hex(0xFFF0C7);

// The face is plain white and has no lip until SetTone is called, which each caller does once the
// label and icon are in place.
Button& RaisedButton(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).SetSize(size);
  Box& face = node.Add<Box>(kWhite, Box::kPill).SetShadow(5);
  face.gloss = true;
  Button& button = Pressable(node);
  button.face = face;
  return button;
}

Label& AddCaption(Button& button, std::string text) {
  // Reads the button's height, so the size must be set before the caption is added. A height of 46
  // gives 17, and anything lower gives kBodySize.
  float size = button.node().size().y >= 46 ? 17 : theme::kBodySize;
  Label& label = Body(button, "Label", std::move(text)).SetFontSize(size).SingleLine();
  button.label = label.Fill({.left = kSidePadding - 4, .right = kSidePadding - 4, .bottom = kLip});
  return label;
}

// Fills in only the height. A width of 0 is passed on, since the callers take it to mean that the
// button should fit its text.
Vec2 WithUsualHeight(Vec2 size) { return {size.x, size.y > 0 ? size.y : theme::kControlHeight}; }

/// Keeps a glyph and the words after it together in the middle of a button.
class GlyphBeforeWords : public Component {
 public:
  void OnLayout() override {
    Button& button = node().Require<Button>();
    Rect room = button.label->node().rect();
    float spare = std::max(room.size().x - button.label->PreferredSize().x, 0.0f);
    // The label's room begins after the glyph, and half of its spare width lies before the centred
    // words. With 60 of words in a room of 100, the glyph's centre is at 10 + 20 + 10 = 40, so it
    // ends at 50 and the words start at 56, kGlyphGap later.
    button.icon->At(kLeft, {kSidePadding - 4 + spare / 2 + kGlyphSize / 2, kLip / 2});
  }
};

}  // namespace

Button& Pressable(Node& node, bool shrinks) {
  // First, so that the click is heard also when it destroys the button.
  node.Add<UIButton>().playAnimation = shrinks;
  return node.Add<Button>();
}

// Needs button.face. The label and icon are optional, but one that is attached later keeps its own
// colour until this is called again.
void SetTone(Button& button, Tone tone) {
  ToneColors colors = ColorsOf(tone);
  button.face->color = colors.face;
  button.face->SetLip(kLip, colors.lip);
  // A cream button needs an edge to stand out from a cream card.
  button.face->SetBorder(tone == Tone::Cream ? 1 : 0, colors.lip);
  if (button.label) button.label->color = colors.ink;
  if (button.icon) button.icon->color = colors.ink;
}

Button& TextButton(Node& parent, std::string name, std::string text, Tone tone, Vec2 size) {
  constexpr float kNarrowest = 76;
  Button& button = RaisedButton(parent, std::move(name), WithUsualHeight(size));
  Label& label = AddCaption(button, std::move(text));
  // Measured only once the label exists. Words 50.3 wide give 51 + 28 + 8 = 87, while words 30
  // wide would give 66 and so get the least width, 76.
  if (size.x <= 0)
    button.node().SetWidth(std::max(std::ceil(label.PreferredSize().x) + 2 * kSidePadding + 8, kNarrowest));
  SetTone(button, tone);
  return button;
}

Button& PrimaryButton(Node& parent, std::string name, std::string text, Vec2 size) {
  return TextButton(parent, std::move(name), std::move(text), Tone::Gold, size);
}

Button& SecondaryButton(Node& parent, std::string name, std::string text, Vec2 size) {
  return TextButton(parent, std::move(name), std::move(text), Tone::Teal, size);
}

Button& IconTextButton(Node& parent, std::string name, std::string_view glyph, std::string text, Tone tone, Vec2 size) {
  Button& button = RaisedButton(parent, std::move(name), WithUsualHeight(size));
  button.icon = Icon(button, "Icon", glyph, kGlyphSize);
  Label& label = AddCaption(button, std::move(text));
  // Replaces the insets from AddCaption, so that the words begin after the glyph, at 10 + 20 + 6 =
  // 36.
  label.Fill({.left = kSidePadding - 4 + kGlyphSize + kGlyphGap, .right = kSidePadding - 4, .bottom = kLip});
  // Leaves 8 to spare: words 60 wide make a button of 114, and the insets of 36 and 10 leave them
  // a room of 68.
  if (size.x <= 0)
    button.node().SetWidth(std::ceil(label.PreferredSize().x) + kGlyphSize + kGlyphGap + 2 * kSidePadding);
  button.node().Add<GlyphBeforeWords>();
  SetTone(button, tone);
  return button;
}

Button& IconButton(Node& parent, std::string name, std::string_view glyph, Tone tone, float size) {
  Button& button = RaisedButton(parent, std::move(name), {size, size});
  button.face->gloss = false;
  // Raised by 1.5 to look centred on the face above the lip.
  button.icon = Icon(button, "Icon", glyph, size * 0.54f).At(kCenter, {0, kLip / 2 - 0.5f});
  SetTone(button, tone);
  return button;
}

Label& ScreenTitle(Node& screen, std::string text) {
  constexpr float kGap = 12;
  // Starts 12 past the right edge of BackButton, which is kControlHeight wide, and at the same
  // height. Change the two placements together.
  return OnDark(Title(screen, "Title", std::move(text)))
      .SetAlign(kLeft)
      .At(kTopLeft, {theme::kMargin + theme::kControlHeight + kGap, -theme::kTopBarHeight / 2 - 2});
}

Button& BackButton(Node& parent, std::string name) {
  return IconButton(parent, std::move(name), "back")
      .At(kTopLeft, {theme::kMargin + theme::kControlHeight / 2, -theme::kTopBarHeight / 2 - 2});
}

Button& Tile(Node& parent, std::string name, Vec2 size) {
  constexpr float kWidestThatShrinks = 220;
  Node& node = parent.AddChild(std::move(name)).SetSize(size);
  Box& face = node.Add<Box>(kWhite, 12);
  // A width of 0 means that the list will stretch the tile, so it counts as too wide to shrink. A
  // tile of 220 still shrinks.
  Button& tile = Pressable(node, size.x > 0 && size.x <= kWidestThatShrinks);
  tile.face = face;
  SetSelected(tile, false);
  return tile;
}

Button& Tab(Node& parent, std::string name, std::string text, Vec2 size) {
  // The Cream tone gives the face its lip, by which SetSelected knows a tab.
  Button& tab = TextButton(parent, std::move(name), std::move(text), Tone::Cream, {size.x, size.y > 0 ? size.y : 36});
  tab.face->shadow = 0;
  return tab;
}

void SetSelected(Button& tabOrTile, bool selected) {
  // A face with a lip is a tab and changes its tone; one without is a tile and changes its fill
  // and border. Calling SetTone on a tile would therefore make it count as a tab from then on.
  if (tabOrTile.face->lip > 0) return SetTone(tabOrTile, selected ? Tone::Violet : Tone::Cream);
  tabOrTile.face->color = selected ? kChosenTile : kWhite;
  tabOrTile.face->SetBorder(selected ? 3 : 1.5f, selected ? Color::Hex(0xF2AE2E) : kTileEdge);
}

TextField& Field(Node& parent, std::string name, std::string placeholder, Vec2 size, TextField::Kind kind) {
  Node& node = parent.AddChild(std::move(name)).SetSize(size);
  node.Add<Box>(kWhite, kFieldRadius).SetBorder(1.5f, theme::kCardEdge);
  Insets padding{.all = kind == TextField::Kind::Paragraph ? 8.0f : 2.0f, .left = 12, .right = 12};
  TextField& field = node.Add<TextField>(kind, theme::kBodySize, theme::kInk, padding);
  field.placeholder->SetText(std::move(placeholder));
  // A clear panel with just a border, laid over the field. Panels let the pointer through, so taps
  // still reach the field beneath.
  field.focusMark = Panel(node, "Focus", kClear, kFieldRadius).SetBorder(2.5f, theme::kHeader).Fill().Hide().node();
  return field;
}

Slider& Range(Node& parent, std::string name, float width) {
  constexpr float kKnob = 28;
  Slider& slider = parent.AddChild(std::move(name)).Add<Slider>().SetSize({width, theme::kControlHeight});
  slider.fill = ProgressBar(slider, "Track", {0, 14});
  // Inset by half the knob at both ends, so that the knob stays inside the slider. A width of 240
  // leaves a track of 212, and the knob's centre runs from 14 to 226.
  slider.track = slider.fill->node().Span(kLeft, kRight, {.left = kKnob / 2, .right = kKnob / 2}).SetHeight(14);
  slider.handle = Panel(*slider.track, "Handle", theme::kGold, Box::kPill)
                      .SetBorder(2.5f, theme::kInk)
                      .SetShadow(5)
                      .SetSize({kKnob, kKnob})
                      .node();
  // Comes after the fill, track and handle are set, so that they start out showing the value 0.
  slider.SetValue(0);
  return slider;
}

Dropdown& Choice(Node& parent, std::string name, std::vector<std::string> options, float width) {
  Node& node = parent.AddChild(std::move(name)).SetSize({width, theme::kControlHeight});
  node.Add<Box>(kWhite, kFieldRadius).SetBorder(1.5f, theme::kCardEdge);
  node.Add<UIButton>().playAnimation = false;
  Dropdown& choice = node.Add<Dropdown>();
  // The arrow is 18 wide with its centre 19 from the right, so it reaches 28 inwards, and the
  // inset of 34 keeps the words 6 clear of it.
  choice.caption = Body(node, "Caption").SingleLine().SetAlign(kLeft).Fill({.left = kSidePadding, .right = 34});
  Icon(node, "Arrow", "chevron_down", 18).At(kRight, {-19, 0});
  choice.buildList = [](Node& list) -> Node& {
    list.Add<Box>(kWhite, kFieldRadius).SetBorder(1.5f, theme::kCardEdge).SetShadow(14);
    // Returns the scrolled content and not the list, so that the rows are added where they can
    // scroll.
    return ScrollColumn(list, "Rows", 0, {.all = 4}).Fill({.all = 2}).content();
  };
  // Copies the row height now, so a later change to choice.rowHeight does not reach the rows.
  // Their width of 0 is stretched by ScrollColumn.
  choice.buildRow = [height = choice.rowHeight](Node& rows, const std::string& text, bool chosen) -> Button& {
    Button& row = Pressable(Panel(rows, "Option", chosen ? kChosenTile : kClear, 10).SetSize({0, height}), false);
    row.label = Body(row, "Label", text).SingleLine().SetAlign(kLeft).Fill({.left = 8, .right = 8});
    return row;
  };
  // Set last, when the caption and both builders are in place.
  return choice.SetOptions(std::move(options));
}

}  // namespace veyra::kit
