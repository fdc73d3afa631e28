/*
 * Turns text, with or without markup, into glyphs, breaks them into lines and cuts what does not
 * fit. ParseText works in units of the font size and leaves the pens unset; Arrange, which needs
 * fontSize, writes them scaled, with y falling below zero down the text. Truncate reads those
 * pens, so it must follow an Arrange. Its ellipsis has no pen yet, and size, lines and endPen stay
 * as they were, so a further Arrange has to place it.
 */
#include "engine/widgets/text_layout.h"

#include "engine/numbers.h"
#include "engine/render/fonts.h"
#include "engine/utf8.h"

namespace veyra {
namespace {

constexpr char32_t kEllipsis = 0x2026;

bool IsPicture(const TextGlyph& glyph) { return glyph.sprite || glyph.advance == fonts::kPictureAdvance; }

/// The value of a tag such as `<color=…>` at the start of the text, which then moves past it.
std::optional<std::string_view> TakeTag(std::string_view& text, std::string_view opening) {
  // Without a '>' in the first 80 bytes the text stays put, and ParseText takes the '<' as an
  // ordinary character.
  constexpr std::size_t kLongestTag = 80;
  std::size_t end = text.starts_with(opening) ? text.substr(0, kLongestTag).find('>') : text.npos;
  if (end == text.npos) return std::nullopt;
  std::string_view value = text.substr(opening.size(), end - opening.size());
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  text.remove_prefix(end + 1);
  return value;
}

std::optional<char32_t> TakeEscape(std::string_view& text) {
  constexpr std::size_t kLength = 10;
  if (!text.starts_with("\\U") || text.size() < kLength) return std::nullopt;
  const auto value = ParseNumber<std::uint32_t>(text.substr(2, kLength - 2), 16);
  if (value) text.remove_prefix(kLength);
  return value;
}

}  // namespace

std::vector<TextGlyph> ParseText(std::string_view text, bool plain) {
  std::vector<TextGlyph> glyphs;
  glyphs.reserve(text.size());
  std::optional<Color> color;
  auto add = [&](char32_t character) {
    if (!glyphs.empty()) glyphs.back().advance += fonts::Kerning(glyphs.back().character, character);
    glyphs.push_back({character, {}, color, fonts::Advance(character), {}});
  };
  while (!text.empty()) {
    if (!plain) {
      if (auto name = TakeTag(text, "<sprite name=")) {
        if (Sprite sprite = Sprite::Inline(*name)) glyphs.push_back({0, sprite, {}, fonts::kPictureAdvance, {}});
        continue;
      }
      if (auto value = TakeTag(text, "<color=")) {
        color = Color::Parse(*value);
        continue;
      }
      if (TakeTag(text, "</color")) {
        color.reset();
        continue;
      }
      if (auto escaped = TakeEscape(text)) {
        add(*escaped);
        continue;
      }
    }
    // Searching from 1 takes in a leading '<' or backslash that began no tag or escape, so the run
    // is never empty and the loop moves on.
    std::string_view run = plain ? text : text.substr(0, text.find_first_of("<\\", 1));
    for (char32_t character : DecodeUtf8(run)) add(character);
    text.remove_prefix(run.size());
  }
  return glyphs;
}

void TextLayout::Arrange(float wrapWidth, float alignX) {
  struct Line {
    std::size_t first, end;
    float width;
  };
  // A box made to fit this text must hold it, whatever the rounding.
  const float limit = wrapWidth / fontSize + 0.01f;
  std::vector<Line> found;
  brokeAWord = false;
  for (std::size_t first = 0;;) {
    Line line{first, first, 0};
    std::optional<Line> lastBreak;
    bool forced = false;
    for (float x = 0; line.end < glyphs.size() && !forced; ++line.end) {
      const TextGlyph& glyph = glyphs[line.end];
      forced = glyph.character == '\n';
      bool blank = forced || glyph.character == ' ';
      if (line.end > first && !blank) {
        const TextGlyph& before = glyphs[line.end - 1];
        if (before.character == ' ' || before.character == '-' || (IsPicture(before) && IsPicture(glyph)))
          lastBreak = line;
        // With advances of 0.5, a font size of 10 and a wrap width of 20 the limit is 2.01: in "ab
        // cd" the d would reach 2.5, so the line falls back to the break before c, with a width of
        // 1. A word with no break before it is cut here, after at least one glyph.
        if (wrapWidth > 0 && x + glyph.advance > limit) {
          brokeAWord |= !lastBreak;
          line = lastBreak.value_or(line);
          break;
        }
      }
      x += glyph.advance;
      if (!blank) line.width = x;
    }
    found.push_back(line);
    first = line.end;
    // A final line break leaves one more line, an empty one, and empty text gives one line too, so
    // the maximum below has something to work on.
    if (first == glyphs.size() && !forced) break;
  }

  lines = static_cast<int>(found.size());
  float widest = std::ranges::max(found, {}, &Line::width).width;
  size = Vec2{widest, lines * fonts::kLineHeight} * fontSize;
  for (int row = 0; row < lines; ++row) {
    endPen = Vec2{(widest - found[row].width) * alignX, -(row * fonts::kLineHeight + fonts::kBaseline)} * fontSize;
    for (std::size_t i = found[row].first; i < found[row].end; ++i) {
      glyphs[i].pen = endPen;
      endPen.x += glyphs[i].advance * fontSize;
    }
  }
}

void TextLayout::Truncate(int mostLines, float width) {
  float lastBaseline = -((mostLines - 1) * fonts::kLineHeight + fonts::kBaseline) * fontSize;
  float ellipsis = fonts::Advance(kEllipsis);
  // Room for the ellipsis counts too: at a font size of 20, a width of 100 and advances of 0.5 and
  // 1, a pen at 70 just fits and one at 80 is cut.
  auto cut = std::ranges::find_if(glyphs, [&](const TextGlyph& glyph) {
    bool onLastLine = glyph.pen.y < lastBaseline + fontSize / 2;
    return glyph.pen.y < lastBaseline - fontSize / 2 ||
           (onLastLine && (glyph.character == '\n' || glyph.pen.x + (glyph.advance + ellipsis) * fontSize > width));
  });
  if (cut == glyphs.end()) return;
  glyphs.erase(cut, glyphs.end());
  glyphs.push_back({kEllipsis, {}, {}, ellipsis, {}});
}

}  // namespace veyra
