// The member names of any scoped enumeration with values from 0 to 31, as the compiler spells them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veyra {
namespace detail {

inline constexpr int kEnumValueLimit = 32;

/// The signature ends in "value = veyra::ItemType::Costume]", or in "value = (veyra::ItemType)9]" for no member.
template <auto value>
constexpr auto MemberName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_suffix(1);
  const auto start = signature.find_last_of(":)");
  return signature[start] == ':' ? signature.substr(start + 1) : std::string_view();
}

template <class E, int... values>
constexpr std::array<std::string_view, kEnumValueLimit> MemberNames(std::integer_sequence<int, values...>) {
  return {MemberName<static_cast<E>(values)>()...};
}

template <class E>
inline constexpr auto kMemberNames = MemberNames<E>(std::make_integer_sequence<int, kEnumValueLimit>());

}  // namespace detail

/// The member's name, or the number of a value that has none.
template <class E>
std::string GetNameOfEnum(E value) {
  const int number = static_cast<int>(value);
  const bool named = number >= 0 && number < detail::kEnumValueLimit && !detail::kMemberNames<E>[number].empty();
  return named ? std::string(detail::kMemberNames<E>[number]) : std::to_string(number);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int number = 0; number < detail::kEnumValueLimit && !name.empty(); ++number) {
    if (detail::kMemberNames<E>[number] == name) return static_cast<E>(number);
  }
  return std::nullopt;
}

}  // namespace veyra
