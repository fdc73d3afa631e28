/*
 * Covers the plinko game from its payout arithmetic to whole plays: a bet is taken, the ball is
 * aimed and dropped, and a basket pays. Tests either go through the buttons or set the bet and the
 * ball's place directly, to choose where it lands. Money is checked against a wallet of 1000 where
 * one unit of the bet field costs 100 Lumion. A bet must be settled just once, whichever way the
 * play ends.
 */
#include "minigames/fruit_merge/suika_game_manager.h"
#include "minigames/plinko/plinko_game_manager.h"
#include "minigames/plinko/plinko_panels.h"
#include "minigames/plinko/plinko_rules.h"
#include "shell/hub/scene_loader.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(PlinkoRules, MultipliersRoundToHundredthsAndPayoutsSaturate) {
  EXPECT_EQ(Payout(ToHundredths(1.5f), 500), 750);
  EXPECT_EQ(Payout(ToHundredths(0.35f), 500), 175);
  // Twice two billion does not fit an int, so the payout stops at the largest one.
  EXPECT_EQ(Payout(ToHundredths(2), 2'000'000'000), INT32_MAX);
  // Halves go to the even neighbour: 100.5 becomes 100, while 101.5 becomes 102.
  EXPECT_EQ(ToHundredths(1.005f), 100);
  EXPECT_EQ(ToHundredths(1.015f), 102);
}

class PlinkoTest : public testing::Test {
 protected:
  PlinkoTest() { Enter(kPlinkoScene); }

  void Enter(const char* scene) {
    SceneLoader::Instance->LoadScene(scene);
    game.Wait(1.5f);
  }
  PlinkoGameManager& manager() { return *PlinkoGameManager::Instance; }
  int lumion() { return MoneyManager::Instance->lumion.amount; }
  // Types a bet and starts the play without the button, so refused bets can be tried even when the
  // button would not allow them.
  void Bet(const std::string& text) {
    manager()._betAmountTMP->SetText(text);
    manager().StartGame();
  }
  // Moves the ball before letting it go, so a test can choose the basket or the peg beneath it.
  void DropAt(Vec2 place) {
    manager()._ball->node().SetPosition(place);
    manager()._ball->DropTheBall();
  }

  TestGame game{{.save = R"({"Lumion": 1000})"}};
};

TEST_F(PlinkoTest, BadBetsAndBetsDuringAPlayTakeNothing) {
  // 11 costs 1100, more than the wallet holds. Times 100, 42949673 would wrap in 32 bits to an
  // affordable 4 and 21474837 would turn negative, so the limit has to be checked before
  // multiplying.
  for (const char* text : {"", "-", "-5", "1.5", "11", "42949673", "21474837", "99999999999999"}) {
    Bet(text);
    EXPECT_EQ(lumion(), 1000) << text;
    EXPECT_FALSE(manager()._ball->_started) << text;
  }
  // Without a bet there is no play, and the ball must not fall.
  manager()._ball->DropTheBall();
  EXPECT_FALSE(manager()._ball->dropped);

  Bet("2");
  Bet("3");
  game.Run("tap DropTheBall");
  Bet("4");
  // Just the bet of 2 is taken. The 3 comes while the ball is aimed and the 4 while it falls, and
  // both are refused.
  EXPECT_EQ(lumion(), 800);
  EXPECT_EQ(manager()._betAmount, 200);
}

TEST_F(PlinkoTest, TheBetButtonIsGreyedForABetThatWouldBeRefused) {
  const auto usable = [&](const std::string& text) {
    manager()._betAmountTMP->SetText(text);
    // The button follows the text on the next frame.
    game.Frames();
    return game.Find<PlinkoControls>().betButton->interactable();
  };
  // 10 costs exactly the whole wallet and is still allowed.
  EXPECT_TRUE(usable("10"));
  EXPECT_FALSE(usable("11")) << "more than the wallet holds";
  EXPECT_FALSE(usable(""));
  EXPECT_FALSE(usable("1.5"));
  EXPECT_TRUE(usable("1"));
  game.Run("tap StartGame");
  EXPECT_FALSE(game.Find<PlinkoControls>().betButton->interactable()) << "while the ball is in play";
}

TEST_F(PlinkoTest, TheSameBasketPaysEachDropOnce) {
  // No sideways scatter, so both drops end in the basket below the middle.
  manager()._ball->scatter = 0;
  for (const int expected : {1300, 1600}) {
    Bet("4");
    DropAt({0, -3.6f});
    game.WaitUntil([&] { return !manager()._ball->_started; });
    // The bet of 400 returns 700, a gain of 300 each time: 1000, 1300, 1600.
    EXPECT_EQ(lumion(), expected);
    EXPECT_GT(manager()._ball->node().position().y, 3);
  }
  Bet("1");
  game.Wait(5);
  // A new bet must wait for its drop, however long that takes, and not be paid by the last
  // landing.
  EXPECT_TRUE(manager()._ball->aiming());
}

TEST_F(PlinkoTest, TheBallFollowsThePointerBetweenTheBorders) {
  const BallScript& ball = *manager()._ball;
  game.Run("tap StartGame\n wait 0.1");
  // The start button lies to the right of the board, so the pointer's tap takes the ball to its
  // right limit, 0.36 short of the border.
  EXPECT_NEAR(ball.node().position().x, ball.border2->WorldPosition().x - 0.36f, 1e-3);
  game.Run("tap DropTheBall");
  EXPECT_TRUE(ball.dropped);
  EXPECT_NEAR(ball.node().position().x, 0, 0.2f);

  game.Run("tap PauseGame");
  const Vec2 paused = ball.node().position();
  game.Wait(1);
  EXPECT_EQ(ball.node().position(), paused);
}

TEST_F(PlinkoTest, LeavingOrQuittingBeforeTheDropReturnsTheBet) {
  Bet("3");
  game.Run("tap PauseGame\n tap ExitPlinkoGame\n wait 2");
  // The ball was never dropped, so the 300 come back in full.
  EXPECT_EQ(lumion(), 1000);
  EXPECT_FALSE(PlinkoGameManager::Instance);

  Enter(kPlinkoScene);
  Bet("5");
  EXPECT_EQ(lumion(), 500);
  game.Quit();
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 1000);
}

