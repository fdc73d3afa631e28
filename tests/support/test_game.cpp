/*
 * Runs a headless game against in-process services, with the fake server between the two. The
 * constructor writes the settings, preferences and save that the game will read, starts it, and
 * then signs in and passes the gate as the options ask. Game time moves as the driver steps
 * frames, and waiting for a condition or a task comes down to stepping frames until it is met.
 * Quit and Restart replace only the game and its driver; the folder, services, server and log live
 * as long as the TestGame.
 */
#include "support/test_game.h"

#include <cmath>
#include <mutex>
#include <sstream>

#include "backend/local_services.h"
#include "drive/driver.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "platform/auth/auth_client.h"
#include "platform/files.h"
#include "services/notifications/notification_manager.h"
#include "services/session/supabase_manager.h"
#include "services/start_up/loading_scene.h"
#include "shell/state/data_persistence_manager.h"
#include "social/chat/chat_request_manager.h"
#include "support/temp_folder.h"
#include "support/wire.h"

namespace veyra {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kStartTime = "2026-03-10T12:00:00Z";

/// What a player who has been here before has answered.
Json ReturningPlayer() { return Json::Object({{"AcceptedToS", 1}, {"AdConsent", "allowed"}}); }

// Works on the top-level keys only, and the changes win over the base.
Json Merged(Json base, const Json& changes) {
  for (const auto& [key, value] : changes.Members()) base.Set(key, value);
  return base;
}

// Keeps the exception for Await to rethrow to the test, instead of letting it escape inside the
// game's routine. The caller's pointer has to outlive the task.
Task<> CatchFailure(Task<> task, std::exception_ptr& failure) {
  try {
    co_await task;
  } catch (...) {
    failure = std::current_exception();
  }
}

}  // namespace

struct TestGame::State {
  // The running game's clock, or the moment at which time was stopped while there is no game.
  Instant Now() {
    const std::lock_guard lock(mutex);
    return clock ? clock->Now() : stoppedAt;
  }
  void UseClock(const WallClock* running) {
    // Read before the lock is taken, because Now() locks the same mutex, which is not recursive.
    // Keeping the result lets time stand at the last moment of a game that goes away.
    const Instant now = Now();
    const std::lock_guard lock(mutex);
    stoppedAt = now;
    clock = running;
  }

  TestOptions options;
  // The order of the members matters from here on. Later ones are built from earlier ones and
  // destroyed before them, so the game goes first, then the server and the services, and the log,
  // clock and folder that they use go last.
  TempFolder folder;
  std::filesystem::path dataDir = folder.path() / "game";
  std::filesystem::path settingsFile = folder.path() / "settings.json";

  // The services' threads read the clock and write to the log.
  std::mutex mutex;
  const WallClock* clock = nullptr;
  Instant stoppedAt = *ParseIso(kStartTime);
  std::vector<std::string> log;
  LogSink sink{[this](LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex);
    log.emplace_back(line);
  }};

  // The services count in whole seconds: at 12:00:01.900 they are told 12:00:01.
  backend::LocalServices services{{
      .dataDir = folder.path() / "services",
      .assetsDir = AssetsDirectory(),
      .now = [this] { return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count(); },
      .cheapPasswordHashing = true,
  }};
  FakeServer server{services.Address()};
  std::unique_ptr<Game> game;
  std::unique_ptr<Driver> driver;
};

