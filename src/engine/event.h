// Events. A subscription ends with its subscriber, so a listener may capture `this`.
#pragma once

#include <functional>
#include <vector>

#include "engine/errors.h"
#include "engine/ref.h"

namespace veyra {

using Action = std::function<void()>;

template <class... Args>
class Event {
 public:
  /// `Subscribe(*this, &Panel::Close)` or `Subscribe(*this, [this] { … })`.
  template <class Owner, class Listener>
  void Subscribe(Owner& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      Add(owner, [&owner, listener](Args... args) { (owner.*listener)(args...); });
    } else {
      Add(owner, std::move(listener));
    }
  }
  void Unsubscribe(const Object& owner) {
    std::erase_if(listeners_, [&](const Entry& entry) { return entry.owner == &owner; });
  }
  void Clear() { listeners_.clear(); }

  /// Calls those who were subscribed when it began, in the order they subscribed.
  void Invoke(Args... args) const {
    for (const Entry& entry : std::vector(listeners_)) {
      if (entry.owner) Guarded([&] { entry.call(args...); });
    }
  }

 private:
  struct Entry {
    Ref<const Object> owner;
    std::function<void(Args...)> call;
  };

  void Add(const Object& owner, std::function<void(Args...)> call) {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
    listeners_.push_back({owner, std::move(call)});
  }

  std::vector<Entry> listeners_;
};

extern template class Event<>;

}  // namespace veyra
