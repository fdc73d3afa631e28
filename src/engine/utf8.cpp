/*
 * Converts between UTF-8 and code points, with U+FFFD standing in for whatever is not a valid
 * character, so that neither direction can fail.
 */
#include "engine/utf8.h"

namespace veyra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }
int TrailingBytes(char32_t value) { return value < 0x80 ? 0 : value < 0x800 ? 1 : value < 0x10000 ? 2 : 3; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // A stray continuation byte counts as a lone byte here and is turned down by the length check
    // below.
    int trailing = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t value = trailing == 0 ? lead : lead & (0x3F >> trailing);
    bool valid = lead < 0xF8 && i + trailing < text.size();
    for (int k = 1; valid && k <= trailing; ++k) {
      valid = (text[i + k] & 0xC0) == 0x80;
      value = value << 6 | (text[i + k] & 0x3F);
    }
    // The length check rejects overlong forms: C0 80 decodes to 0, which needs no trailing byte
    // but came with one.
    valid = valid && IsCharacter(value) && TrailingBytes(value) == trailing;
    characters += valid ? value : kReplacement;
    // After a bad byte only that one is skipped, so an intact character right behind it is still
    // found.
    i += valid ? trailing + 1 : 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t value : characters) {
    if (!IsCharacter(value)) value = kReplacement;
    int trailing = TrailingBytes(value);
    text += static_cast<char>(kLeadMarks[trailing] | value >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (value >> 6 * trailing & 0x3F));
  }
  return text;
}

}  // namespace veyra
