// Launch time and peak memory, each in a process of its own, against a bare window measured in the same way.
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "app/game.h"
#include "bench/bench.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace veyra::bench {
namespace {

namespace fs = std::filesystem;

struct ProcessCost {
  double millisecondsToFirstFrame = 0;
  double peakMegabytes = 0;
};

/// Runs a program beside this one, which writes a line when its first frame is shown.
ProcessCost RunProcess(std::vector<std::string> words) {
  words[0] = fs::read_symlink("/proc/self/exe").parent_path() / words[0];
  ProcessCost cost;
  Child child;
  bool shown = false;
  cost.millisecondsToFirstFrame = Milliseconds([&] {
    child = Start(words);
    char first = 0;
    shown = read(child.output, &first, 1) == 1;
  });
  rusage usage{};
  if (Wait(child, &usage) != 0 || !shown) throw std::runtime_error(words[0] + " failed");
  cost.peakMegabytes = usage.ru_maxrss / 1024.0;
  return cost;
}

}  // namespace

void RunProbe(const fs::path& dataDir, bool wholeTour) {
  Game game({.dataDir = dataDir, .seed = 1});
  game.engine().Step(Driver::kFrameSeconds);
  game.engine().Draw();
  std::puts("shown");
  std::fflush(stdout);
  if (!wholeTour) return;
  Driver driver(game);
  driver.aroundFrame = [&](const Action& step) {
    step();
    // Every frame loads its pictures, but few need to be seen.
    constexpr int kFramesPerShowing = 30;
    game.engine().Draw(game.engine().time().frame % kFramesPerShowing == 0);
  };
  for (const std::string& line : TourLines()) driver.RunLine(ScreenOf(line).empty() ? line : "wait 1");
}

void MeasureLaunchAndMemory() {
  constexpr int kLaunches = 9;
  constexpr double kLaunchLimit = 1.5;
  constexpr double kMemoryLimit = 2.5;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (bool heavy : {false, true}) {
    fmt::print("Against a bare window, with a {} save\n", heavy ? "heavy" : "new");
    TempFolder folder;
    // A child's peak starts from its parent's, so this process makes no game before it has measured.
    if (heavy) RunProcess({"veyra-bench", "--probe", "heavy-save", "--data-dir", folder.path()});
    double peak = RunProcess({"veyra-bench", "--probe", "tour", "--data-dir", folder.path()}).peakMegabytes;
    std::vector<double> bareTimes, gameTimes, barePeaks;
    for (int i = 0; i < kLaunches; ++i) {
      ProcessCost bare = RunProcess({"veyra-bare-window"});
      bareTimes.push_back(bare.millisecondsToFirstFrame);
      barePeaks.push_back(bare.peakMegabytes);
      gameTimes.push_back(
          RunProcess({"veyra-bench", "--probe", "launch", "--data-dir", folder.path()}).millisecondsToFirstFrame);
    }
    double bareTime = Percentile(bareTimes, 0.5), gameTime = Percentile(gameTimes, 0.5),
           barePeak = Percentile(barePeaks, 0.5);
    Report(fmt::format("launch to first frame: {:.0f} ms against {:.0f} ms", gameTime, bareTime), gameTime / bareTime,
           "x", kLaunchLimit);
    Report(fmt::format("peak memory over every screen: {:.0f} MB against {:.0f} MB", peak, barePeak), peak / barePeak,
           "x", kMemoryLimit);
  }
}

}  // namespace veyra::bench
