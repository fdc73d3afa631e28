/*
 * Follows a pull from the OnGachaPulled event through cut scene, cards and summary back to the
 * banner. Announce raises that event with chosen items, so rarity and order are fixed rather than
 * drawn. Step advances by one tap after a pause, and BackAtTheBanner confirms that the reveal has
 * let go of the screen. Most tests drive GachaAnimationHandler; the last one detaches it and puts
 * a video controller on the same event and the same card view.
 */
#include "collection/gacha/banner_handler.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/reveal/gacha_animation_handler.h"
#include "collection/reveal/reveal_screen.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

class Reveal : public testing::Test {
 protected:
  // Tries characters, then clothes, then plain items. The last lookup is dereferenced, so the id
  // must exist in one of the three.
  static const Item& ItemOf(std::string_view id) {
    const AssetsManager& assets = *AssetsManager::Instance;
    if (const Item* character = assets.FindCharacter(id)) return *character;
    if (const Item* clothe = assets.FindClothing(id)) return *clothe;
    return *assets.GetItemByID(id);
  }
  /// As a pull does, with the item first and bananas after it.
  void Announce(std::string_view first, int count = 1) {
    // The count must be at least 1, because the first slot is overwritten. Announce("Selune", 10)
    // gives Selune and nine bananas.
    std::vector<const Item*> items(count, &ItemOf("Banana"));
    items[0] = &ItemOf(first);
    // With the banner hidden first, finding it opaque later proves that the reveal brought it
    // back.
    gacha.bannerUI->HideBanner();
    gacha.OnGachaPulled.Invoke(items);
  }
  void Step() { game.Run("wait 0.7\n tap gachaContinueButton"); }
  // The press test catches a continue button that can no longer be seen but would still take taps
  // in the middle of the screen.
  bool BackAtTheBanner() {
    game.Wait(0.3f);
    return gacha.bannerUI->bannerCanvasGroup->alpha == 1 && !cards.node().shown() &&
           game.engine().input().PressTarget({400, 225}) != &handler.gachaContinueButton->node();
  }

  // Declared first, since the references below are read from singletons that need a running game.
  TestGame game;
  GachaManager& gacha = *GachaManager::Instance;
  GachaAnimationHandler& handler = *GachaAnimationHandler::Instance;
  GachaRewardUI& cards = *gacha.rewardUI;
};

TEST_F(Reveal, ATenPullStepsThroughItsCardsToTheSummaryAndGivesTheMusicBack) {
  const AudioManager& audio = *AudioManager::Instance;
  game.Run("tap Rollx10");
  game.WaitUntil([&] { return cards.node().shown(); });
  EXPECT_EQ(audio.backgroundMusicEventInstance.Volume(), 0);
  EXPECT_EQ(audio.gachaMusicEventInstance.Volume(), 1);
  // An extra call just as the cards appear must not advance them: the loop still expects card 0
  // first.
  handler.ShowNext();
  for (int card = 0; card < 10; ++card) {
    EXPECT_EQ(handler.currentRewardIndex, card);
    EXPECT_EQ(cards.rewardName->text(), LiveGameData().gachaHistory[card].itemName);
    Step();
  }
  // The tenth step leaves card 9 for the summary, and one more step closes it.
  EXPECT_TRUE(cards.allRewardsPanel->shownInTree());
  EXPECT_FALSE(handler.skipButton->node().shown());
  Step();
  EXPECT_TRUE(BackAtTheBanner());
  game.Wait(2);
  EXPECT_EQ(audio.backgroundMusicEventInstance.Volume(), 1);
  EXPECT_EQ(audio.gachaMusicEventInstance.Volume(), 0);
}

TEST_F(Reveal, RarityChoosesTheCutSceneTheGlowAndTheFlourish) {
  struct Case {
    const char* id;
    Color glow;
    Sprite background, emblem;
  };
  for (const Case& test : {Case{"Banana", handler.threeStarGlowColor, cards.BlueBackGround},
                           Case{"Tesska", handler.fourStarGlowColor, cards.PurpleBackground},
                           Case{"Kestrin", handler.fiveStarGlowColor, cards.GoldBackGround, "paths/hunt"},
                           Case{"costume-leg-mermaid", handler.fiveStarGlowColor, cards.GoldBackGround},
                           Case{"GoldenTrash", handler.fiveStarGlowColor, cards.GoldBackGround, "paths/trash"}}) {
    SCOPED_TRACE(test.id);
    Announce(test.id);
    EXPECT_EQ(handler.glowingLight->color, test.glow);
    EXPECT_EQ(handler.fiveStarDirector->playing(), ItemOf(test.id).rarity == 5);
    // Exactly one director plays, so a three-star item such as Banana uses the four-star one and
    // differs by its glow and background.
    EXPECT_NE(handler.fourStarDirector->playing(), handler.fiveStarDirector->playing());
    game.WaitUntil([&] { return cards.node().shown(); });
    const auto& flourish = *cards.fiveStarIndicator;
    // An inactive icon counts as no sprite, which is what a Case without an emblem holds. A
    // leftover sprite on a hidden icon therefore does not matter.
    EXPECT_EQ(flourish.pathIcon->active() ? flourish.pathIcon->sprite : Sprite(), test.emblem);
    EXPECT_EQ(cards.BackGround->sprite, test.background);
    EXPECT_EQ(cards.elementalImage->active(), ItemOf(test.id).itemType == ItemType::Character);
    Step();
    EXPECT_TRUE(BackAtTheBanner());
    game.Wait(0.5f);
  }
}

