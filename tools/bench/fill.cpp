// What drawing a screen at rest asks of the graphics driver at a phone's resolution: the pixels it is handed to fill in
// a frame, and the frame rate of a real window drawn in software, beside a bare window that draws three pictures over
// the whole of itself.
#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "bench/bench.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "support/temp_folder.h"

namespace veyra::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kPixelsLimit = 3;
/// The frame rate may fall short of the bare window's by what one run differs from the next.
constexpr double kLeastShareOfBareRate = 0.95;
/// While things move, a frame hands over what changes in it, so a little more may be lost.
constexpr double kLeastShareOfBareRateMoving = 0.9;
constexpr float kSettleSeconds = 1;
constexpr float kMeasuredSeconds = 3;
constexpr int kThreads = 8;
const char* const kCounter = "fps";
/// How long each of the driver's counts of frames lasts.
constexpr double kCountedPeriodSeconds = 0.5;

/// The frame rates that the driver has counted so far, one for each of its periods.
std::vector<double> CountedRates(const fs::path& folder) {
  std::ifstream file(folder / kCounter);
  std::vector<double> rates;
  for (double rate; file >> rate;) rates.push_back(rate);
  return rates;
}

double Mean(std::span<const double> values) {
  double sum = 0;
  for (double value : values) sum += value;
  return values.empty() ? 0 : sum / values.size();
}

/// What a player sets moving on a screen: two lines of the driver's played in turn, most often each undoing the other,
/// for the measured time, or so many times over. Its frame rate is the mean of the driver's, or the lowest of any one
/// second of it, where one second that falls short is what the player notices.
struct Motion {
  std::string_view screen, name, there, back;
  int times = 0;
  bool lowestSecond = false;
};
constexpr Motion kMotions[] = {
    {"account", "the account panel closed and opened", "tap CloseUserPanel", "tap OpenUserPanel"},
    {"shop", "the shop left and entered", "tap CloseShop", "tap OpenShop"},
    {"map", "the map dragged", "drag MapScroll -900 -300", "drag MapScroll 900 300"},
    {"chat", "40 chat messages sent one after another, its slowest second", "tap Emoji1F60A", "tap SendChatButton", 40,
     true},
};

/// The lowest frame rate of any second of periods counted one after another, or their mean when they last less.
double LowestSecond(std::span<const double> rates, double periodSeconds) {
  const std::size_t perSecond = std::max<std::size_t>(1, std::lround(1 / periodSeconds));
  if (rates.size() < perSecond) return Mean(rates);
  double lowest = Mean(rates.first(perSecond));
  for (std::size_t first = 1; first + perSecond <= rates.size(); ++first) {
    lowest = std::min(lowest, Mean(rates.subspan(first, perSecond)));
  }
  return lowest;
}

}  // namespace

std::pair<int, std::string> RunCapturing(std::vector<std::string> words, rusage* usage) {
  Child child = Start(std::move(words));
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = read(child.output, buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  return {Wait(child, usage), output};
}

void RunFillProbe(const fs::path& dataDir, const fs::path& counterDir) {
  Game game({.dataDir = dataDir, .width = kWidth, .height = kHeight, .seed = 1});
  Engine& engine = game.engine();
  Driver driver(game);
  bool showingEvery = false;
  auto due = std::chrono::steady_clock::now();
  driver.aroundFrame = [&](const Action& step) {
    step();
    if (showingEvery) {
      // Shown as the game's own loop shows frames, no more often than the display.
      engine.Draw();
      due = std::max(due + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
      std::this_thread::sleep_until(due);
      return;
    }
    // Every frame loads its pictures, but few need to be seen on the way between screens.
    constexpr int kFramesPerShowing = 30;
    engine.Draw(engine.time().frame % kFramesPerShowing == 0);
  };
  CountPixelsHandedOver(true);
  for (const std::string& line : TourLines()) {
    const std::string screen = ScreenOf(line);
    if (screen.empty()) {
      driver.RunLine(line);
      continue;
    }
    auto runFor = [&](float seconds) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
      return engine.RunFrames([&] { return std::chrono::steady_clock::now() >= end; });
    };
    if (!runFor(kSettleSeconds)) throw std::runtime_error("the window was closed");
    // Answers the pixels handed over in a frame, in windows, the driver's frame rate and the loop's own.
    auto measure = [&](const std::function<void()>& play, bool lowestSecond = false) {
      const std::size_t ratesBefore = CountedRates(counterDir).size();
      const std::uint64_t pixelsBefore = PixelsHandedOver();
      const std::int64_t framesBefore = engine.time().frame;
      const auto start = std::chrono::steady_clock::now();
      play();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const std::int64_t frames = engine.time().frame - framesBefore;
      const std::vector<double> rates = CountedRates(counterDir);
      // The first and last periods fall partly outside.
      const std::span<const double> inside =
          rates.size() > ratesBefore + 2 ? std::span(rates).subspan(ratesBefore + 1, rates.size() - ratesBefore - 2)
                                         : std::span<const double>();
      const double windows = static_cast<double>(PixelsHandedOver() - pixelsBefore) / frames / (kWidth * kHeight);
      const double rate = inside.empty() ? frames / seconds
                          : lowestSecond ? LowestSecond(inside, kCountedPeriodSeconds)
                                         : Mean(inside);
      return fmt::format("{:.3f} {:.2f} {:.2f}", windows, rate, frames / seconds);
    };
    fmt::print("screen {} {}\n", screen, measure([&] { runFor(kMeasuredSeconds); }));
    for (const Motion& motion : kMotions) {
      if (motion.screen != screen) continue;
      const std::string figures = measure(
          [&] {
            showingEvery = true;
            due = std::chrono::steady_clock::now();
            const auto end = due + std::chrono::duration<float>(kMeasuredSeconds);
            for (int time = 0; motion.times > 0 ? time < motion.times : std::chrono::steady_clock::now() < end;
                 ++time) {
              driver.RunLine(std::string(motion.there));
              driver.RunLine(std::string(motion.back));
            }
            showingEvery = false;
          },
          motion.lowestSecond);
      fmt::print("moving {} {}|{}\n", figures, motion.screen, motion.name);
    }
    std::fflush(stdout);
  }
}

bool MeasuredInADisplayOfItsOwn(std::string_view only) {
  if (getenv("DISPLAY")) return false;
  // A real window needs a display: one of the phone's size, of the game's own.
  const std::string self = fs::read_symlink("/proc/self/exe");
  auto [status, output] =
      RunCapturing({"xvfb-run", "--auto-servernum", "--server-args",
                    fmt::format("-screen 0 {}x{}x24 -noreset", kWidth, kHeight), self, "--only", std::string(only)});
  // Its own count of misses is added to this one's.
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with("figures missed their limits")) continue;
    fmt::print("{}\n", line);
    if (line.ends_with("MISSED")) CountMiss();
  }
  if (status != 0) throw std::runtime_error("the measurement in a display of its own failed");
  return true;
}