TestGame::TestGame(TestOptions given) : state_(std::make_unique<State>()) {
  const TestOptions& options = state_->options = std::move(given);
  const std::string direct = state_->services.Address();
  const Json served = state_->services.Settings();
  Json settings = served;
  for (const auto& [name, value] : served.Members()) {
    const std::string text = value.String();
    if (text.starts_with(direct)) settings.Set(name, server().Address() + text.substr(direct.size()));
  }
  // The test's own settings are merged after the rerouting, so they can replace even an address.
  WriteFileSafely(state_->settingsFile, Merged(settings, options.settings).Dump());
  const Json preferences = Merged(options.firstRun ? Json::Object() : ReturningPlayer(), options.preferences);
  WriteFileSafely(dataDir() / Preferences::kFileName, preferences.Dump());
  if (!options.save.empty()) WriteFileSafely(dataDir() / "save.json", options.save);
  for (const auto& [name, bytes] : options.files) WriteFileSafely(dataDir() / name, bytes);
  // Comes before Start, so that the very first requests of the game meet the test's rules.
  if (options.serve) options.serve(server());

  Start();
  if (options.signedIn) SignIn();
  if (!options.firstRun) PassGate();
}

TestGame::~TestGame() { Quit(); }

void TestGame::Start() {
  const TestOptions& options = state_->options;
  // The start time is the stopped time, so a restarted game carries on from where the last one
  // ended.
  state_->game = std::make_unique<Game>(GameOptions{.dataDir = dataDir(),
                                                    .settingsFile = state_->settingsFile,
                                                    .width = options.width,
                                                    .height = options.height,
                                                    .seed = options.seed,
                                                    .headless = true,
                                                    .launchUrl = options.launchUrl,
                                                    .startTime = state_->Now()});
  state_->UseClock(&platform().clock());
  // Lets the client tell a request that the server holds from one that is merely in flight. The
  // client's own port is the key, which the server sees as the peer's port.
  platform().http().isHeld = [this](int port) { return server().Holds(port); };
  state_->driver = std::make_unique<Driver>(game());
}

void TestGame::PassGate() {
  LoadingScene& screen = Find<LoadingScene>();
  // The loading screen either goes away or stops at the login, and both count as having arrived.
  // Skipping waits for the start-up to end as well, and the gate is passed only when the panel is
  // gone.
  WaitUntil([&] { return screen.hideLoadingScreen || screen.LoginCanvas->shown(); });
  WaitUntil([] { return SupabaseManager::Instance->startUpEnded(); });
  screen.SkipLogin();
  WaitUntil([&] { return !screen.loadingPanel->shown(); });
}

void TestGame::Quit() {
  // The clock belongs to the game, and the services' threads go on reading the time, so they are
  // taken off it before the game is destroyed. The driver, which was built on the game, goes
  // before it too. A second call finds nothing left to destroy.
  state_->UseClock(nullptr);
  state_->driver.reset();
  state_->game.reset();
  for (const std::string& error : TakeUnhandledErrors()) ADD_FAILURE() << "Unhandled error: " << error;
}

void TestGame::Restart(std::chrono::milliseconds after) {
  Quit();
  // Has to stand between the two calls: Quit stops the time and Start reads it. After a quit at
  // 12:00:30, an hour's delay starts the next game at 13:00:30.
  state_->stoppedAt += after;
  Start();
  if (!state_->options.firstRun) PassGate();
}

Game& TestGame::game() {
  if (!state_->game) throw std::logic_error("the game has quit");
  return *state_->game;
}

Driver& TestGame::driver() { return *state_->driver; }
FakeServer& TestGame::server() { return state_->server; }
const std::filesystem::path& TestGame::dataDir() const { return state_->dataDir; }

void TestGame::Run(std::string_view script) {
  driver().Run(std::string(script));
  game().AwaitTransfers();
}

// Rounds to the nearest frame: 0.25 s is 15 frames, and 0.005 s is none.
void TestGame::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void TestGame::Frames(int count) {
  driver().Frames(count);
  game().AwaitTransfers();
}

void TestGame::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before a frame is run, so one that already holds costs no time. With a
  // limit of 1 s, 61 frames run and the condition is tested once more before it throws.
  for (int frame = 0; !condition(); ++frame) {
    if (frame > seconds * kFramesPerSecond) throw std::runtime_error(fmt::format("waited {} s in vain", seconds));
    Frames();
  }
}

