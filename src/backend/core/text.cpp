/*
 * Replaces text, tells printable text from other text, and writes times in ISO form for the
 * services.
 */
#include "backend/core/text.h"

#include <algorithm>

#include "engine/utf8.h"
#include "platform/wall_clock.h"

namespace veyra::backend {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
  // matching its own output.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

bool IsPrintable(const std::string& text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return false;
  // Text that does not come back unchanged from decoding and encoding is turned down.
  return EncodeUtf8(DecodeUtf8(text)) == text;
}

std::string IsoTime(std::int64_t unixSeconds) { return FormatIso(Instant(std::chrono::seconds(unixSeconds))); }

}  // namespace veyra::backend
