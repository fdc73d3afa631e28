/*
 * Follows a farming from the map's field through payment, combat and drops to the reward panel and
 * the save, along with the map's converter, fade and tutorial. Catch items are taken at the start
 * and drops are credited at the end, so the tests read the counts at both moments. Several steps
 * rest on timing: a wait stops the game in the middle of a routine, and the test then checks that
 * cutting it off leaves nothing behind.
 */
#include "expedition_test.h"

namespace veyra {
namespace {

std::vector<std::string> RewardRows() {
  std::vector<std::string> rows;
  for (const Node* row : Map().RewardContentPanel->children()) rows.push_back(row->name);
  return rows;
}

TEST(Farming, APaidFarmingPlaysItsThrowsAndEndsInSavedDropsOfTheChosenEcho) {
  ExpeditionGame game;
  Map().tuning.NumberOfAppearChance = 40;
  // Slot index 2 with the others empty: the stage closes the gaps, so Blubbet stands in the first
  // place and the second is hidden.
  Equip("Blubbet", 2, 2);
  LiveGameData().AddCatchItem(10);
  game.Run("tap TeacupCove\n tap FarmTwinklet\n tap FarmingButton\n wait 2");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 5);
  EXPECT_EQ(Map().CombatPanel->EchoTeam[0]->sprite, EchoNamed("Blubbet").EchoSprite);
  EXPECT_FALSE(Map().CombatPanel->EchoTeam[1]->node().shown());
  // Two seconds in, the price of five is paid but no drop has been credited, so Blubbet is still
  // the one copy.
  EXPECT_EQ(CopyCount(), 1);
  const auto tunes = [&] {
    return std::pair(game.engine().audio().PlayingCount("backgroundTheme"),
                     game.engine().audio().PlayingCount("combatTheme"));
  };
  EXPECT_EQ(tunes(), std::pair(0, 1));

  game.Run("await Collect");
  EXPECT_EQ(tunes(), std::pair(1, 0));
  EXPECT_NEAR(Map().CombatPanel->enemyVigour->fillAmount, 0, 0.01f);
  EXPECT_EQ(game.Logged("throw rock"), 4);
  EXPECT_EQ(game.Logged("play animation v2"), 4);
  EXPECT_EQ(RewardRows().at(0), "Twinklet");
  EXPECT_EQ(RewardRows().at(1), "Lumion");
  // Blubbet holds index 0 since it was owned first, so the echo just farmed is the second entry.
  EXPECT_EQ(game.SavedJson()["echoList"].At(1)["name"].String(), "Twinklet");
  EXPECT_GT(game.SavedJson()["Lumion"].Int(), GameData().Lumion);

  // The replay takes the last five, and so is not offered again.
  game.Run("tap ReplayBtn\n wait 2\n await Collect");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 0);
  EXPECT_FALSE(Map().ReplayBtn->node().shown());
}

TEST(Farming, CancellingForgoesTheDropsAndLeavesTheStageReadyForTheNextCombat) {
  ExpeditionGame game;
  Map().tuning.NumberOfAppearChance = 40;
  Equip("Otterlo", 2, 0);
  LiveGameData().AddCatchItem(4);
  // Noted before the fight, because the throws move the echo and a cancelled one has to be put
  // back here.
  const Vec2 home = Map().CombatPanel->EchoTeam[0]->node().position();
  game.Run("tap TeacupCove\n tap FarmingButton");
  // Waits for the second throw to begin, so that the cancelling falls into a running animation.
  game.WaitUntil([&] { return game.Logged("play animation v2") == 2; });
  game.Run("tap CancelCombatBtn\n wait 5\n expect Teacup Cove");
  // The two catch items paid are not given back, and the two left pay for the next fight.
  EXPECT_EQ(LiveGameData().GetCatchItem(), 2);
  EXPECT_EQ(CopyCount(), 1);
  EXPECT_FALSE(Map().HushveilFieldRewardPanel->shown());
  EXPECT_EQ(Map().CombatPanel->EchoTeam[0]->node().position(), home);

  // The next fight runs without a team, so the place Otterlo held must be hidden and not show the
  // last picture.
  LiveGameData().RemoveEchoFromTeam(0);
  game.Run("tap FarmingButton\n wait 2.5");
  EXPECT_FALSE(Map().CombatPanel->EchoTeam[0]->node().shown());
  EXPECT_NEAR(Map().CombatPanel->EnemyEchoSprite->position().x, 7.5f, 0.01f);
  game.Run("await Collect");
}

