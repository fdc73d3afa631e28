// Errors that nothing handled. Each is logged and ends only the callback it came from; any of them fails a test.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace veyra {

void ReportUnhandledError(const std::string& what);
/// The errors reported since the last call.
std::vector<std::string> TakeUnhandledErrors();

/// Runs one callback of the game.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportUnhandledError(error.what());
  }
}

/// Runs an action however its scope ends, also when the routine it is in is stopped.
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
  ~ScopeExit() { Guarded(action_); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  std::function<void()> action_;
};

}  // namespace veyra