void DrawAsOnAPhone() {
  // As on the phone's few cores: the software driver on eight threads, held to eight of the machine's.
  cpu_set_t cores;
  CPU_ZERO(&cores);
  for (int core = 0; core < kThreads; ++core) CPU_SET(core, &cores);
  sched_setaffinity(0, sizeof cores, &cores);
  setenv("LP_NUM_THREADS", std::to_string(kThreads).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void MeasureFill() {
  if (MeasuredInADisplayOfItsOwn("fill")) return;
  DrawAsOnAPhone();
  setenv("GALLIUM_HUD", kCounter, 1);
  setenv("GALLIUM_HUD_VISIBLE", "false", 1);
  setenv("GALLIUM_HUD_PERIOD", fmt::format("{}", kCountedPeriodSeconds).c_str(), 1);
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();

  TempFolder bareCounter;
  setenv("GALLIUM_HUD_DUMP_DIR", bareCounter.path().c_str(), 1);
  RunCapturing({bin / "veyra-bare-window", "--pictures", "3", "--seconds", fmt::format("{}", kMeasuredSeconds + 1),
                "--size", fmt::format("{}x{}", kWidth, kHeight)});
  const std::vector<double> bareRates = CountedRates(bareCounter.path());
  // Its first period includes opening the window.
  const double bareRate = bareRates.size() > 2 ? Mean(std::span(bareRates).subspan(1, bareRates.size() - 2)) : 0;
  if (bareRate <= 0) throw std::runtime_error("the driver counted no frames of the bare window");

  fmt::print(
      "Every screen at rest at {}x{}: the pixels handed to the driver in a frame, in windows, and the frame rate "
      "beside a bare window drawing three pictures over itself at {:.1f} frames a second\n",
      kWidth, kHeight, bareRate);
  TempFolder data, gameCounter;
  setenv("GALLIUM_HUD_DUMP_DIR", gameCounter.path().c_str(), 1);
  auto [status, output] = RunCapturing(
      {bin / "veyra-bench", "--probe", "fill", "--data-dir", data.path(), "--counter-dir", gameCounter.path()});
  std::istringstream lines(output);
  std::vector<std::string> moving;
  std::vector<double> movingRates;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string mark, screen;
    double windows = 0, rate = 0, ownRate = 0;
    if (!(words >> mark)) continue;
    if (mark == "moving") {
      // Moving, a screen hands over what changes in every frame, so only its frame rate has a limit.
      std::string what;
      if (!(words >> windows >> rate >> ownRate) || !std::getline(words >> std::ws, what)) continue;
      const auto bar = what.find('|');
      moving.push_back(
          fmt::format("{}: {}, {:.2f} windows of pixels a frame; {:.1f} frames a second, of the bare "
                      "window's",
                      what.substr(0, bar), what.substr(bar + 1), windows, rate));
      movingRates.push_back(rate / bareRate);
      continue;
    }
    if (mark != "screen" || !(words >> screen >> windows >> rate >> ownRate)) continue;
    Report(fmt::format("{}: pixels", screen), windows, "x", kPixelsLimit);
    ReportAtLeast(fmt::format("{}: {:.1f} frames a second, of the bare window's", screen, rate), rate / bareRate, "x",
                  kLeastShareOfBareRate);
  }
  fmt::print("While a player sets things moving, showing every frame\n");
  for (std::size_t i = 0; i < moving.size(); ++i) {
    ReportAtLeast(moving[i], movingRates[i], "x", kLeastShareOfBareRateMoving);
  }
  if (status != 0) throw std::runtime_error("the game's probe failed");
}

}  // namespace veyra::bench
