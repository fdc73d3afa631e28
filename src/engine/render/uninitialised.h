// Growth without clearing, for buffers of plain numbers that are written in place straight after they grow.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace veyra {

/// Gives new elements no value when a vector grows by resize(): they hold whatever the memory held until written.
template <class T>
struct LeftUninitialised : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = LeftUninitialised<U>;
  };

  LeftUninitialised() = default;
  template <class U>
  explicit LeftUninitialised(const LeftUninitialised<U>&) noexcept {}

  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

template <class T>
using WrittenInPlace = std::vector<T, LeftUninitialised<T>>;

}  // namespace veyra
