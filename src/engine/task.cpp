/*
 * Runs coroutines across frames. While a fiber resumes, it is the current one, and a wait leaves
 * its handle, condition and frame there before control returns to Resume. Poll tests that
 * condition on later frames and resumes the innermost waiting coroutine directly.
 */
#include "engine/task.h"

#include "engine/lifecycle.h"

namespace veyra {
namespace {

// Sixty frames of a sixtieth of a second must count as a second, whatever the rounding.
constexpr double kTolerance = 1e-4;

Wait WaitOn(const double& clock, float seconds) {
  // The clock is captured by reference, so each test reads the present time, while the end is
  // fixed here.
  return Wait([&clock, end = clock + seconds - kTolerance] { return clock >= end; });
}

}  // namespace

namespace detail {

Fiber::Fiber(Task<> started, bool endsWhenHidden)
    : task(std::move(started)), waiting(task->handle_), endsWhenHidden(endsWhenHidden) {}

void Fiber::Resume() {
  // The outer fiber is put back below, so that one fiber can resume another from within its own
  // run.
  Fiber* outer = std::exchange(current, this);
  executing = true;
  waiting.resume();
  executing = false;
  current = outer;
  if (task->handle_.done()) {
    Guarded([this] { task->await_resume(); });
    stopped = true;
  }
  if (stopped) Stop();
}

void Fiber::Poll() {
  // A wait made this frame is not tested until another, which makes NextFrame last a frame though
  // its condition always holds.
  if (stopped || waitingSince == GameTime().frame) return;
  bool over = false;
  try {
    over = isOver();
  } catch (const std::exception& error) {
    ReportUnhandledError(error.what());
    Stop();
  }
  if (over && !stopped) Resume();
}

void Fiber::Stop() {
  stopped = true;
  // One that stops itself runs on to its next wait, and Resume ends it there.
  if (executing || !task) return;
  // Moved out first: a destructor in the routine may call Stop again, which then finds no task.
  Task<> ending = std::move(*task);
  task.reset();
}

}  // namespace detail

Wait::Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}
Wait::~Wait() = default;

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  detail::Fiber& fiber = *detail::Fiber::current;
  fiber.waiting = waiting;
  fiber.isOver = isOver_;
  fiber.waitingSince = GameTime().frame;
}

Wait NextFrame() {
  return Wait([] { return true; });
}
Wait Seconds(float seconds) { return WaitOn(GameTime().now, seconds); }
Wait RealSeconds(float seconds) { return WaitOn(GameTime().unscaledNow, seconds); }

Routine Until(std::function<bool()> condition) {
  if (condition()) co_return;
  Wait wait(condition);
  co_await wait;
}

Routine Finished(RoutineHandle handle) {
  while (handle.running()) co_await NextFrame();
}

bool RoutineHandle::running() const {
  auto fiber = fiber_.lock();
  return fiber && !fiber->stopped;
}

void RoutineHandle::Stop() {
  if (auto fiber = fiber_.lock()) fiber->Stop();
}

}  // namespace veyra
