#include "engine/errors.h"

#include <utility>

#include "engine/log.h"

namespace veyra {
namespace {

// A real game never collects them, and one broken frame callback reports sixty a second.
constexpr std::size_t kMostKept = 32;
std::vector<std::string> unhandled;

}  // namespace

void ReportUnhandledError(const std::string& what) {
  LogError("Unhandled error: {}", what);
  if (unhandled.size() < kMostKept) unhandled.push_back(what);
}

std::vector<std::string> TakeUnhandledErrors() { return std::exchange(unhandled, {}); }

}  // namespace veyra