TEST(Combat, EveryHitReactionLeavesTheEchoAsItStood) {
  ExpeditionGame game;
  CombatPanel& combat = *Map().CombatPanel;
  combat.SetShown(true);
  const Node& echo = combat.EnemyEchoSprite->Show();
  // The pose at rest. Each reaction must leave it within a quarter of a second and be back in it
  // soon after, or the errors would add up over the four.
  const Vec2 place = echo.position();
  for (int reaction = 1; reaction <= 4; ++reaction) {
    combat.StartRoutine(combat.PlayEchoAnimation(reaction, 0.1f));
    game.Wait(0.25f);
    EXPECT_TRUE(echo.position() != place || echo.rotation() != 0 || echo.scale().x != 1) << reaction;
    game.Wait(0.3f);
    EXPECT_NEAR(echo.position().x, place.x, 0.001f) << reaction;
    EXPECT_NEAR(echo.rotation(), 0, 0.001f) << reaction;
    EXPECT_NEAR(echo.scale().x, 1, 0.001f) << reaction;
  }
}

TEST(Combat, AClipCanCallForAHitABubbleOrAnotherClip) {
  ExpeditionGame game;
  CombatPanel& combat = *Map().CombatPanel;
  combat.SetShown(true);
  combat.SetupCombatPanel({}, {});
  auto& handler = game.Find<AnimationHandler>();
  handler.PlayRandomEmotion();
  // One bubble, picked at random, so the test counts those shown and does not ask which.
  EXPECT_EQ(std::ranges::count_if(combat.EchoEmotion, [](const auto& bubble) { return bubble->shown(); }), 1);
  handler.PlayEchoHit();
  combat.StartRoutine(combat.PlayAnimation(kRockClip, combat.RockAnimator, 0.5f));
  game.Wait(0.3f);
  EXPECT_EQ(game.Logged("play animation: "), 1);
  game.Wait(0.3f);
  EXPECT_EQ(game.Logged("play animation: RockMove"), 1);
}

TEST(Farming, ALockedFieldIsGreyAndTakesNothingUntilItsLevelIsReached) {
  ExpeditionGame game;
  LiveGameData().AddCatchItem(10);
  LiveGameData().Prismalt = 1;
  const Node& island = *Map().HushveilFields[1]->node().parent();
  EXPECT_TRUE(island.greyed);
  game.Run("tap DriftwoodDunes\n expect Level Require: 2\n tap FarmingButton\n tap SkipFarmingButton");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 10);
  EXPECT_EQ(LiveGameData().Prismalt, 1);
  // The panel is hidden while its animation still runs. Hiding has to clear the flag itself, as
  // the routine does not reach its end.
  EXPECT_TRUE(Map().InfoPanel->IsAnimating);
  Map().InfoPanel->SetShown(false);
  EXPECT_FALSE(Map().InfoPanel->IsAnimating);

  Map().AddExp(40);
  Map().AddExp(40);
  game.Run("await Level up!");
  // With no chance of a drop the reward is empty, which brings the notice in place of rows.
  Map().tuning.NumberOfAppearChance = 0;
  game.Run("tap DriftwoodDunes\n tap SkipFarmingButton\n await The tide brought nothing\n wait 2");
  EXPECT_FALSE(island.greyed);
  EXPECT_FALSE(Map().LevelUpPanel->shown());
  // Skipping is paid with the one Prismalt and leaves the ten catch items alone. The next skip
  // finds none and must not open the reward panel.
  EXPECT_EQ(LiveGameData().GetCatchItem(), 10);
  EXPECT_EQ(LiveGameData().Prismalt, 0);
  game.Run("tap CloseRewardPanel\n tap SkipFarmingButton");
  EXPECT_FALSE(Map().HushveilFieldRewardPanel->shown());
}

TEST(Farming, SkipIsGreyedWithoutAGemYetATapStillPointsAtTheGemCounter) {
  ExpeditionGame game;
  game.Run("tap TeacupCove");
  const Node& skip = Map().InfoPanel->SkipFarmingButton->node();
  EXPECT_TRUE(skip.greyed);
  // Grey is only the look here: the button still takes the tap and answers by scaling the gem
  // counter.
  game.Run("tap SkipFarmingButton\n wait 0.1");
  EXPECT_NE(Map().PrismaltTMP->node().scale().x, 1);
  EXPECT_FALSE(Map().HushveilFieldRewardPanel->shown());
  LiveGameData().Prismalt = 1;
  // The button follows the gem count as frames pass, so some must run before it is read.
  game.Frames();
  EXPECT_FALSE(skip.greyed);
}

