/*
 * Hands each log line to the living sinks, under the lock that also guards their coming and going.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace veyra {
namespace {

// Recursive because receivers run with it held and may log from the same thread.
std::recursive_mutex logMutex;
std::vector<const LogSink::Receiver*> receivers;

}  // namespace

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
  std::lock_guard lock(logMutex);
  receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
  std::lock_guard lock(logMutex);
  std::erase(receivers, &receiver_);
}

void Log(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex);
  for (const auto* receiver : receivers) (*receiver)(level, line);
  if (receivers.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
}

}  // namespace veyra
