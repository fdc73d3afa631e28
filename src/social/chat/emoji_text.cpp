/*
 * Translates emoji between the escapes that the composer holds, bare hexadecimal codes, and the
 * entries of a loaded table. Escapes are scanned in one place, which yields five-digit codes;
 * these are then listed, counted or looked up. The way to the service goes from escapes to a list
 * of codes parted by blanks, and from there to the table's characters.
 */
#include "social/chat/emoji_text.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace veyra {
namespace {

constexpr std::string_view kEscapeStart = "\\U";
constexpr std::size_t kEscapeDigits = 8;
// Of the eight digits in "\U0001F600" only the last five, "1F600", are used as the code.
constexpr std::size_t kCodeDigits = 5;
// EmojiEscape writes capitals, and CountEmojis accepts only those; the conversions take both
// cases.
constexpr std::string_view kUpperDigits = "0123456789ABCDEF";
constexpr std::string_view kAnyDigits = "0123456789ABCDEFabcdef";
constexpr unsigned kLastCodePoint = 0x10FFFF;

/// The last five digits of each escape that is written with the given ones.
std::vector<std::string_view> CodesIn(std::string_view text, std::string_view allowed) {
  // The codes are views into `text`, which has to outlive them.
  std::vector<std::string_view> codes;
  for (auto at = text.find(kEscapeStart); at != text.npos; at = text.find(kEscapeStart, at + 1)) {
    const auto digits = text.substr(at + kEscapeStart.size(), kEscapeDigits);
    // An escape cut short by the end of the text has fewer than eight digits and is passed over.
    if (digits.size() == kEscapeDigits && digits.find_first_not_of(allowed) == digits.npos) {
      codes.push_back(digits.substr(kEscapeDigits - kCodeDigits));
    }
  }
  return codes;
}

const EmojiDataItem* FindByCode(const std::vector<EmojiDataItem>& table, std::string_view code) {
  // A match need only be contained in the entry, and the first such entry in the table's order
  // wins.
  const auto found = std::ranges::find_if(table, [&](const auto& item) { return Contains(item.unified, code); });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

EmojiDataWrapper EmojiDataWrapper::From(const Json& json) {
  EmojiDataWrapper table;
  for (const Json& item : json["category"].Items()) {
    table.category.push_back({item["category"].String(), item["unified"].String()});
  }
  for (const Json& item : json["emoji_data"].Items()) {
    table.emoji_data.push_back(
        {item["name"].String(), item["unified"].String(), item["category"].String(), item["emoji"].String()});
  }
  return table;
}

std::string EmojiDataWrapper::ProcessEmojiString(std::string_view input) const {
  std::string text;
  for (std::size_t start = 0, end = 0; end != input.npos; start = end + 1) {
    end = input.find(' ', start);
    // A code that the table lacks is left out of the text.
    if (const auto* item = FindByCode(emoji_data, input.substr(start, end - start))) text += item->emoji;
  }
  return Trim(text);
}

std::string EmojiDataWrapper::ConvertUnicodeToString(std::string_view input) const {
  std::string names;
  for (std::string_view code : CodesIn(input, kAnyDigits)) {
    LogInfo("Hex: {}", code);
    const auto* item = FindByCode(emoji_data, code);
    // Here an unknown code is kept, as "emoji unicode:1F600,", and each entry ends in a comma.
    names += item ? item->name + "," : fmt::format("emoji unicode:{},", code);
  }
  return names;
}

std::vector<int> EmojiCategory::CodePoints() const {
  std::vector<int> codePoints;
  for (std::string_view range : EmojiRange) {
    const auto dash = range.find('-');
    if (dash == range.npos) continue;
    const auto first = ParseCodePoint(range.substr(0, dash));
    const auto last = ParseCodePoint(range.substr(dash + 1));
    if (!first || !last) continue;
    // Both ends belong to the range: "1F600-1F603" gives four code points, and a reversed range
    // none. ParseCodePoint caps the end, so the counter cannot overflow.
    for (int codePoint = *first; codePoint <= *last; ++codePoint) codePoints.push_back(codePoint);
  }
  return codePoints;
}

// Pads to the eight digits that the scan demands: 128512 becomes "\U0001F600".
std::string EmojiEscape(int codePoint) { return fmt::format("\\U{:08X}", codePoint); }

std::optional<int> ParseCodePoint(std::string_view hexadecimal) {
  const auto value = ParseNumber<unsigned>(hexadecimal, 16);
  // Refuses what is no number as well as values beyond the end of Unicode.
  if (!value || *value > kLastCodePoint) return std::nullopt;
  return *value;
}

int CountEmojis(std::string_view text) { return static_cast<int>(CodesIn(text, kUpperDigits).size()); }

std::string ConvertStringToUnicode(std::string_view input) {
  std::string list;
  for (std::string_view code : CodesIn(input, kAnyDigits)) list.append(code).append(" ");
  return Trim(list);
}

std::string InlineSprite(std::string_view name) { return fmt::format("<sprite name={}>", name); }

}  // namespace veyra
