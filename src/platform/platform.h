// Everything that the device gives one running game. It is made before the engine and outlives it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "platform/analytics.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"

namespace veyra {

struct PlatformOptions {
  std::filesystem::path dataDir;
  /// Nothing reaches the desktop, and the clock moves only with the frames.
  bool headless = false;
  /// Where a headless game's clock starts; the system's time when not given.
  std::optional<Instant> startTime;
  std::string launchUrl;
};

class Platform : public Object {
 public:
  static constexpr std::string_view kLogFileName = "veyra.log";

  /// Throws DataFolderInUse when another game holds the folder, and std::runtime_error for any other hindrance.
  explicit Platform(PlatformOptions options);
  ~Platform() override;
  static Platform& Current();

  /// A link that reached the game while it ran.
  Event<const std::string&> onDeepLink;

  const std::filesystem::path& dataDir() const;
  bool headless() const;
  /// The link that the game was started with, or empty.
  const std::string& launchUrl() const;
  Preferences& preferences();
  Settings& settings();
  WallClock& clock();
  Analytics& analytics();
  HttpClient& http();

  /// Opens a web address in the system browser. False, with a line in the log, for any other kind of address and when
  /// there is no browser.
  bool OpenUrl(const std::string& address);
  /// What a headless game would have opened.
  const std::vector<std::string>& openedUrls() const;
  /// A desktop has nothing to shake.
  void Vibrate() {}

  /// Once a frame, with the frame's real seconds.
  void Poll(float realSeconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The running game's.
Preferences& Prefs();
std::string Setting(std::string_view name);
/// The application's identifier, which the services know it by and its links begin with.
std::string AppId();
Instant Now();
/// A file in the data folder.
std::filesystem::path DataPath(std::string_view name);

}  // namespace veyra
