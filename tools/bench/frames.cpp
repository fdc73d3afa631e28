// What a frame costs: the game's logic, layout and building the draw list, without the drawing itself.
#include <fmt/core.h>
#include <malloc.h>

#include <thread>

#include "app/game.h"
#include "bench/bench.h"
#include "drive/driver.h"
#include "engine/render/textures.h"
#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/fruit_merge_board.h"
#include "minigames/fruit_merge/holder.h"
#include "shell/hub/panel_switcher.h"
#include "shell/hub/scene_loader.h"
#include "support/temp_folder.h"

namespace veyra::bench {
namespace {

constexpr double kFrameLimit = 1;
constexpr double kTapLimit = 16;
// Bounds two different sums: the longest single frame after a list's tap in MeasureTour, and the
// total extra time over the whole opening in MeasureLongLists.
constexpr double kLongListLimit = 100;
constexpr int kFramesPerScreen = 300;
// Counts the slow frame itself: the counter is set to 5 there, then falls 4, 3, 2, 1 over the next
// four frames, each followed by a sleep. Another slow frame on the way starts it again.
constexpr int kFramesPaced = 5;
const std::string kOpenChat = "tap PremiumChatBtn";
const std::string kOpenEchoes = "tap openEchoInventoryBtn";

// The scene loader must exist by the first timed frame, while the panel switcher may be absent.
bool IsBehindCover() {
  constexpr float kBlack = 0.95f;
  return SceneLoader::Instance->blackCover->alpha() > kBlack ||
         (PanelSwitcher::Instance && PanelSwitcher::Instance->uiBlocker->alpha > kBlack);
}

/// A frame's time, and the part of it that went on handing pictures to the driver.
struct FrameTime {
  double whole = 0;
  double handingOver = 0;
  /// Logic, layout and building the draw list.
  double own() const { return whole - handingOver; }
};

/// A game whose frames are timed.
class TimedGame {
 public:
  // The first draw happens before the hook is set, so its cost enters no figure. The hook holds
  // this object's address, so a TimedGame must stay where it was built.
  explicit TimedGame(const TempFolder& folder) : game({.dataDir = folder.path(), .seed = 1, .headless = true}) {
    game.engine().Draw(false);
    driver.aroundFrame = [this](const Action& step) {
      // The counter is a running total, so a frame's share is the difference between its readings
      // before and after.
      const std::chrono::nanoseconds handedBefore = TimeHandingOverPictures();
      FrameTime time{.whole = Milliseconds([&] {
                       step();
                       if (draws) game.engine().Draw(false);
                     })};
      time.handingOver = std::chrono::duration<double, std::milli>(TimeHandingOverPictures() - handedBefore).count();
      // A covered frame is left out of the figures, yet it still drives the pacing below.
      if (!IsBehindCover()) frames_.push_back(time);
      // A frame that set work going on other threads is followed at the real pace, so that the work has its real time.
      pacedFrames_ = time.whole > kFrameLimit ? kFramesPaced : std::max(pacedFrames_ - 1, 0);
      // Sleeps after the clock has been read, so pacing adds nothing to a frame's time.
      if (pacedFrames_ > 0) std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrameSeconds));
    };
  }

  /// The frames that the script took.
  std::vector<FrameTime> Run(std::string_view script) {
    // Starts with one zero frame, so that Longest has an element to return even when every frame
    // of the script was behind a cover. It also counts as a sample in the percentiles.
    frames_ = {FrameTime{}};
    driver.Run(script);
    return frames_;
  }
  std::vector<FrameTime> Idle() { return Run(fmt::format("wait {}", kFramesPerScreen * Driver::kFrameSeconds)); }

  Game game;
  // Must be declared after the game, which it is built from.
  Driver driver{game};
  // While false, a frame's time covers the step alone, without building the draw list.
  bool draws = true;

 private:
  std::vector<FrameTime> frames_;
  int pacedFrames_ = 0;
};

std::vector<double> Own(const std::vector<FrameTime>& frames) {
  std::vector<double> times;
  for (const FrameTime& frame : frames) times.push_back(frame.own());
  return times;
}

double Longest(const std::vector<FrameTime>& frames, double FrameTime::*part) {
  return std::ranges::max(frames, {}, part).*part;
}

/// The time beyond that of as many idle frames.
double CostOfOpening(const SaveSize& size, std::string_view way, const std::string& tap) {
  // The idle frames are taken after the opening, with the list already on screen, and their median
  // is the usual cost. With a usual 0.4 ms, frames of 0.3, 0.4 and 20.4 ms cost 0 + 0 + 20 = 20
  // ms; a quicker frame earns nothing back.
  TempFolder folder;
  WriteHeavySave(folder.path(), size);
  TimedGame timed(folder);
  EnterHub(timed.driver);
  timed.Run(way);
  std::vector<FrameTime> opening = timed.Run(tap + "\n wait 1.5");
  double usual = Percentile(Own(timed.Idle()), 0.5);
  double cost = 0;
  for (const FrameTime& frame : opening) cost += std::max(frame.whole - usual, 0.0);
  return cost;
}

}  // namespace