TEST_F(PlinkoTest, LeavingOrQuittingWhileTheBallFallsPaysItsBasketOnce) {
  const auto dropForDouble = [&] {
    manager()._highestRate = 2;
    // With no step between the baskets they all pay double, so the result does not depend on where
    // the ball lands. SetWidthBoard lays the board out again and puts the new rates on it.
    manager()._rateIncrase = 0;
    manager().SetWidthBoard(manager()._width);
    game.Run("tap StartGame\n tap DropTheBall\n wait 0.2");
    // The ball must still be falling, or the exit would have nothing left to settle.
    ASSERT_FALSE(manager().winnings);
  };
  dropForDouble();
  game.Run("tap PauseGame\n tap ExitPlinkoGame\n wait 2");
  EXPECT_EQ(lumion(), 1100);

  Enter(kPlinkoScene);
  // The scene was loaded anew, so the rates have to be set again.
  dropForDouble();
  game.Quit();
  // A bet of 100 that pays 200 adds 100 per play: 1000, 1100, 1200.
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 1200);
}

TEST_F(PlinkoTest, TheBoardIsLaidOutAnewForAnySize) {
  manager()._highestRate = 2;
  manager().SetWidthBoard(4);
  std::string labels;
  for (auto* basket : manager()._basketHolder->GetAllInChildren<BasketScript>()) {
    // Baskets beyond the current width may stay in the holder inactive, so they are passed over.
    if (basket->active()) labels += basket->_textScore->text() + " ";
  }
  EXPECT_EQ(labels, "1.5X 2X 1.5X 1X ");

  manager().SetWidthBoard(5);
  manager().SetHeightBoard(3.9f);
  EXPECT_FLOAT_EQ(manager()._borderRight->position().x, 7.725f);
  EXPECT_FLOAT_EQ(manager()._basketHolder->child(3).position().x, -3.9f);
  const auto pegs = manager()._pegHolder->children();
  EXPECT_EQ(std::ranges::count_if(pegs, &Node::shown), 14);
  EXPECT_LT((pegs[5]->position() - Vec2(-1.2375f, -3.475f)).Length(), 1e-4);
}

