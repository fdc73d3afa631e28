// What a player sees between screens: the tour played at a player's pace in a real window of a phone's size, showing
// every frame. For every change of screen, the frames shown with a picture missing and the time from the tap until the
// screen was whole; then the peak memory of it all, against a bare window of the same size.
#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "bench/bench.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace veyra::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMemoryLimit = 2.5;

/// The screens that a player comes and goes between most: the hub, a ten-pull, the characters panel, the arcade, the
/// shop and the map.
constexpr std::string_view kRoundOfTheHub = R"(tap AllowAdverts
tap GoogleButton
tap AcceptToS
wait 3
tap Rollx10
wait 1
tap skipButton
wait 2
tap gachaContinueButton
wait 2
tap OpenCharactersPanel
wait 2
tap exitButton
wait 1
tap OpenPlayModeSelectPanel
wait 1
tap slotMachineButton
tap EnterMinigame
wait 3
tap LeaveSlotMachine
tap vezazov10Button
tap EnterMinigame
wait 2
tap LeaveVezazov10
wait 1
tap ClosePlayPanel
wait 1
tap OpenShop
wait 1
tap CloseShop
wait 1
tap OpenMapCanvas
await Catch echoes
tap ExitBtn
wait 2
tap CloseMapCanvas
wait 2)";

/// This process's peak memory so far.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// A line of the tour that changes what is shown.
bool ChangesScreen(std::string_view line) {
  return line.starts_with("tap ") || line.starts_with("hold ") || line.starts_with("key ") || line.starts_with("drag ");
}

/// What a change of screen showed, from its tap until the next.
struct Change {
  std::string line;
  Clock::time_point tapped;
  int framesMissing = 0;
  /// The first frame of those shown whole since the last that was not.
  std::optional<Clock::time_point> wholeSince;
};

}  // namespace

void RunChangesProbe(const fs::path& dataDir, bool wholeTour) {
  Game game({.dataDir = dataDir, .width = kWidth, .height = kHeight, .seed = 1});
  Engine& engine = game.engine();
  Driver driver(game);
  std::optional<Change> change;
  auto report = [&] {
    if (!change) return;
    const Clock::time_point whole = change->wholeSince.value_or(Clock::now());
    fmt::print("change {} {:.0f} {:.0f} {}\n", change->framesMissing,
               std::chrono::duration<double, std::milli>(whole - change->tapped).count(), PeakMegabytes(),
               change->line);
    std::fflush(stdout);
  };
  auto due = Clock::now();
  driver.aroundFrame = [&](const Action& step) {
    step();
    engine.Draw();
    const FrameShown& frame = engine.lastFrameShown();
    if (change) {
      change->framesMissing += frame.shown && frame.missing > 0;
      if (!frame.shown || frame.missing > 0 || frame.standingIn > 0) {
        change->wholeSince.reset();
      } else if (!change->wholeSince) {
        change->wholeSince = Clock::now();
      }
    }
    // Shown as the game's own loop shows frames, no more often than the display.
    due = std::max(due + std::chrono::microseconds(16'667), Clock::now());
    std::this_thread::sleep_until(due);
  };
  std::vector<std::string> lines = TourLines();
  if (!wholeTour) {
    lines.clear();
    std::istringstream round{std::string(kRoundOfTheHub)};
    for (std::string line; std::getline(round, line);) lines.push_back(line);
  }
  for (const std::string& line : lines) {
    if (!ScreenOf(line).empty()) continue;
    if (ChangesScreen(line)) {
      report();
      change = Change{.line = line, .tapped = Clock::now()};
    }
    driver.RunLine(line);
  }
  report();
}

void MeasureChangesOfScreen() {
  if (MeasuredInADisplayOfItsOwn("changes")) return;
  DrawAsOnAPhone();
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  rusage bareUsage{};
  RunCapturing({bin / "veyra-bare-window", "--size", fmt::format("{}x{}", kWidth, kHeight)}, &bareUsage);
  auto play = [&](std::string_view probe) {
    TempFolder data;
    rusage usage{};
    auto [status, output] =
        RunCapturing({bin / "veyra-bench", "--probe", std::string(probe), "--data-dir", data.path()}, &usage);
    if (status != 0) throw std::runtime_error("the game's probe failed");
    return std::pair(output, usage.ru_maxrss / 1024.0);
  };
  const double barePeak = bareUsage.ru_maxrss / 1024.0;
  const auto [output, peak] = play("changes");
  fmt::print(
      "Every change of screen of the tour at {}x{}, at a player's pace: the time from the tap until the screen was "
      "whole, the peak memory so far, and the frames shown with a picture missing\n",
      kWidth, kHeight);
  // Reports every change of screen that a probe played, and answers how many there were.
  auto reportChanges = [](const std::string& played) {
    std::istringstream lines(played);
    int changes = 0, missing = 0;
    double longest = 0;
    std::string slowest;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string mark, what;
      int frames = 0;
      double milliseconds = 0, peakSoFar = 0;
      if (!(words >> mark >> frames >> milliseconds >> peakSoFar) || mark != "change" ||
          !std::getline(words >> std::ws, what)) {
        continue;
      }
      ++changes;
      missing += frames > 0;
      if (milliseconds > longest) {
        longest = milliseconds;
        slowest = what;
      }
      Report(fmt::format("{:<34} whole after {:>5.0f} ms, peak {:>3.0f} MB; frames missing a picture", what,
                         milliseconds, peakSoFar),
             frames, "", 0);
    }
    if (changes == 0) throw std::runtime_error("the game's probe reported no change of screen");
    fmt::print("  {} of {} changes showed a picture missing; the slowest to be whole, {}, took {:.0f} ms\n", missing,
               changes, slowest, longest);
  };
  reportChanges(output);
  fmt::print("  peak memory over the whole tour, screenshots and all: {:.0f} MB, {:.2f} times the bare window's\n",
             peak, peak / barePeak);
  fmt::print("The same over a round of the hub, a ten-pull, the characters panel, the arcade, the shop and the map\n");
  const auto [roundOutput, roundPeak] = play("round");
  reportChanges(roundOutput);
  Report(fmt::format("peak memory over the round in a real window: {:.0f} MB against {:.0f} MB", roundPeak, barePeak),
         roundPeak / barePeak, "x", kMemoryLimit);
}

}  // namespace veyra::bench
