// The emoji table, and the escapes (a backslash, "U" and eight hexadecimal digits) in which the composer holds emoji.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace veyra {

struct CategoryItem {
  std::string category;
  std::string unified;  ///< The code point that stands for it in the picker.
};

struct EmojiDataItem {
  std::string name;
  std::string unified;
  std::string category;
  std::string emoji;
};

struct EmojiDataWrapper {
  static EmojiDataWrapper From(const Json& json);

  std::vector<CategoryItem> category;
  std::vector<EmojiDataItem> emoji_data;

  /// The emoji of a code list, as the bot service wants them. A code that the table lacks is dropped.
  std::string ProcessEmojiString(std::string_view input) const;
  /// The names of a text's escapes, each followed by a comma.
  std::string ConvertUnicodeToString(std::string_view input) const;
};

/// Emoji given by ranges such as "1F600-1F64F" in place of the table.
struct EmojiCategory {
  std::string CategoryName;
  std::vector<std::string> EmojiRange;

  /// A range that is not two code points is skipped.
  std::vector<int> CodePoints() const;
};

std::string EmojiEscape(int codePoint);
std::optional<int> ParseCodePoint(std::string_view hexadecimal);
/// Only escapes with upper-case digits count.
int CountEmojis(std::string_view text);
/// The code list of a text's escapes: "1F600 1F44D".
std::string ConvertStringToUnicode(std::string_view input);
/// How a gift stands in a message.
std::string InlineSprite(std::string_view name);

}  // namespace veyra