TEST_F(Reveal, AFadedSkipButtonComesBackBeforeItSkips) {
  Announce("Selune", 10);
  game.Wait(3.5f);
  // This first press only brings the button back, and the cut scene plays on. The tap 0.3 seconds
  // later is the one that skips, and the summary follows without any continue tap.
  handler.SkipButtonPressed();
  EXPECT_TRUE(handler.fiveStarDirector->playing());
  game.Run("wait 0.3\n tap skipButton\n wait 8");
  EXPECT_TRUE(cards.allRewardsPanel->shownInTree());
}

TEST_F(Reveal, ASkipDuringTheCooldownLeavesTheCardsToBeSteppedThrough) {
  Announce("Banana", 10);
  game.Wait(0.3f);
  // Zeroing the elapsed time puts the skip inside the cooldown. It must not open the cards, and
  // after Step they start at index 0 instead of the summary.
  handler.showNextElapsed = 0;
  game.Run("tap skipButton");
  EXPECT_FALSE(cards.node().shown());
  Step();
  EXPECT_EQ(handler.currentRewardIndex, 0);
}

TEST_F(Reveal, ASummaryKeepsNothingOfTheOneBefore) {
  Node& card = *cards.rewardCardRects[0];
  const Vec2 place = card.position();
  // The order switches the glow on, off and on again, and the sigil on and then off twice, so
  // state left by an earlier summary would show.
  for (const char* id : {"Selune", "Banana", "GoldenTrash"}) {
    cards.SetShown(true);
    cards.ShowAllRewards(std::vector(10, &ItemOf(id)));
    EXPECT_EQ(card.Find("Glow")->shown(), ItemOf(id).rarity == 5);
    EXPECT_EQ(card.Find("Sigil")->shown(), ItemOf(id).itemType == ItemType::Character);
    game.Wait(0.6f);
  }
  // The card must come to rest where it stood before the first summary, even though summaries
  // followed each other after only 0.6 seconds.
  game.Wait(2);
  EXPECT_LT((card.position() - place).Length(), 0.01f);
}

TEST_F(Reveal, TheSummaryKeepsEveryStarClearOfItsPillsRoundEnds) {
  cards.SetShown(true);
  for (const char* id : {"Pomelle", "Selune", "Banana"}) {
    cards.ShowAllRewards(std::vector(10, &ItemOf(id)));
    game.Wait(2);
    for (const Ref<Node>& card : cards.rewardCardRects) {
      const Node& pill = *card->Find("Stars");
      const Rect row = pill.CanvasBounds();
      // Stars must stay at least half this radius from either end: in a pill 20 high the radius is
      // 10 and the margin 5.
      const float end = row.size().y / 2;  // The radius of a round end.
      int shown = 0;
      for (const Node* star : pill.children()) {
        if (!star->shown()) continue;
        ++shown;
        const Rect bounds = star->CanvasBounds();
        EXPECT_GE(bounds.min.x, row.min.x + end / 2) << id;
        EXPECT_LE(bounds.max.x, row.max.x - end / 2) << id;
        EXPECT_LE(bounds.max.x, card->CanvasBounds().max.x) << id;
      }
      EXPECT_EQ(shown, ItemOf(id).rarity) << id;
    }
  }
}

TEST_F(Reveal, APrizeClosesWithOneTapAndStrandsNoPull) {
  handler.ShowSingleReward(ItemOf("Flower"));
  game.Run("await Flower\n tap gachaContinueButton");
  handler.ShowSingleReward(ItemOf("Selune"));
  game.Run("wait 2\n expect Selune sings\n tap gachaContinueButton");
  EXPECT_TRUE(BackAtTheBanner());

  // Here the prize arrives while a pull's card is still up, so it takes two steps to get back: one
  // for each.
  Announce("Banana");
  game.WaitUntil([&] { return cards.node().shown(); });
  handler.ShowSingleReward(ItemOf("Flower"));
  Step();
  Step();
  EXPECT_TRUE(BackAtTheBanner());
}

TEST_F(Reveal, TheVideoControllerPlaysEachRaritysVideoAndCanSkipIt) {
  // Without this both controllers would answer the same pull and drive the same cards.
  gacha.OnGachaPulled.Unsubscribe(handler);
  handler.SetShown(false);
  GachaAnimation& videos = BuildVideoReveal(cards);
  game.Frames(2);
  const auto& tune = AudioManager::Instance->gachaMusicEventInstance;

  Announce("Selune", 10);
  game.Run("tap skipButton\n wait 8");
  EXPECT_TRUE(videos.IsShowingRewardsSummary());
  EXPECT_FALSE(tune.IsPlaying());
  Step();

  for (const auto& [id, video] : {std::pair{"Banana", videos.ThreeStarVideo},
                                  {"Tesska", videos.FourstarVideo},
                                  {"Selune", videos.FivestarVideo}}) {
    // Checked at the top of the loop, this covers the closing of the ten-pull summary first and
    // then of each preceding single reveal.
    EXPECT_TRUE(BackAtTheBanner());
    Announce(id);
    game.Wait(1);
    EXPECT_TRUE(video->active());
    EXPECT_EQ(video->targetTexture->alpha, 1);
    game.WaitUntil([&] { return videos.FinishedShowingSingleReward(); });
    EXPECT_FALSE(video->active());
    // The tune goes on behind a single reward, whereas the summary above stops it.
    EXPECT_TRUE(tune.IsPlaying());
    Step();
  }
}

}  // namespace
}  // namespace veyra
