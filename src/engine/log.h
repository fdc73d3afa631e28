// The log: plain lines at three levels. It may be written from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace veyra {

enum class LogLevel { Info, Warning, Error };

/// Receives every line while it lives. With no sink alive, warnings and errors go to standard error.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  Receiver receiver_;
};

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace veyra
