// The games that leave the hub's scene must come back to a hub that works as before, with their winnings.
#include "engine/audio.h"
#include "minigames/fruit_merge/suika_game_manager.h"
#include "minigames/plinko/plinko_game_manager.h"
#include "services/session/supabase_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

class RoundTripTest : public testing::Test {
 protected:
  // Goes in through the hub's own menu, as a player does, so leaving has a real hub to return to.
  void Enter(const std::string& button) {
    game.Run("tap OpenPlayModeSelectPanel\n tap " + button + "\n tap EnterMinigame\n wait 2");
  }
  // Waits for the amount to appear, then checks the save, the music and the session, and opens the
  // friends, public games and user panels to show that each still loads its data.
  void ExpectHubWith(int lumion) {
    game.Run("await " + std::to_string(lumion) + "\n wait 2");
    EXPECT_EQ(game.engine().sceneName(), "Gacha");
    EXPECT_EQ(game.SavedJson()["Lumion"].Int(), lumion);
    EXPECT_EQ(game.engine().audio().PlayingCount("backgroundTheme"), 1);
    EXPECT_EQ(game.engine().audio().PlayingCount("suikaTheme"), 0);
    EXPECT_EQ(game.engine().audio().PlayingCount("slotMachineTheme"), 0);
    EXPECT_TRUE(SupabaseManager::Instance->IsSingedIn());
    game.Run("tap OpenPanelBtn\n tap RequestListBtn\n await MOONCRAB\n tap CloseFriendCanvas");
    game.Run("tap OpenPlayModeSelectPanel\n tap OpenPublicGameButton\n await Pocket Change");
    game.Run("tap ClosePublicGamePanel\n tap ClosePlayPanel\n tap OpenUserPanel\n await player@example.com");
  }

  TestGame game{{.signedIn = true}};
};

TEST_F(RoundTripTest, FruitMerge) {
  Enter("suikaButton");
  EXPECT_EQ(game.engine().audio().PlayingCount("suikaTheme"), 1);
  const auto& fruitMerge = *SuikaGameManager::Instance;
  // Drops straight down until the box overflows. The bound of 1000 keeps the test finite if no
  // game over comes.
  for (int drop = 0; drop < 1000 && !fruitMerge.gameOver; ++drop) game.Run("key Space\n wait 1");
  // Read before leaving, since the scene and its manager go away.
  const int score = fruitMerge.currentScore;
  EXPECT_GT(score, 0);
  game.Run("tap Share\n await Come and play this game with me\n tap CloseShare");
  game.Run("tap ExitSuikaGame\n wait 1");
  ExpectHubWith(10000 + score);
}

TEST_F(RoundTripTest, Plinko) {
  Enter("plinkoButton");
  EXPECT_EQ(game.engine().audio().Volume("slotMachineTheme"), 1);
  game.Run("tap StartGame\n tap DropTheBall\n await The basket pays");
  // The text awaited above means the ball has landed; value() would throw if there were no result.
  const int winnings = PlinkoGameManager::Instance->winnings.value();
  game.Run("tap PauseGame\n tap ExitPlinkoGame\n wait 1");
  // 10000 less the bet of 100, plus what the basket paid.
  ExpectHubWith(9900 + winnings);
}

}  // namespace
}  // namespace veyra
