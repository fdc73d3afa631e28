// Weak references. Whatever outlives a call holds a Ref, which reads as empty once its object is destroyed.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace veyra {

/// The base of everything a Ref can point to, and of everything that can own a subscription or a tween.
class Object {
 public:
  /// Shared by an object and its references; freed with the last of them.
  struct Life {
    bool alive = true;
    int holders = 1;
  };

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool alive() const { return life_->alive; }
  Life* life() const { return life_; }
  static void Release(Life* life);

 protected:
  /// Empties every reference now, ahead of the destructor.
  void Expire() { life_->alive = false; }

 private:
  Life* life_;
};

struct EmptyRefError : std::logic_error {
  using std::logic_error::logic_error;
};
[[noreturn]] void ThrowEmptyRef(const char* where);

/// T may be an incomplete type where a Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? object->life() : nullptr) { Hold(); }
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : object_(other.object_), life_(other.life_) { Hold(); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() { Object::Release(life_); }

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  /// Throws when empty; the loop logs that and ends the one callback.
  T* operator->() const {
    if (!get()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return object_;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  void Hold() {
    if (life_) ++life_->holders;
  }

  T* object_ = nullptr;
  Object::Life* life_ = nullptr;
};

}  // namespace veyra