TEST_F(PlinkoTest, PegsOnTheBordersCloseOnlyTheBoardsShortRowsAndShowWhole) {
  const Slider& rows = *game.Find<PlinkoControls>().rowsSlider;
  for (int height = static_cast<int>(rows.minValue()); height <= rows.maxValue(); ++height) {
    manager().SetHeightBoard(height);
    game.Frames();
    float topRow = -1000;
    for (const Node* peg : manager()._pegHolder->children()) {
      if (peg->shown()) topRow = std::max(topRow, peg->WorldPosition().y);
    }
    int closed = 0;
    for (const Node* border : {&*manager()._borderLeft, &*manager()._borderRight}) {
      const Rect post = border->Find("Post")->CanvasBounds();
      for (const Node* peg : border->children()) {
        if (peg->name != "Bumper" || !peg->shown()) continue;
        ++closed;
        EXPECT_LT(peg->WorldPosition().y, topRow + 1e-3f) << height << " rows";
        EXPECT_FALSE(peg->Find("Bead")->CanvasBounds().Overlaps(post)) << height << " rows";
      }
    }
    // Every second row is short and gets a peg on either border, and the top row gets none: 7 rows
    // give 2 * 3 = 6.
    EXPECT_EQ(closed, 2 * (height / 2)) << height << " rows";
  }
}

TEST_F(PlinkoTest, EveryBallLandsAndPaysSomewhatLessThanTheBetFromAnySpot) {
  constexpr int kDrops = 500;
  // Twenty seconds of play, counted in physics steps; a ball still falling after that is taken to
  // be stuck.
  constexpr int kMostSteps = 20 / Time::kPhysicsStep;
  auto& physics = game.Find<PhysicsWorld>();
  // Two heights, three spots and 500 drops at 100 each cost 300,000 at most, so the wallet cannot
  // run dry.
  MoneyManager::Instance->lumion.amount = 1'000'000;
  const Slider& rows = *game.Find<PlinkoControls>().rowsSlider;
  for (const float height : {rows.minValue(), rows.maxValue()}) {
    manager().SetHeightBoard(height);
    // Straight over a peg, over a gap, and at the limit.
    for (const float x : {0.0f, -0.575f, 3.665f}) {
      const int before = lumion();
      for (int drop = 0; drop < kDrops; ++drop) {
        Bet("1");
        DropAt({x, manager()._ball->node().position().y});
        // Steps the physics directly, without drawing frames, which keeps 3000 drops quick.
        for (int step = 0; step < kMostSteps && !manager().winnings; ++step) physics.OnPhysicsStep();
        ASSERT_TRUE(manager().winnings) << "stuck after a drop at " << x;
        manager().RestartGame();
        game.Frames();
      }
      // The share of the stakes that came back: a loss of 5000 on 50,000 staked gives 0.9.
      const float paidBack = 1 + (lumion() - before) / (100.0f * kDrops);
      EXPECT_GT(paidBack, 0.75f) << height << " rows, at " << x;
      EXPECT_LT(paidBack, 1) << height << " rows, at " << x;
    }
  }
}

TEST_F(PlinkoTest, TimeStandsStillWhileMoreLumionIsOffered) {
  game.Run("tap OpenShop");
  EXPECT_EQ(GameTime().scale, 0);
  game.Run("tap CloseWatchAdsPanel");
  game.Wait(0.5f);
  EXPECT_EQ(GameTime().scale, 1);
}

TEST_F(PlinkoTest, TheResultPanelShowsAFruitGameAndTheShareBonus) {
  Enter(kSuikaScene);
  SuikaGameManager::Instance->IncreaseScore(10);
  auto& panel =
      game.engine().scene().Spawn("Result", BuildPlinkoGameoverPanel).Fill().child(0).Require<PlinkoGameoverPanel>();
  panel.Show();
  game.Wait(3.1f);
  // The 10 points count threefold in the fruit game, so the panel has to show 30.
  EXPECT_TRUE(game.Shows("Score   30"));
  EXPECT_TRUE(game.Shows("10000"));
}

}  // namespace
}  // namespace veyra
