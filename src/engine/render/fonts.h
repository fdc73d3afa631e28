// The three fonts as one: the text font, colour emoji, and a fallback for what the first lacks.
#pragma once

#include "engine/math.h"
#include "engine/picture.h"

namespace veyra::fonts {

// Measures are in units of the font size.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kBaseline = 0.97f;  ///< From the top of a line, so that capitals lie in its middle.
/// Where an emoji or an inline sprite lies, from the pen.
inline constexpr Rect kPictureBox{{0.02f, -0.28f}, {1.28f, 0.98f}};
inline constexpr float kPictureAdvance = 1.3f;

float Advance(char32_t character);
/// Where a character's ink lies along the line, from the pen; empty (left == right) for a blank.
struct InkSpan {
  float left = 0;
  float right = 0;
};
InkSpan Ink(char32_t character);
float Kerning(char32_t left, char32_t right);

struct GlyphPicture {
  Picture picture;
  Rect box;  ///< From the pen, in units of the font size.
  bool coloured = false;
};
/// White unless it is an emoji; empty for a blank.
GlyphPicture Render(char32_t character, int pixelSize);

}  // namespace veyra::fonts
