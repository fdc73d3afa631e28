// Text without the white space around it.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

inline std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace veyra
