// Text: wrapped, aligned, with colour emoji.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/graphic.h"

namespace veyra {

struct TextLayout;

/// Understands `<sprite name=…>`, `<color=#RRGGBB>…</color>` and `\U0001F600` escapes, unless it is plain.
/// A label without a width is one line, aligned on its pivot. One with a width wraps, and text that is too much for
/// the rectangle shrinks, down to the smallest readable size, and then ends in an ellipsis.
class Label : public Placeable<Label, Graphic> {
 public:
  static constexpr float kSmallestSize = 10;

  explicit Label(std::string text = {}, float fontSize = 15, Color ink = kWhite);
  ~Label() override;

  const std::string& text() const { return text_; }
  Label& SetText(std::string text);
  float fontSize() const { return fontSize_; }
  Label& SetFontSize(float size);
  Label& SetColor(Color value);
  /// Where the text lies in the rectangle: kCenter (the default), kLeft, kTopLeft…
  Label& SetAlign(Vec2 align);
  Label& SetOutline(float width, Color outline);
  /// Never wraps.
  Label& SingleLine();
  /// Shows tags and escapes as they are typed.
  Label& Plain();
  /// The node's height follows the wrapped text.
  Label& FitHeight();
  /// The node's size follows the text, which wraps at the given width (0: never).
  Label& FitSize(float maxWidth = 0);

  /// The size of the text at its full font size, wrapped at a width (0: not at all).
  Vec2 PreferredSize(float wrapWidth = 0) const;
  /// The text as a reader sees it: no tags, and escapes as their characters.
  std::string VisibleText() const;
  /// The text as it lies in the node now.
  const TextLayout& layout() const;
  /// The top left corner of that text in the node's space.
  Vec2 TextOrigin() const;

  void OnLayout() override;
  void OnDraw(Painter& painter, const Rect& rect) override;

 private:
  enum class Fit { None, Height, Size };

  Label& Changed();
  /// layout and TextOrigin, for the node's rectangle as the painter has it.
  const TextLayout& LayoutIn(const Rect& rect) const;
  Vec2 TextOriginIn(const Rect& rect) const;

  std::string text_;
  float fontSize_;
  Vec2 align_ = kCenter;
  float outline_ = 0;
  Color outlineColor_;
  bool wraps_ = true;
  bool plain_ = false;
  Fit fit_ = Fit::None;
  std::vector<PlacedGlyph> placed_;  ///< Kept between frames for its room.
  float maxWidth_ = 0;
  mutable std::unique_ptr<TextLayout> layout_;
  mutable Vec2 layoutRoom_;
};

}  // namespace veyra
