// Small operations on text. Case is that of the ASCII letters, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Without the white space around it.
inline std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace veyra
