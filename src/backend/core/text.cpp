#include "backend/core/text.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/json.h"

namespace veyra::backend {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool IsPrintable(const std::string& text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return false;
  // The JSON writer replaces invalid UTF-8, so only valid text survives the round trip.
  const Json value(text);
  return Json::Parse(value.Dump()) == value;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string IsoTime(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm fields{};
  gmtime_r(&time, &fields);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields));
}

}  // namespace veyra::backend
