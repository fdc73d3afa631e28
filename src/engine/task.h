// Coroutines that resume on later frames. One does nothing until a component starts it (StartRoutine, StartTask) or
// another awaits it. Stopping one runs the destructors of its locals.
//
// Take parameters by value, since a reference may not outlive the first wait. And g++ 12 destroys twice an aggregate or
// a by-value lambda capture made inside a co_await expression: build those in a local first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace veyra {
namespace detail {

struct Fiber;

struct PromiseBase {
  struct ResumeCaller {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
      return finished.promise().caller;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// `co_await` gives its result, or throws what it threw.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

 private:
  friend struct detail::Fiber;
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<>;

/// A wait of at least one frame, until a condition that is tested once a frame holds.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver);
  ~Wait();
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> isOver_;
};

Wait NextFrame();
/// Game time, which stands still while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait when the condition holds already. Capture by reference: `co_await Until([&] { return done; })`.
Routine Until(std::function<bool()> condition);

/// A started routine or task. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool running() const;
  void Stop();

 private:
  std::weak_ptr<detail::Fiber> fiber_;
};

/// Waits for something that runs side by side with the caller.
Routine Finished(RoutineHandle handle);

}  // namespace veyra
