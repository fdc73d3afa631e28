/*
 * Turns app events into single JSON lines for a file of bounded size. LogAppEvent hands an event
 * to the running platform's Analytics, and Record stamps it with the clock's time.
 */
#include "platform/analytics.h"

#include "platform/bounded_file.h"
#include "platform/platform.h"

namespace veyra {
namespace {

// 512 << 10 is 524,288 bytes for the current file alone.
constexpr std::size_t kMaxBytes = 512 << 10;

}  // namespace

Analytics::Analytics(const std::filesystem::path& file, const WallClock& clock)
    : file_(std::make_unique<BoundedFile>(file, kMaxBytes)), clock_(clock) {}

// Defined here because the header only declares BoundedFile, and unique_ptr needs the whole type
// to delete it.
Analytics::~Analytics() = default;

void Analytics::Record(const AppEvent& event) {
  Json parameters = Json::Object();
  if (!event.contentId.empty()) parameters.Set("fb_content_id", event.contentId);
  if (!event.description.empty()) parameters.Set("fb_description", event.description);
  if (!event.currency.empty()) parameters.Set("fb_currency", event.currency);
  const Json line = Json::Object(
      {{"time", FormatIso(clock_.Now())}, {"name", event.name}, {"value", event.value}, {"parameters", parameters}});
  file_->AppendLine(line.Dump());
}

void LogAppEvent(std::string name, double value, std::string contentId, std::string description) {
  Platform::Current().analytics().Record({std::move(name), value, std::move(contentId), std::move(description)});
}

}  // namespace veyra
