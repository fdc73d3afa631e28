#include "app/game.h"

#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/scenes.h"
#include "backend/local_services.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "platform/http.h"
#include "platform/picture_files.h"
#include "services/notifications/notification_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "social/chat/chat_request_manager.h"

namespace veyra {
namespace {

/// From now on large buffers go back to the system as soon as they are freed; the start's own are left to the
/// allocator, which keeps fewer pages for them. Below the threshold lie the blocks that the driver takes and frees
/// every frame; above it pictures and their textures, whose freed pages would otherwise stay with the process between
/// its scattered live blocks.
void ReturnLargeBuffers() {
#ifdef __GLIBC__
  constexpr int kReturnedAtOnce = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kReturnedAtOnce);
#endif
}

}  // namespace

// Pictures pass through buffers of megabytes on several threads, and the driver draws on one thread per core. Left to
// itself the allocator would keep a heap for each of them, with room to spare in every one.
Game::OneHeap::OneHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

Game::Game(const GameOptions& options)
    : platform_({options.dataDir, options.headless, options.startTime, options.launchUrl}) {
  if (!options.settingsFile.empty()) platform_.settings().ApplyFile(options.settingsFile);
  engine_ = std::make_unique<Engine>(EngineOptions{.title = "Veyra Tides",
                                                   .icon = "ui/app_icon",
                                                   .width = options.width,
                                                   .height = options.height,
                                                   .fullscreen = options.fullscreen,
                                                   .headless = options.headless,
                                                   .seed = options.seed});
  // Opening a window takes longer than all the rest, and touches nothing of it, so the two go side by side.
  auto built = std::async(options.headless ? std::launch::deferred : std::launch::async, [&] {
    if (options.settingsFile.empty()) StartLocalServices(options.headless);
    BuildScenes();
  });
  if (!options.headless) engine_->OpenWindow();
  built.get();
  // Opening a library holds up any other thread that opens one or starts a thread, and the first frame opens
  // several. The accounts service's first request waits the frame or two that this takes.
  if (!options.headless) {
    HttpClient::DeferOpening();
    engine_->onFirstFrameShown.Subscribe(platform_, [this] {
      HttpClient::Prepare();
      if (services_) services_->Serve();
    });
  }
  ReturnLargeBuffers();
}

void Game::BuildScenes() {
  engine_->onPoll.Subscribe(platform_, [this] { platform_.Poll(GameTime().unscaledDelta); });
  engine_->persistent().Spawn("Managers", [](Node& managers) { BuildManagers(managers.Fill()); });
  AddScenes(*engine_);
  engine_->LoadScene(0);
}

Game::~Game() {
  engine_->Quit();
  AwaitSavedPictures();
}

void Game::AwaitTransfers() {
  platform_.http().AwaitTransfers();
  AwaitSavedPictures();
  platform_.preferences().AwaitWrites();
  if (DataPersistenceManager::instance) DataPersistenceManager::instance->AwaitSaves();
  if (ChatRequestManager::instance) ChatRequestManager::instance->AwaitChatObjectList();
  if (SupabaseManager::Instance) SupabaseManager::Instance->AwaitSessionWrites();
  if (NotificationManager::instance && NotificationManager::instance->service)
    NotificationManager::instance->service->AwaitWrites();
}

void Game::StartLocalServices(bool serveAtOnce) {
  try {
    services_ = std::make_unique<backend::LocalServices>(
        backend::LocalServices::Options{.dataDir = platform_.dataDir() / "services",
                                        .assetsDir = AssetsDirectory(),
                                        .now = [&clock = platform_.clock()] { return clock.UnixSeconds(); },
                                        .serveAtOnce = serveAtOnce});
    platform_.settings().Apply(services_->Settings());
  } catch (const std::exception& error) {
    LogError("The local services could not start, so the game runs without them: {}", error.what());
  }
}

}  // namespace veyra
