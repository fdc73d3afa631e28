// Reading a number from a text that may be anything.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace veyra {

/// None unless the whole text is one number that the type can hold. A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace veyra
