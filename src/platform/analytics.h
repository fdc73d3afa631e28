// App events. They are kept as JSON lines in a local file of bounded size; nothing leaves the machine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/wall_clock.h"

namespace veyra {

class BoundedFile;

struct AppEvent {
  std::string name;
  double value = 1;
  std::string contentId;      ///< The parameter "fb_content_id"; left out when empty.
  std::string description;    ///< The parameter "fb_description"; left out when empty.
  std::string currency = {};  ///< The parameter "fb_currency"; left out when empty.

  bool operator==(const AppEvent&) const = default;
};

class Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  Analytics(const std::filesystem::path& file, const WallClock& clock);
  ~Analytics();

  void Record(const AppEvent& event);

 private:
  std::unique_ptr<BoundedFile> file_;
  const WallClock& clock_;
};

/// Records an event of the running game.
void LogAppEvent(std::string name, double value = 1, std::string contentId = {}, std::string description = {});

}  // namespace veyra
