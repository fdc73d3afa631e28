// One whole game: the platform, the local services, the engine and its scenes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace veyra {
namespace backend {
class LocalServices;
}

struct GameOptions {
  std::filesystem::path dataDir;
  /// Without one, the game starts the local services inside its own process.
  std::filesystem::path settingsFile;
  int width = 1280;
  int height = 720;
  std::uint64_t seed = 0;
  bool headless = false;
  bool fullscreen = false;
  std::string launchUrl;
  /// Where a headless game's clock starts.
  std::optional<Instant> startTime;
};

class Game {
 public:
  /// Builds the managers and the hub; no frame has run yet. Throws DataFolderInUse, or std::runtime_error with one line
  /// for the player.
  explicit Game(const GameOptions& options);
  /// Quits, and so saves, unless that has happened.
  ~Game();

  Engine& engine() { return *engine_; }
  Platform& platform() { return platform_; }

  /// Blocks until the transfers in flight, but for those a test holds, have their answers, and pictures and saves are
  /// written. Call it before each step.
  void AwaitTransfers();
  /// Moves the date and time, for the local services too, and no game time.
  void MoveClock(std::chrono::milliseconds by) { platform_.clock().Advance(by); }

 private:
  /// Set before any thread starts, since a thread keeps the heap it was first given.
  struct OneHeap {
    OneHeap();
  };

  void StartLocalServices(bool serveAtOnce);
  void BuildScenes();

  [[no_unique_address]] OneHeap oneHeap_;
  Platform platform_;
  std::unique_ptr<backend::LocalServices> services_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace veyra
