// Small operations on text. Case is that of the ASCII letters, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace veyra
