/*
 * Turns a label's string into arranged glyphs and paints them. Setters that affect the arrangement
 * drop the cached layout and ask for a new node layout; the text is arranged again when it is next
 * needed. OnLayout, OnDraw, layout and TextOrigin share that cache, which is keyed by the room the
 * text has. Fitted labels write the resulting size back to the node, while unfitted ones shrink or
 * cut the text to suit the rectangle.
 */
#include "engine/widgets/label.h"

#include "engine/render/fonts.h"
#include "engine/utf8.h"
#include "engine/widgets/text_layout.h"

namespace veyra {

Label::Label(std::string text, float fontSize, Color ink) : text_(std::move(text)), fontSize_(fontSize) { color = ink; }
// TextLayout is only declared in the header, so the destructor that frees it must be defined where
// the type is complete.
Label::~Label() = default;

Label& Label::Changed() {
  layout_.reset();
  node().InvalidateLayout();
  return *this;
}

Label& Label::SetText(std::string text) {
  // Setting the same text again, even in every frame, keeps the cached layout.
  if (text == text_) return *this;
  text_ = std::move(text);
  return Changed();
}

Label& Label::SetFontSize(float size) {
  fontSize_ = size;
  return Changed();
}

Label& Label::SetColor(Color value) {
  // The ink is read while drawing, so the layout stays valid.
  color = value;
  return *this;
}

Label& Label::SetAlign(Vec2 align) {
  align_ = align;
  return Changed();
}

Label& Label::SetOutline(float width, Color outline) {
  outline_ = width;
  outlineColor_ = outline;
  return *this;
}

Label& Label::SingleLine() {
  wraps_ = false;
  return Changed();
}

Label& Label::Plain() {
  plain_ = true;
  return Changed();
}

Label& Label::FitHeight() {
  fit_ = Fit::Height;
  return Changed();
}

Label& Label::FitSize(float maxWidth) {
  fit_ = Fit::Size;
  maxWidth_ = maxWidth;
  return Changed();
}

Vec2 Label::PreferredSize(float wrapWidth) const {
  TextLayout measured{ParseText(text_, plain_), fontSize_};
  measured.Arrange(wrapWidth, 0);
  return measured.size;
}

std::string Label::VisibleText() const {
  std::u32string characters;
  for (const TextGlyph& glyph : ParseText(text_, plain_)) {
    if (!glyph.sprite) characters += glyph.character;
  }
  return EncodeUtf8(characters);
}

const TextLayout& Label::layout() const { return LayoutIn(node().rect()); }

const TextLayout& Label::LayoutIn(const Rect& rect) const {
  // A side that is fitted is left out of the room, so the size that OnLayout writes to the node
  // does not change the key and discard the layout.
  Vec2 room = fit_ == Fit::Size ? Vec2{maxWidth_, 0} : rect.size();
  if (fit_ == Fit::Height) room.y = 0;
  if (layout_ && room == layoutRoom_) return *layout_;
  layoutRoom_ = room;
  layout_ = std::make_unique<TextLayout>(TextLayout{ParseText(text_, plain_), fontSize_});
  TextLayout& text = *layout_;
  float wrapWidth = wraps_ ? room.x : 0;
  text.Arrange(wrapWidth, align_.x);
  if (room.x <= 0 || (fit_ != Fit::None && wraps_)) return text;

  // The blank above the first line and below the last may stick out.
  auto linesThatFit = [&] {
    // A quarter of a line may be missing: room for 1.8 lines counts as 2, room for 1.7 as 1. A
    // height of 0 sets no limit.
    return room.y <= 0 ? text.lines
                       : std::max(1, static_cast<int>(room.y / (text.fontSize * fonts::kLineHeight) + 0.25f));
  };
  auto fits = [&] { return text.size.x <= room.x * 1.01f && text.lines <= linesThatFit(); };
  constexpr float kShrinkStep = 0.94f;
  // A broken word also calls for smaller text, even when everything fits. A size of 15 goes to
  // 14.1, 13.25 and so on, and stops at exactly 10.
  while ((!fits() || text.brokeAWord) && text.fontSize > kSmallestSize) {
    text.fontSize = std::max(text.fontSize * kShrinkStep, kSmallestSize);
    text.Arrange(wrapWidth, align_.x);
  }
  if (!fits()) {
    int lines = std::min(linesThatFit(), text.lines);
    // Truncation works on lines arranged from the left; the last Arrange then aligns what is left
    // of the text.
    text.Arrange(wrapWidth, 0);
    text.Truncate(lines, room.x);
    text.Arrange(wrapWidth, align_.x);
  }
  return text;
}

Vec2 Label::TextOrigin() const { return TextOriginIn(node().rect()); }

Vec2 Label::TextOriginIn(const Rect& rect) const {
  Vec2 size = LayoutIn(rect).size;
  Vec2 align = align_;
  for (int axis : {0, 1}) {
    // With no extent to centre in, the pivot decides: at a pivot x of 0 the text starts at the
    // node's place and runs right.
    if (rect.size()[axis] == 0 && align[axis] == kCenter[axis]) align[axis] = node().pivot()[axis];
  }
  return rect.At(align) - size * align + Vec2{0, size.y};
}

void Label::OnLayout() {
  if (fit_ == Fit::Size) node().SetSize(layout().size);
  if (fit_ == Fit::Height) node().SetHeight(layout().size.y);
}

void Label::OnDraw(Painter& painter, const Rect& rect) {
  if (color.a <= 0) return;
  const TextLayout& text = LayoutIn(rect);
  Vec2 origin = TextOriginIn(rect);
  float size = text.fontSize;
  if (!painter.IsVisible(Rect{origin - Vec2{0, text.size.y}, origin + Vec2{text.size.x, 0}}.Inset({-size}))) return;
  if (outline_ > 0) {
    // Multiplied by the label's alpha, so that the outline fades together with the text.
    const Color ink = outlineColor_.WithAlpha(outlineColor_.a * color.a);
    placed_.clear();
    for (const TextGlyph& glyph : text.glyphs) {
      if (glyph.advance != fonts::kPictureAdvance) placed_.push_back({glyph.character, origin + glyph.pen});
    }
    painter.DrawGlyphs(placed_, size, ink, outline_);
  }
  // Characters of one colour between two pictures are drawn together.
  Color inkOfPlaced = color;
  placed_.clear();
  for (const TextGlyph& glyph : text.glyphs) {
    Vec2 pen = origin + glyph.pen;
    // A colour from a tag replaces the label's ink but takes over its alpha.
    const Color ink = glyph.color ? glyph.color->WithAlpha(color.a) : color;
    if (!placed_.empty() && (glyph.sprite || ink != inkOfPlaced)) {
      painter.DrawGlyphs(placed_, size, inkOfPlaced);
      placed_.clear();
    }
    if (glyph.sprite) {
      Rect box{pen + fonts::kPictureBox.min * size, pen + fonts::kPictureBox.max * size};
      // The sprite's longer side gets the box's width: 64 by 32 in a box 20 wide is drawn 20 by
      // 10.
      Vec2 half = glyph.sprite.size() * (box.size().x / 2 / std::max(glyph.sprite.size().x, glyph.sprite.size().y));
      painter.DrawSprite(glyph.sprite, {box.center() - half, box.center() + half},
                         {.color = kWhite.WithAlpha(color.a)});
    } else {
      placed_.push_back({glyph.character, pen});
      inkOfPlaced = ink;
    }
  }
  painter.DrawGlyphs(placed_, size, inkOfPlaced);
}

}  // namespace veyra