void MeasureTour(bool heavy) {
  fmt::print("Every screen with a {} save: a frame's 99th percentile, then the longest frames after a tap\n",
             heavy ? "heavy" : "new");
  TempFolder folder;
  if (heavy) WriteHeavySave(folder.path());
  TimedGame timed(folder);
  std::vector<std::pair<double, std::string>> taps;
  std::pair<double, std::string> longestHandingOver;
  for (const std::string& line : TourLines()) {
    if (std::string screen = ScreenOf(line); !screen.empty()) {
      const std::vector<FrameTime> idle = timed.Idle();
      Report(screen, Percentile(Own(idle), 0.99), "ms", kFrameLimit);
      longestHandingOver = std::max(longestHandingOver, {Longest(idle, &FrameTime::handingOver), screen});
      // Really drawn once, so that a later screenshot is not charged for the driver's first shaders.
      timed.game.engine().CaptureScreen();
      continue;
    }
    // What a tap holds up includes handing its pictures over.
    double longest = Longest(timed.Run(line), &FrameTime::whole);
    if (line.starts_with("tap ")) taps.emplace_back(0, line);
    // Waits and other lines are charged to the latest tap, since its work may surface frames
    // later: a tap of 5 ms followed by a wait with an 18 ms frame counts as 18. Lines before the
    // first tap are dropped.
    if (!taps.empty()) taps.back().first = std::max(taps.back().first, longest);
  }
  fmt::print(
      "  The screen on which handing pictures to the driver took longest in a frame, left out of the above: "
      "{}, {:.2f} ms\n",
      longestHandingOver.second, longestHandingOver.first);
  constexpr int kTapsShown = 5;
  std::ranges::sort(taps, std::greater());
  for (int shown = 0; const auto& [longest, line] : taps) {
    double limit = line == kOpenChat || line == kOpenEchoes ? kLongListLimit : kTapLimit;
    // Goes through all the taps, because the limits differ: a 30 ms tap may be sorted behind five
    // slower ones, two of them list openings within their 100 ms, and still miss its 16.
    if (shown++ < kTapsShown || longest > limit) Report(line, longest, "ms", limit);
  }
}

void MeasureLongLists() {
  fmt::print("Opening the two long lists, in all\n");
  for (int count : {250, 500, 1000}) {
    // Each count gets a save and a game of its own, and the number of echo copies stays at its
    // default of 1000.
    Report(fmt::format("a conversation of {} messages", count),
           CostOfOpening({.chatMessages = count}, "tap OpenCharactersPanel\n wait 2", kOpenChat), "ms", kLongListLimit);
  }
  for (int count : {250, 500, 1000}) {
    Report(fmt::format("the echo panel with {} copies", count),
           CostOfOpening({.echoCopies = count}, "tap OpenMapCanvas\n tap ExitBtn\n wait 2", kOpenEchoes), "ms",
           kLongListLimit);
  }
}

void MeasureFruitBox() {
  constexpr int kFruits = 100;
  constexpr int kAcross = 8;
  fmt::print("Fruit Merge\n");
  TempFolder folder;
  TimedGame timed(folder);
  EnterHub(timed.driver);
  SceneLoader::Instance->LoadScene(kSuikaScene);
  // Lets the scene load before its instances are used below.
  timed.Run("wait 2");
  SuikaGameManager& manager = *SuikaGameManager::Instance;
  manager.timeUntilLose = 1000;
  for (int i = 0; i < kFruits; ++i) {
    // Eight to a row, with a little random shift sideways. Fruit 10 is in column 2 of row 1:
    // between 0.3 and 0.325 across, and at 0.06 + 0.11 = 0.17 the other way. The row relies on i /
    // kAcross being a whole-number division.
    Vec2 place = kFruitBox.At({(i % kAcross + Rng().Float(0.4f, 0.6f)) / kAcross, 0.06f + i / kAcross * 0.11f});
    Node& fruit = FruitSelector::Instance->SpawnPhysicsFruit(i % 2, manager.node(), place);
    // They must stay a hundred, and bring no new fruit into the hand.
    fruit.Require<FruitCombiner>().SetEnabled(false);
    fruit.Require<ColliderInformer>().wasCombinedIn = true;
  }
  timed.draws = false;
  Report("the logic of 100 fruits as they fall and settle, 99th percentile", Percentile(Own(timed.Idle()), 0.99), "ms",
         kFrameLimit);
}

void MeasureSceneTrips() {
  constexpr int kTrips = 50;
  constexpr int kWarmingTrips = 4;
  constexpr double kLevelKilobytes = 512;
  fmt::print("Trips from the hub to a minigame scene and back\n");
  TempFolder folder;
  TimedGame timed(folder);
  EnterHub(timed.driver);
  auto travel = [&](int trips) {
    for (int trip = 0; trip < trips; ++trip) {
      // Even trips go to one minigame and odd ones to the other, so the four warming trips visit
      // each twice. Every trip ends in the hub, so both heap readings are taken in the same scene.
      for (const char* scene : {trip % 2 ? kPlinkoScene : kSuikaScene, kHubScene}) {
        SceneLoader::Instance->LoadScene(scene);
        timed.Run("wait 1.5");
      }
    }
    struct mallinfo2 heap = mallinfo2();
    // Counts bytes in use, in the arenas and in blocks mapped on their own, so freed memory that
    // the allocator keeps does not look like growth.
    return (heap.uordblks + heap.hblkhd) / 1024.0;
  };
  // Read in a statement of its own, so that the warming trips surely come before the measured
  // ones.
  double before = travel(kWarmingTrips);
  Report(fmt::format("growth of the heap over {} trips", kTrips), travel(kTrips) - before, "kB", kLevelKilobytes);
}

}  // namespace veyra::bench
