// veyra-bench: prints what the game costs in time and memory. Run it on a quiet machine; no test depends on it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "bench/bench.h"

int main(int argc, char** argv) {
  using namespace veyra::bench;
  // The order here is the order in which they run. A name is what --only accepts, because IsMember
  // looks at the first of each pair.
  const std::vector<std::pair<std::string, std::function<void()>>> measurements = {
      {"launch", MeasureLaunchAndMemory},
      {"new", [] { MeasureTour(false); }},
      {"heavy", [] { MeasureTour(true); }},
      {"lists", MeasureLongLists},
      {"fruit", MeasureFruitBox},
      {"trips", MeasureSceneTrips},
      {"fill", MeasureFill},
      {"changes", MeasureChangesOfScreen},
  };
  std::string only;
  std::string probe;
  std::string dataDir;
  std::string counterDir;
  CLI::App app("Measures the speed and the memory of Veyra Tides.", "veyra-bench");
  app.add_option("--only", only, "One measurement")->check(CLI::IsMember(measurements));
  // For the processes that the launch measurement starts.
  app.add_option("--probe", probe)->group("")->needs(app.add_option("--data-dir", dataDir)->group(""));
  app.add_option("--counter-dir", counterDir)->group("");
  if (auto exitCode = veyra::ParseCommandLine(app, argc, argv)) return *exitCode;
  try {
    if (probe == "heavy-save") {
      WriteHeavySave(dataDir);
      // RunProcess waits for a first byte on the output and throws without one, so this probe
      // prints a line although it shows no frame.
      fmt::print("written\n");
    } else if (probe == "fill") {
      RunFillProbe(dataDir, counterDir);
    } else if (probe == "changes" || probe == "round") {
      RunChangesProbe(dataDir, probe == "changes");
    } else if (!probe.empty()) {
      // Takes whatever name is left: "tour" goes on through the screens, while "launch" stops
      // after its first frame.
      RunProbe(dataDir, probe == "tour");
    } else {
      for (const auto& [name, measure] : measurements) {
        // Without --only, the whole table runs.
        if (only.empty() || only == name) measure();
      }
      // Missed limits are counted and printed, but main still ends with 0; an exception gives 1.
      fmt::print("{} figures missed their limits\n", Misses());
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "veyra-bench: {}\n", error.what());
    return 1;
  }
}
