/*
 * Checks the booth game at three levels: the bare rules for counter and draw, the encoding of a
 * claim, and whole plays in a running game. Offline plays cost Lumion and pay a trinket, while
 * published ones belong to a session of the service. Because one booth object serves both, several
 * tests switch between them and make sure that price, prize and counter stay with the right play.
 */
#include "minigames/picker/minigame_selector.h"
#include "minigames/vezazov10/vezazov10_rules.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/wallet/money_manager.h"
#include "user_games_test.h"

namespace veyra {
namespace {

// Runs ten seconds of frames from each possible start. A step that jumped over the goal would make
// the game impossible to win from some starts. The goal has to show in more than 30 of the 600
// frames, but in fewer than 150.
TEST(Vezazov10Rules, TheGoalComesRoundFromEveryCounterAtSixtyFramesASecond) {
  const int goal = CatalogueValue::Open("vezazov10.json")["goal"].Int();
  for (int start = 0; start <= goal; ++start) {
    int hits = 0;
    for (int frame = 0, counter = start; frame < 600; ++frame) {
      counter = NextCounter(counter, goal, 1.0f / 60);
      hits += counter == goal;
    }
    EXPECT_GT(hits, 30) << start;
    EXPECT_LT(hits, 150) << start;
  }
  EXPECT_EQ(NextCounter(4, 10, 0.25f), 6);
  EXPECT_EQ(NextCounter(4, 10, 0), 4);
}

// Weights are relative and need not sum to 1: 0.1 against 0.3 gives the first a quarter of the
// draws. With 4000 draws the spread is below 0.008, so a margin of 0.03 is wide enough, and the
// fixed seed makes the result repeatable.
TEST(Vezazov10Rules, RewardsAreDrawnByTheirWeightsOrEvenlyWithoutAny) {
  Random random(1);
  const auto shareOfFirst = [&](float first, float second) {
    const std::vector<RewardData> rewards{{"a", 1, first}, {"b", 1, second}};
    int wins = 0;
    // Compares addresses, as the draw returns a pointer into the list it was given.
    for (int draw = 0; draw < 4000; ++draw) wins += GetRandomReward(rewards, random) == &rewards[0];
    return wins / 4000.0;
  };
  EXPECT_NEAR(shareOfFirst(0.1f, 0.3f), 0.25, 0.03);
  EXPECT_NEAR(shareOfFirst(0, 0), 0.5, 0.03);
  EXPECT_EQ(GetRandomReward({}, random), nullptr);
}

TEST(RewardClaim, IsWrittenEncipheredAndEncodedAsTheServiceReadsIt) {
  EXPECT_EQ(ConvertRewardsToJsonString({{"items_70", 2}}), R"([{"item_id":"items_70","amount":2}])");
  // Letters and digits form one ring, A-Z, a-z, 0-9, and the key letter B shifts by one: Z becomes
  // a, z becomes 0, and 9 wraps to A. The brace is outside the ring and stays.
  EXPECT_EQ(CipherEncrypt("Zz9{", "B"), "a0A{");
  // A key character outside the ring shifts by nothing but still uses up its turn, as does the
  // colon in the text. The last two letters therefore meet B and the dash again.
  EXPECT_EQ(CipherEncrypt("aa:aa", "B-C"), "ba:ba");
  // Key positions count UTF-16 units. The emoji takes two, so the letter after it is at index 4
  // and meets B, not A.
  EXPECT_EQ(CipherEncrypt("éa😀aa", "ABC"), "éb😀bc");
  // Escapes are UTF-16 units in hex, not UTF-8 bytes: the euro sign becomes %20AC and the emoji a
  // surrogate pair. Colon and comma stay as they are.
  EXPECT_EQ(CustomEncodeUri(R"([{"a":1,"b-_.~"}] €😀)"), "%5B%7B%22a%22:1,%22b-_.~%22%7D%5D%20%20AC%D83D%DE00");
}

class Vezazov10Test : public UserGamesTest {
 protected:
  void OpenOffline() { game.Run("tap vezazov10Button\n tap EnterMinigame\n wait 0.5"); }
  void OpenPublished(std::vector<RewardData> rewards) {
    MinigameSelector::instance->EnterMinigameFromPublicGame("vezazov10", {{}, std::move(rewards), "s 1", "A/B", 77});
    game.Wait(0.5f);
  }
  static int lumion() { return MoneyManager::Instance->lumion.amount; }
  static int trinkets() {
    int count = 0;
    for (const char* id : {"Banana", "Flower", "Trash"}) {
      if (const ObtainedItem* item = LiveGameData().GetObtainedItem(id)) count += item->quantity;
    }
    return count;
  }
};

TEST_F(Vezazov10Test, OnePaidPlayPaysOnePrize) {
  OpenOffline();
  EXPECT_EQ(game.Events("minigame_enter").at(0).contentId, "vezazov10");
  const int wallet = lumion(), owned = trinkets();
  // Started without a tier, so the stop on the goal that follows must neither charge nor pay.
  booth().StartGame();
  booth().counter = booth().goal;
  booth().StopGame();
  EXPECT_EQ(lumion(), wallet) << "no tier was chosen";
  EXPECT_EQ(trinkets(), owned) << "nothing was paid";

  // The tap on tier 0 comes after the start and must not change the prize being played for.
  game.Run("tap LightUpTier2\n tap startButton\n tap LightUpTier0");
  EXPECT_EQ(booth().tierPrize, 2);
  game.WaitUntil([] { return booth().counter == booth().goal; }, 1);
  EXPECT_EQ(booth().textes[1]->text() + booth().textes[2]->text(), std::to_string(booth().goal));
  booth().StopGame();
  // With the result on show, another stop or start must do nothing: one prize and one price in
  // total.
  booth().StopGame();
  booth().StartGame();
  EXPECT_EQ(trinkets(), owned + 1);
  EXPECT_EQ(lumion(), wallet - booth().offlinePrice);

  game.Run("tap gachaContinueButton\n tap startButton");
  // Waits until the counter is off the goal, so this stop is a sure miss: it costs a second price
  // and wins nothing.
  game.WaitUntil([] { return booth().counter != booth().goal; }, 1);
  booth().StopGame();
  EXPECT_EQ(trinkets(), owned + 1);
  EXPECT_EQ(lumion(), wallet - 2 * booth().offlinePrice);

  MoneyManager::Instance->lumion.amount = booth().offlinePrice - 1;
  game.Run("tap startButton\n expect You need more Lumion");
  EXPECT_FALSE(booth().started);
}

TEST_F(Vezazov10Test, APaidPlayGoesOnAtTheNextOfflineOpeningWhateverCameBetween) {
  const int wallet = lumion(), owned = trinkets();
  OpenOffline();
  game.Run("tap LightUpTier0\n tap startButton\n tap LeaveVezazov10\n wait 0.5");
  OpenPublished({{"items_70", 30, 1}});
  const int published = booth().counter;
  game.Run("expect start\n tap startButton\n wait 0.5");
  EXPECT_EQ(booth().counter, published) << "the offline counter stands still beside a published game";
  game.Run("tap LeaveVezazov10\n wait 0.5");
  // Both ids are escaped, the slash in "A/B" as well as the space in "s 1".
  EXPECT_EQ(game.server().Last(kLeavePath).target, "/v1/content/leave/A%2FB/s%201");

  OpenOffline();
  // The play that was left is still running, so there is no start button and no second charge.
  EXPECT_TRUE(booth().started);
  EXPECT_FALSE(booth()._startButton->node().shown());
  game.WaitUntil([] { return booth().counter == booth().goal; }, 1);
  booth().StopButton->onClick.Invoke();
  EXPECT_EQ(trinkets(), owned + 1);
  EXPECT_EQ(lumion(), wallet - booth().offlinePrice) << "one play, paid once";

  // Left while the result shows: the restart still follows, and the next Start is a new play.
  game.Run("tap gachaContinueButton\n tap LeaveVezazov10\n wait 0.5");
  OpenOffline();
  EXPECT_FALSE(booth().StopButton->interactable());
  game.Run("wait 2\n tap startButton");
  EXPECT_EQ(lumion(), wallet - 2 * booth().offlinePrice);
  // The one report comes from the published game; leaving an offline play sends nothing.
  EXPECT_EQ(game.server().Count(kLeavePath), 1);
}

TEST_F(Vezazov10Test, StartComesBackThoughTheLoginGateCameBetween) {
  OpenOffline();
  game.Run("tap LightUpTier0\n tap startButton");
  game.WaitUntil([] { return booth().counter != booth().goal; }, 1);
  booth().StopGame();
  game.SignOut();
  // This tap is the check itself: it needs the start button to be back after the sign-out.
  game.Run("tap startButton");
}

TEST_F(Vezazov10Test, OddRewardListsClaimNothingAndDoNotCrash) {
  // Each number is how many reward slots show: even a reward without an id takes one, and five
  // rewards fill only three.
  const std::pair<std::vector<RewardData>, int> cases[] = {
      {{}, 0}, {{{"", 1, 1}}, 1}, {std::vector<RewardData>(5, {"no such pack", 1, 1}), 3}};
  for (const auto& [rewards, slots] : cases) {
    OpenPublished(rewards);
    EXPECT_EQ(std::ranges::count_if(booth().rewardHolders, [](auto& slot) { return slot.RewardSlot->shown(); }), slots);
    game.Run("tap startButton\n tap StopButton\n await 77\n tap LeaveVezazov10\n wait 0.5");
  }
  EXPECT_EQ(game.server().Count(kClaimPath), 0);
}

TEST_F(Vezazov10Test, SkinsPassOverAnUnknownObjectAndStopAtAnUnknownSkin) {
  // A copy taken before the skins are applied, to show that dressing the booth does not write to
  // the saved setting.
  const auto saved = LiveGameData().FindMiniGameSetting("vezazov10")->data;
  booth().SetGameUI("vezazov10", {{"quilly", "skin-quilly-royal"},
                                  {"Background", "skin-background-reef"},
                                  {"Wall", "gone"},
                                  {"MainObject", "skin-counter-clam"}});
  EXPECT_FALSE(Wears("skin-quilly-royal"));
  EXPECT_TRUE(Wears("skin-background-reef"));
  EXPECT_FALSE(Wears("skin-counter-clam"));
  EXPECT_EQ(LiveGameData().FindMiniGameSetting("vezazov10")->data, saved);
}

TEST_F(Vezazov10Test, MetadataThatNamesAHostReplacesTheMascot) {
  // The text "12" is valid JSON but no object, so loading throws and the mascot stays.
  EXPECT_THROW(booth().LoadUI({{"Vezazov10", "12"}}), JsonError);
  EXPECT_TRUE(booth()._defaultNPCs->shown());
  booth().LoadUI({{"Vezazov10", R"({"characterID":"Tesska","clotheIDs":["tesska-body"]})"}});
  OpenOffline();
  EXPECT_FALSE(booth()._defaultNPCs->shown());
  EXPECT_TRUE(booth().node().Find("Host")->shownInTree());
  game.Run("tap LightUpTier1\n wait 0.5");
}

}  // namespace
}  // namespace veyra