TEST(Farming, TooFewCatchersOpenTheConverterWhichNeverOverdraws) {
  ExpeditionGame game;
  Map().Counter = 0;
  // Two catchers take 32 of the 47, which is 16 each and leaves 15. A third would need 48, so two
  // is the most and the button for more is off.
  LiveGameData().Kelvane = 47;
  game.Run("tap TeacupCove\n tap FarmingButton\n wait 0.1");
  const auto usable = [&](const char* step) {
    return game.engine().scene().Find(step)->Require<Button>().interactable();
  };
  EXPECT_FALSE(usable("MoreCatchers")) << "it opens at the most";
  EXPECT_TRUE(usable("FewerCatchers"));
  game.Run("tap Convert");
  EXPECT_EQ(game.Logged("Not enough catcher plates"), 1);
  EXPECT_EQ(LiveGameData().GetCatchItem(), 2);
  game.Run("await 15/240");
}

TEST(Farming, TheRewardPanelListsEchoesBeforeCurrenciesAndPaysOnce) {
  ExpeditionGame game;
  const int lumion = MoneyManager::Instance->lumion.amount;
  // The order is mixed on purpose. Echoes come out by falling stars, 5, 3, 2, then the currencies,
  // while Gone has no definition and gets no row.
  Map().HandleRewardUI({{"Prismalt", 1}, {"Otterlo", 3}, {"Lumion", 20}, {"Gone", 4}, {"Blubbet", 2}, {"Urchip", 5}});
  EXPECT_EQ(RewardRows(), (std::vector<std::string>{"Urchip", "Otterlo", "Blubbet", "Lumion", "Prismalt"}));
  EXPECT_TRUE(Map().ScrollBar->shown());
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, lumion + 20);
  EXPECT_EQ(LiveGameData().Prismalt, 1);

  // With the four-star Pearlnap in the team, 30 Lumion come out as 60.
  Equip("Pearlnap", 4, 0);
  Map().tuning.RewardSO = {{FieldReward::Lumion, {}, 100}};
  RewardDrop table;
  Map().HandleExtraReward(30, table);
  EXPECT_EQ(table.Get("Lumion"), 60);
}

TEST(Map, ItOpensOnTheFarthestOpenFieldAndScrollsAfterATutorialThatWasClosedAtOnce) {
  TestOptions options = QuietExpedition();
  options.save = R"({"currentDataBankLevel": 14})";
  // Built on TestGame, since ExpeditionGame would wait longer on the map. This save does not rule
  // out a new game, so the tutorial opens by itself and is closed just after it appears.
  TestGame game(options);
  game.Run("wait 0.5\n tap OpenMapCanvas\n wait 0.7");
  Map().TutorialPanel->CloseTutorial();
  game.Wait(1);
  EXPECT_TRUE(Map().mobileInput->enabled());
  // The field needs exactly level 14, and the tap finds it without scrolling because the map
  // opened on it.
  game.Run("tap SunkenGalleon\n expect Level Require: 14");
}

TEST(FadePanel, ANotificationShowsOnBlackAndGivesTheScreenBack) {
  ExpeditionGame game;
  LoadingPanelManager& fade = *Map().LoadingPanel;
  fade.StartRoutine(fade.ShowNotification("High tide", 1));
  game.Run("wait 1.5\n expect High tide");
  EXPECT_GT(fade.panelImage->alpha(), 0.9f);
  game.Run("tap TeacupCove");
  EXPECT_FALSE(fade.loadingPanel->shown());
}

TEST(Tutorial, ItOpensOnceByItselfWrapsAroundAndGivesTheScrollingBack) {
  TestOptions options = QuietExpedition();
  // An empty save makes this a new game, for which the tutorial opens unasked and holds the
  // scrolling.
  options.save.clear();
  ExpeditionGame game(options);
  EXPECT_FALSE(Map().mobileInput->enabled());
  // Back from page 1 leads to 5, and two steps on from there lead over 1 to 2.
  game.Run("expect 1 / 5\n tap PreviousButton\n expect 5 / 5\n tap NextButton\n tap NextButton\n expect 2 / 5");
  game.Run("tap ExitBtn\n drag TeacupCove -100 0\n wait 1");
  EXPECT_GT(Map().mobileInput->offset().x, 50);
  // The tutorial was left on page 2, but opening it again begins at page 1.
  game.Run("tap openTutorailBtn\n await 1 / 5");
  game.Restart();
  game.OpenMap();
  EXPECT_FALSE(Map().TutorialPanel->node().shown());
}

}  // namespace
}  // namespace veyra
