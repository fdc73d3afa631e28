// Small text helpers of the services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veyra::backend {

inline constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string Lower(std::string_view text);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Valid UTF-8 without control characters.
bool IsPrintable(const std::string& text);
/// Undoes percent encoding, once. A "+" stays a "+".
std::string PercentDecode(std::string_view text);
/// ISO 8601 in UTC, to the second.
std::string IsoTime(std::int64_t unixSeconds);

}  // namespace veyra::backend
