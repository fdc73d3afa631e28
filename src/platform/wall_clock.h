// The date and time, as given to the game, and their text forms.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace veyra {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// May be read from any thread.
class WallClock {
 public:
  /// With a start, the clock stands there until it is advanced. Without one it follows the system's.
  explicit WallClock(std::optional<Instant> start = {});
  static Instant SystemNow();

  Instant Now() const;
  std::int64_t UnixSeconds() const;
  /// Backwards too.
  void Advance(std::chrono::microseconds by) { offset_ += by.count(); }

 private:
  std::optional<Instant> start_;
  std::atomic<std::int64_t> offset_ = 0;
};

/// "2026-03-14T09:26:53.589Z", whatever the locale and the time zone.
std::string FormatIso(Instant instant);
/// Reads an ISO 8601 date and time. One without "Z" or an offset is local time.
std::optional<Instant> ParseIso(std::string_view text);
/// The calendar's fields in the player's time zone.
std::tm ToLocal(Instant instant);
/// Fields may lie outside their range, so tomorrow is `tm_mday + 1`.
Instant FromLocal(std::tm fields);
/// In the player's time zone, by a pattern of strftime.
std::string FormatLocal(Instant instant, const char* pattern);
/// Negative when `to` is the earlier.
double SecondsBetween(Instant from, Instant to);

}  // namespace veyra
