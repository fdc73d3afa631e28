/*
 * Builds the services of a running game in one State object, makes them reachable through a single
 * global pointer and drives them once a frame. The free functions at the end go through that
 * pointer, so they throw std::logic_error when no Platform exists. In headless mode Poll moves the
 * clock, and web addresses are collected instead of opened.
 */
#include "platform/platform.h"

#include "engine/log.h"
#include "platform/bounded_file.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"

namespace veyra {
namespace {

constexpr std::size_t kMaxLogBytes = 1 << 20;
constexpr std::size_t kMaxLogLineBytes = 4096;

Platform* current = nullptr;

const char* NameOf(LogLevel level) {
  return level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
}

// Without a value the clock follows the system, so a given start time counts only in a headless
// game.
std::optional<Instant> ClockStart(const PlatformOptions& options) {
  if (!options.headless) return std::nullopt;
  return options.startTime.value_or(WallClock::SystemNow());
}

}  // namespace

struct Platform::State {
  explicit State(PlatformOptions given) : options(std::move(given)) {}

  void WriteLog(LogLevel level, std::string_view line) {
    // Reads its own clock rather than Now(), which throws until State is complete and the global
    // pointer is set.
    logFile.AppendLine(
        fmt::format("{} {}: {}", FormatIso(clock.Now()), NameOf(level), line.substr(0, kMaxLogLineBytes)));
  }

  // The order matters, as members are built downwards and destroyed upwards. The log sink needs
  // the clock and the log file above it, and by standing before the preferences it catches what
  // they log while loading.
  PlatformOptions options;
  DataFolder folder{options.dataDir};
  WallClock clock{ClockStart(options)};
  BoundedFile logFile{folder.path() / kLogFileName, kMaxLogBytes};
  LogSink logSink{[this](LogLevel level, std::string_view line) { WriteLog(level, line); }};
  Settings settings;
  Preferences preferences{folder.path() / Preferences::kFileName};
  Analytics analytics{folder.path() / Analytics::kFileName, clock};
  HttpClient http;
  std::vector<std::string> openedUrls;
};

Platform::Platform(PlatformOptions options) : state_(std::make_unique<State>(std::move(options))) { current = this; }

Platform::~Platform() {
  // Leaves the pointer alone when a later Platform has taken it over.
  if (current == this) current = nullptr;
}

Platform& Platform::Current() {
  if (!current) throw std::logic_error("No game is running");
  return *current;
}

const std::filesystem::path& Platform::dataDir() const { return state_->folder.path(); }
bool Platform::headless() const { return state_->options.headless; }
const std::string& Platform::launchUrl() const { return state_->options.launchUrl; }
Preferences& Platform::preferences() { return state_->preferences; }
Settings& Platform::settings() { return state_->settings; }
WallClock& Platform::clock() { return state_->clock; }
Analytics& Platform::analytics() { return state_->analytics; }
HttpClient& Platform::http() { return state_->http; }
const std::vector<std::string>& Platform::openedUrls() const { return state_->openedUrls; }

bool Platform::OpenUrl(const std::string& address) {
  if (const auto url = Url::Parse(address); !url || !url->IsWeb()) {
    LogWarning("Not a web address, so not opened: \"{}\"", WithoutQueryAndFragment(address));
    return false;
  }
  if (headless()) {
    state_->openedUrls.push_back(address);
    return true;
  }
  if (LaunchDetached({"xdg-open", address})) return true;
  LogWarning("No browser was found to open {}", WithoutQueryAndFragment(address));
  return false;
}

void Platform::Poll(float realSeconds) {
  // The clock moves first, so that listeners for answers and links see this frame's time. A frame
  // of 1/60 second is rounded to 16,667 microseconds.
  if (headless())
    clock().Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(realSeconds)));
  http().Poll();
  for (const std::string& link : state_->folder.TakeLinks()) onDeepLink.Invoke(link);
}

Preferences& Prefs() { return Platform::Current().preferences(); }
std::string Setting(std::string_view name) { return Platform::Current().settings().Get(name); }
std::string AppId() { return Setting("AppId"); }
Instant Now() { return Platform::Current().clock().Now(); }
std::filesystem::path DataPath(std::string_view name) { return Platform::Current().dataDir() / name; }

}  // namespace veyra
