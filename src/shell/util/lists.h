// Looking a record up in a list by one of its fields.
#pragma once

#include <algorithm>
#include <type_traits>

namespace veyra {

/// A pointer to the first record whose field equals the value, or null. The list holds records or pointers to them.
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find(list, value, field);
  if constexpr (std::is_pointer_v<typename List::value_type>) {
    return found == list.end() ? nullptr : *found;
  } else {
    return found == list.end() ? nullptr : &*found;
  }
}

}  // namespace veyra
