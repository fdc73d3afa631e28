// Small text helpers of the services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/strings.h"

namespace veyra::backend {

inline constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Valid UTF-8 without control characters.
bool IsPrintable(const std::string& text);
std::string IsoTime(std::int64_t unixSeconds);

}  // namespace veyra::backend
