// Turns marked-up text into placed glyphs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace veyra {

struct TextGlyph {
  char32_t character = 0;
  Sprite sprite;  ///< Drawn in place of a character.
  std::optional<Color> color;
  float advance = 0;  ///< In units of the font size.
  Vec2 pen;           ///< On the baseline, from the top left corner of the text.
};

/// Plain text gives one glyph for each character.
std::vector<TextGlyph> ParseText(std::string_view text, bool plain);

struct TextLayout {
  std::vector<TextGlyph> glyphs;
  float fontSize = 0;
  Vec2 size;
  Vec2 endPen;  ///< Where a further character would go.
  int lines = 1;
  bool brokeAWord = false;

  /// Places the glyphs, wrapping at a width (0: only at line breaks). `alignX` shifts the shorter lines.
  void Arrange(float wrapWidth, float alignX);
  /// Drops what follows so many lines, or sticks out of the width, and ends the text with an ellipsis.
  void Truncate(int mostLines, float width);
};

}  // namespace veyra