void TestGame::Await(Task<> task) {
  std::exception_ptr failure;
  Node& node = NewNode("Awaited");
  // Takes the node down also when WaitUntil throws.
  const ScopeExit stop([&node] { node.Destroy(); });
  const RoutineHandle running = node.Add<Component>().StartTask(CatchFailure(std::move(task), failure));
  WaitUntil([&] { return !running.running(); });
  if (failure) std::rethrow_exception(failure);
}

void TestGame::SignIn(const std::string& email) {
  // Called for its side effect: the account has to exist before the game signs in to it. The token
  // is not used.
  TokenOf(email);
  WaitUntil([] { return SupabaseManager::Instance->Supabase() != nullptr; });
  Await(SupabaseManager::Instance->Supabase()->SignIn(email, TestOptions::kPassword));
  // What the game asks for at a sign-in has its answers by then.
  Wait(0.25f);
}

void TestGame::SignOut() {
  Await(SupabaseManager::Instance->Supabase()->SignOut());
  Wait(1);
  if (!state_->options.firstRun && LoadingScene::instance) PassGate();
}

std::string TestGame::TokenOf(const std::string& email) {
  const Json credentials = Json::Object({{"email", email}, {"password", TestOptions::kPassword}});
  const HttpHeaders key = {{"apikey", state_->services.Settings()["SupabaseAnonKey"].String()}};
  FakeReply reply = Call("POST", "/auth/v1/signup", {}, credentials, key);
  // Anything but 200, as when the account already exists, leads to an ordinary sign-in with the
  // same credentials.
  if (reply.status != 200) reply = Call("POST", "/auth/v1/token?grant_type=password", {}, credentials, key);
  return Json::ParseOrNull(reply.body)["access_token"].String();
}

FakeReply TestGame::Call(std::string method, std::string target, const std::string& token, const Json& body,
                         HttpHeaders headers) {
  if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
  if (!body.IsNull()) headers.emplace_back("Content-Type", "application/json");
  // Goes to the services directly, so the call does not appear among the server's requests either.
  return wire::Exchange(state_->services.Address(), {method, target, headers, body.IsNull() ? "" : body.Dump()});
}

Node& TestGame::NewNode(std::string name) { return engine().persistent().AddChild(std::move(name)).Fill(); }

bool TestGame::Shows(std::string_view text) { return driver().Shows(text); }

int TestGame::Logged(std::string_view text) const {
  return std::ranges::count_if(log(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> TestGame::log() const {
  const std::lock_guard lock(state_->mutex);
  return state_->log;
}

void TestGame::ClearLog() {
  const std::lock_guard lock(state_->mutex);
  state_->log.clear();
}

std::vector<AppEvent> TestGame::Events(std::string_view name) const {
  std::vector<AppEvent> events;
  std::istringstream lines(File(Analytics::kFileName));
  for (std::string line; std::getline(lines, line);) {
    // The file has one JSON object to a line.
    const Json event = Json::Parse(line).value();
    if (!name.empty() && event["name"].String() != name) continue;
    events.push_back({event["name"].String(), event["value"].Double(), event["parameters"]["fb_content_id"].String(),
                      event["parameters"]["fb_description"].String(), event["parameters"]["fb_currency"].String()});
  }
  return events;
}

std::string TestGame::File(std::string_view name) const {
  // Each writer is waited for only if it exists, since a test may read files after Quit. A missing
  // file and an empty one give the same result.
  if (state_->game) state_->game->platform().preferences().AwaitWrites();
  if (DataPersistenceManager::instance) DataPersistenceManager::instance->AwaitSaves();
  if (ChatRequestManager::instance) ChatRequestManager::instance->AwaitChatObjectList();
  if (SupabaseManager::Instance) SupabaseManager::Instance->AwaitSessionWrites();
  if (NotificationManager::instance && NotificationManager::instance->service)
    NotificationManager::instance->service->AwaitWrites();
  return ReadFile(dataDir() / name).value_or("");
}

Json TestGame::SavedJson() const { return Json::ParseOrNull(File("save.json")); }

}  // namespace veyra
