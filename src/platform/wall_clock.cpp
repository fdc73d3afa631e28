/*
 * Tells the game's time, which is the system's or a fixed start, plus an offset, and turns
 * instants into text or calendar fields and back. FormatIso writes UTC and ParseIso reads it back
 * to the millisecond, while the Local functions go by the machine's time zone.
 */
#include "platform/wall_clock.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdio>

namespace veyra {
namespace {

using namespace std::chrono;

std::time_t WholeSeconds(Instant instant) { return floor<seconds>(instant).time_since_epoch().count(); }

/// Takes ".589" from the front; digits past the third are dropped.
milliseconds TakeFraction(const char*& text) {
  int thousandths = 0;
  if (*text != '.') return {};
  // Steps past the point first and stops at the first character that is no digit. The weight falls
  // from 100 to 10, 1 and 0, so ".5897" gives 589.
  for (int weight = 100; std::isdigit(static_cast<unsigned char>(*++text)); weight /= 10) {
    thousandths += (*text - '0') * weight;
  }
  return milliseconds(thousandths);
}

}  // namespace

WallClock::WallClock(std::optional<Instant> start) : start_(start) {}

Instant WallClock::SystemNow() { return floor<milliseconds>(system_clock::now()); }

Instant WallClock::Now() const { return (start_ ? *start_ : SystemNow()) + floor<milliseconds>(microseconds(offset_)); }

std::int64_t WallClock::UnixSeconds() const { return WholeSeconds(Now()); }

std::string FormatIso(Instant instant) {
  const sys_days day = floor<days>(instant);
  const year_month_day date(day);
  const hh_mm_ss time(instant - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::optional<Instant> ParseIso(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* rest = ::strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  // strptime lets 31 February through; the calendar check does not.
  if (!rest || !(year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday).ok()) return std::nullopt;
  const milliseconds fraction = TakeFraction(rest);
  // Without a zone the text is taken as local time.
  if (*rest == '\0') return FromLocal(fields) + fraction;

  std::tm zone{};
  rest = ::strptime(rest, "%z", &zone);
  if (!rest || *rest != '\0') return std::nullopt;
  // Noon at +02:00 has an offset of 7200 seconds, which is taken off to give 10:00 UTC.
  return Instant(seconds(::timegm(&fields) - zone.tm_gmtoff)) + fraction;
}

std::tm ToLocal(Instant instant) {
  const std::time_t time = WholeSeconds(instant);
  std::tm fields{};
  ::localtime_r(&time, &fields);
  return fields;
}

Instant FromLocal(std::tm fields) {
  // A negative value lets mktime work out summer time for that date; the 0 of a fresh tm would
  // claim that it is not in force.
  fields.tm_isdst = -1;
  return Instant(seconds(std::mktime(&fields)));
}

std::string FormatLocal(Instant instant, const char* pattern) {
  const std::tm fields = ToLocal(instant);
  char text[128];
  // strftime returns 0 when the result does not fit, which gives an empty text.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

double SecondsBetween(Instant from, Instant to) { return duration<double>(to - from).count(); }

}  // namespace veyra
