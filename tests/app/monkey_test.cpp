// The monkey is let in at the door of every feature, and must find the way back to the hub from wherever it ends up.
#include <fmt/core.h>

#include <set>

#include "app/ordeal.h"
#include "app/request_table.h"
#include "drive/driver.h"
#include "services/session/supabase_manager.h"

namespace veyra {
namespace {

const std::vector<std::string> kDoors[] = {
    {},
    {"OpenCharactersPanel"},
    {"OpenCharactersPanel", "PremiumChatBtn"},
    {"OpenShop"},
    {"OpenUserPanel"},
    {"OpenPanelBtn"},
    {"OpenMapCanvas"},
    {"OpenPlayModeSelectPanel"},
    {"OpenPlayModeSelectPanel", "suikaButton", "EnterMinigame"},
    {"OpenPlayModeSelectPanel", "plinkoButton", "EnterMinigame"},
    {"OpenPlayModeSelectPanel", "slotMachineButton", "EnterMinigame"},
    {"OpenPlayModeSelectPanel", "vezazov10Button", "EnterMinigame"},
};

/// Every shape of canvas, in few pixels, since the monkey likes to take screenshots.
constexpr std::pair<int, int> kSizes[] = {{400, 225}, {488, 225}, {400, 300}, {400, 225}, {400, 225}};

struct Length {
  int seeds;
  int actions;
  int actionsPerVisit;
};

Length ThisLength() { return IsLongForm() ? Length{20, 10'000, 100} : Length{2, 360, 30}; }

/// A door may be shut to this player, or have something in front of it; the monkey then starts there.
void GoAsFarAsItLeads(TestGame& game, const std::vector<std::string>& taps) {
  for (const std::string& name : taps) {
    const auto control = Sight(game.engine()).Find(name, true);
    if (!control) return;
    game.driver().Tap(control->point);
    WaitCoarsely(game, 1.5f);
  }
}

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, BreaksNothingAndFindsTheWayBack) {
  const int seed = GetParam();
  const bool signedIn = seed % 2 == 0;
  // Every third player is a new one, whose wallets run dry.
  TestGame game({.signedIn = signedIn,
                 .save = seed % 3 ? RichSave().Dump() : "",
                 .seed = std::uint64_t(seed),
                 .width = kSizes[seed % std::size(kSizes)].first,
                 .height = kSizes[seed % std::size(kSizes)].second});
  Driver monkey(game.game(), seed);
  std::set<std::string> scenes;
  const Length length = ThisLength();
  for (int visit = 0; visit < length.actions / length.actionsPerVisit; ++visit) {
    const auto& door = kDoors[visit % std::size(kDoors)];
    SCOPED_TRACE(fmt::format("visit {}", visit));
    if (SupabaseManager::Instance->IsSingedIn() != signedIn) signedIn ? game.SignIn() : game.SignOut();
    ReturnToHub(game);
    GoAsFarAsItLeads(game, door);
    for (int action = 0; action < length.actionsPerVisit; ++action) {
      monkey.Monkey(1);
      CheckAmounts();
      scenes.insert(game.engine().sceneName());
    }
    ReturnToHub(game);
  }
  CheckRequestsAreInTheTable(game);
  EXPECT_EQ(scenes.size(), 3u);
  fmt::print("{} actions on {} kinds of control, {} requests, {:.0f} s of game time\n", length.actions,
             monkey.curiosity().kindsTried(), game.server().Count(), GameTime().unscaledNow);

  game.Restart();
  EXPECT_EQ(game.Logged("Error occured when reading"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, ThisLength().seeds + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace veyra
