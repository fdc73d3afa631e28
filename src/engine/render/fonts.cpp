/*
 * Measures characters and draws them through SDL_ttf. Describe picks a face for a character and
 * measures it at one size, and Lookup remembers the result. Advance, Ink and Kerning give their
 * measures as fractions of the font size, while Render opens the face at the pixel size asked for.
 * Fonts, measurements and kerning stay in one Library, which is made at first use and kept to the
 * end.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/render/pixels.h"
#include "engine/render/surface.h"
#include "engine/sdl_library.h"
#include "engine/utf8.h"

namespace veyra::fonts {
namespace {

enum class Face { Text, Emoji, Fallback, None };

// Text is measured at one large size, so that it wraps alike on every screen.
constexpr int kMeasuringSize = 500;
constexpr char32_t kMissing = 0xFFFD;

struct Character {
  Face face;
  // Differs from the character asked for when no font holds that one and another is drawn for it.
  char32_t drawnAs;
  float advance;
  InkSpan ink;
};

// The font library and the shaping and compression libraries under it are a good share of what a start would
// otherwise open; the first text measured opens them, which the scenes do while the window opens.
struct TtfLibrary {
  SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
  VEYRA_LIBRARY_CALL(library, TTF_, Init);
  VEYRA_LIBRARY_CALL(library, TTF_, Quit);
  VEYRA_LIBRARY_CALL(library, TTF_, OpenFont);
  VEYRA_LIBRARY_CALL(library, TTF_, CloseFont);
  VEYRA_LIBRARY_CALL(library, TTF_, SetFontHinting);
  VEYRA_LIBRARY_CALL(library, TTF_, GlyphIsProvided32);
  VEYRA_LIBRARY_CALL(library, TTF_, GlyphMetrics32);
  VEYRA_LIBRARY_CALL(library, TTF_, SizeUTF8);
  VEYRA_LIBRARY_CALL(library, TTF_, RenderGlyph32_Blended);
  VEYRA_LIBRARY_CALL(library, TTF_, FontAscent);
};

struct Library {
  Library() { ttf.Init(); }
  ~Library() {
    // Fonts have to be closed while the library is still initialised.
    for (auto& [key, font] : open) ttf.CloseFont(font);
    ttf.Quit();
  }

  /// Throws a std::runtime_error when it cannot be opened: no text could be drawn.
  const TtfLibrary ttf;
  std::map<std::pair<Face, int>, TTF_Font*> open;
  std::unordered_map<char32_t, Character> characters;
  std::unordered_map<std::uint64_t, float> kerning;
};

Library& Fonts() {
  static Library library;
  return library;
}

// The order of kFiles follows Face, and Face::None has no file, so it must not get here. A font
// once opened stays open for its size.
TTF_Font* Open(Face face, int size) {
  constexpr const char* kFiles[] = {"/fonts/text.ttf", "/fonts/emoji.ttf", "/fonts/fallback.ttf"};
  // The emoji font holds pictures of one size only.
  if (face == Face::Emoji) size = kMeasuringSize;
  TTF_Font*& font = Fonts().open[{face, size}];
  if (font) return font;
  const TtfLibrary& ttf = Fonts().ttf;
  font = ttf.OpenFont((AssetsDirectory() + kFiles[static_cast<int>(face)]).c_str(), size);
  if (!font) throw std::runtime_error(std::string("Cannot open a font: ") + Sdl().GetError());
  ttf.SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

Character Describe(char32_t character) {
  bool isJoiner = (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F);
  if (character < ' ' || isJoiner) return {Face::None, character, 0, {}};
  for (Face face : {Face::Text, Face::Emoji, Face::Fallback}) {
    TTF_Font* font = Open(face, kMeasuringSize);
    if (!Fonts().ttf.GlyphIsProvided32(font, character)) continue;
    if (face == Face::Emoji) return {face, character, kPictureAdvance, {kPictureBox.min.x, kPictureBox.max.x}};
    int minX = 0, maxX = 0, advance = 0;
    Fonts().ttf.GlyphMetrics32(font, character, &minX, &maxX, nullptr, nullptr, &advance);
    // A space has no ink, so its span stays empty. With a minX of 25 and a maxX of 250, the span
    // runs from 0.05 to 0.5.
    const InkSpan ink =
        maxX > minX ? InkSpan{static_cast<float>(minX) / kMeasuringSize, static_cast<float>(maxX) / kMeasuringSize}
                    : InkSpan{};
    return {face, character, static_cast<float>(advance) / kMeasuringSize, ink};
  }
  // An unknown character is described as kMissing, and as '?' if no font has that either; Lookup
  // still files the result under the character first asked for.
  return Describe(character == kMissing ? '?' : kMissing);
}

const Character& Lookup(char32_t character) {
  auto& known = Fonts().characters;
  auto found = known.find(character);
  // References into an unordered_map survive later insertions, so a caller may hold one while
  // other characters are looked up.
  return found != known.end() ? found->second : known.emplace(character, Describe(character)).first->second;
}

/// Framing the pair keeps the overhang of its outer edges out of the measure.
int FramedWidth(std::u32string_view characters) {
  int width = 0;
  Fonts().ttf.SizeUTF8(Open(Face::Text, kMeasuringSize), ("|" + EncodeUtf8(characters) + "|").c_str(), &width, nullptr);
  return width;
}

}  // namespace

float Advance(char32_t character) { return Lookup(character).advance; }
InkSpan Ink(char32_t character) { return Lookup(character).ink; }

float Kerning(char32_t left, char32_t right) {
  // Only pairs with a capital or punctuation are kerned enough to see, and measuring a pair is slow.
  auto isSmallOrDigit = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  if (left <= ' ' || right <= ' ' || left > '~' || right > '~' || (isSmallOrDigit(left) && isSmallOrDigit(right)))
    return 0;
  // The left character goes in the upper 32 bits, so AV and VA are separate entries.
  auto [entry, isNew] = Fonts().kerning.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    const char32_t pair[] = {left, right};
    // If "|AV|" measures 900 and "||" 250, the pair is 650 / 500 = 1.3 wide; with advances of 0.67
    // each, the kerning is -0.04.
    float width = static_cast<float>(FramedWidth({pair, 2}) - FramedWidth({})) / kMeasuringSize;
    entry->second = width - Advance(left) - Advance(right);
  }
  return entry->second;
}

GlyphPicture Render(char32_t character, int pixelSize) {
  const Character& known = Lookup(character);
  if (known.face == Face::None) return {};
  TTF_Font* font = Open(known.face, pixelSize);
  const TtfLibrary& ttf = Fonts().ttf;
  Picture picture = ToPicture(Surface(ttf.RenderGlyph32_Blended(font, known.drawnAs, {255, 255, 255, 255})));
  if (picture.empty()) return {};
  if (known.face == Face::Emoji) {
    // A picture of 100 by 80 in a box 1 wide and 1 high becomes 0.8 high, with 0.1 spare above and
    // below.
    float height = kPictureBox.size().x * picture.height / picture.width;
    float spare = (kPictureBox.size().y - height) / 2;
    pixels::Shrinker shrinker(picture.width, picture.height, std::min(pixelSize, picture.width));
    for (int y = 0; y < picture.height; ++y) shrinker.AddRow(&picture.rgba[y * picture.width * 4]);
    pixels::Area ink;
    Picture shrunk = shrinker.Take(ink);
    Rect whole = kPictureBox.Inset({.top = spare, .bottom = spare});
    Rect part = ink.FractionsOf(shrinker.size());
    return {std::move(shrunk), {whole.At(part.min), whole.At(part.max)}, true};
  }
  int minX = 0;
  int maxY = 0;
  ttf.GlyphMetrics32(font, known.drawnAs, &minX, nullptr, nullptr, &maxY, nullptr);
  pixels::Area ink = pixels::Inked(picture, 0);
  // The picture starts left of the pen when minX is negative, and its baseline lies max(ascent,
  // maxY) rows down. With minX -3, ink.left 0, ascent 40, maxY 38 and ink.top 5, the ink starts at
  // -3 and reaches 35 above the baseline.
  Vec2 topLeft{ink.left - std::max(-minX, 0), std::max(ttf.FontAscent(font), maxY) - ink.top};
  Rect box{(topLeft - Vec2{0, ink.height}) / pixelSize, (topLeft + Vec2{ink.width, 0}) / pixelSize};
  return {picture.Cropped(ink.left, ink.top, ink.width, ink.height), box};
}

}  // namespace veyra::fonts
