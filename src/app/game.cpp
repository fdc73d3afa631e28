#include "app/game.h"

#include "app/scenes.h"
#include "backend/local_services.h"
#include "engine/assets.h"
#include "engine/log.h"

namespace veyra {

Game::Game(const GameOptions& options)
    : platform_({options.dataDir, options.headless, options.startTime, options.launchUrl}) {
  if (options.settingsFile.empty()) {
    StartLocalServices();
  } else {
    platform_.settings().ApplyFile(options.settingsFile);
  }
  engine_ = std::make_unique<Engine>(EngineOptions{.title = "Veyra Tides",
                                                   .icon = "ui/app_icon",
                                                   .width = options.width,
                                                   .height = options.height,
                                                   .fullscreen = options.fullscreen,
                                                   .headless = options.headless,
                                                   .seed = options.seed});
  engine_->onPoll.Subscribe(platform_, [this] { platform_.Poll(GameTime().unscaledDelta); });
  engine_->persistent().Spawn("Managers", [](Node& managers) { BuildManagers(managers.Fill()); });
  AddScenes(*engine_);
  engine_->LoadScene(0);
}

Game::~Game() { engine_->Quit(); }

void Game::StartLocalServices() {
  try {
    services_ = std::make_unique<backend::LocalServices>(
        backend::LocalServices::Options{.dataDir = platform_.dataDir() / "services",
                                        .assetsDir = AssetsDirectory(),
                                        .now = [&clock = platform_.clock()] { return clock.UnixSeconds(); }});
    platform_.settings().Apply(services_->Settings());
  } catch (const std::exception& error) {
    LogError("The local services could not start, so the game runs without them: {}", error.what());
  }
}

}  // namespace veyra
