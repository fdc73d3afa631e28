/*
 * Tests the pulls from the odds to the screen. The rate tests compare long runs of rolls with
 * shares worked out separately from the same curve, and follow the pity and guarantees roll by
 * roll. The others tap through pulls, banners and history, and check the wallet, the save and the
 * panels. Many of them begin from a small hand-written save that puts the pity or the wallet just
 * short of a limit.
 */
#include <fmt/format.h>

#include <set>

#include "collection/costumes/changeable_layers.h"
#include "collection/gacha/banner_button.h"
#include "collection/gacha/banner_handler.h"
#include "collection/gacha/gacha_history_panel.h"
#include "collection/gacha/gacha_manager.h"
#include "services/adverts/watch_ads_panel.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/kit/kit.h"
#include "shell/wallet/money_manager.h"
#include "shell/wallet/skyloop_pass_converter.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Looks the manager up at each call, so it still works after a restart or a scene load has built a
// new one.
GachaManager& Gacha() { return *GachaManager::Instance; }

int Owned(std::string_view itemID) {
  const ObtainedItem* item = LiveGameData().GetObtainedItem(itemID);
  // An item without a record counts as none owned.
  return item ? item->quantity : 0;
}

/// The long-run shares of five and four stars, from the chance of each state between two five-stars.
std::pair<double, double> ExpectedShares(const RateCurve& curve, double fourStarRate) {
  // Index m holds the chance that no five-star has come yet and that m rolls have passed since the
  // last four-star. A five-star clears both counts, so a cycle starts with certainty at 0.
  std::array<double, 10> sinceFourStar{1};
  double rolls = 0, fourStars = 0;
  for (int roll = 1; roll <= curve.CertainAt(); ++roll) {
    std::array<double, 10> next{};
    for (int misses = 0; misses < 10; ++misses) {
      // Adds the chance that this roll is reached at all, so the sum becomes the mean length of a
      // cycle.
      rolls += sinceFourStar[misses];
      const double noFiveStar = sinceFourStar[misses] * (1 - curve.Evaluate(roll));
      // After nine misses the tenth roll gives at least a four-star. The remaining 0.08 passes to
      // no later state, so it ends the cycle as a five-star does.
      const double fourStar = noFiveStar * (misses == 9 ? 0.92 : fourStarRate);
      fourStars += fourStar;
      next[0] += fourStar;
      if (misses < 9) next[misses + 1] = noFiveStar - fourStar;
    }
    sinceFourStar = next;
  }
  // A cycle holds one five-star, so its share is one over the mean length. With chances of 0.5 and
  // then 1, the length is 1 + 0.5 = 1.5 rolls and the share is 2/3.
  return {1 / rolls, fourStars / rolls};
}

TEST(GachaRates, TheCurveJoinsItsPointsAndABadOneIsReported) {
  const auto read = [](const char* text) { return RateCurve::Read(CatalogueValue::Parse("gacha.json", text)); };
  const RateCurve curve = read("[[1, 0.1], [11, 0.2], [21, 1]]");
  // Between points the chance runs straight: roll 6 is halfway from 0.1 to 0.2, and roll 16
  // halfway from 0.2 to 1, which gives 0.6. Rolls outside the points take the nearest end.
  for (const auto& [roll, chance] : {std::pair{0, 0.1f}, {1, 0.1f}, {6, 0.15f}, {16, 0.6f}, {21, 1.f}, {99, 1.f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(roll), chance) << roll;
  }
  // No points, a curve that stops at 0.5, the same roll twice, and a negative chance.
  for (const char* bad : {"[]", "[[1, 0.5]]", "[[5, 0.1], [5, 1]]", "[[1, -1], [2, 1]]"}) {
    read(bad);
    // Taking the errors also clears them, so each bad text must raise its own.
    EXPECT_FALSE(TakeUnhandledErrors().empty()) << bad;
  }
}

TEST(Gacha, ManyRollsKeepTheRatesAndEveryGuarantee) {
  TestGame game;
  constexpr int kRolls = 300'000;
  // Kept per rarity. `since` counts rolls since the last reset, `tosses` the limited pulls that
  // were open to chance, `wins` those that gave a rate-up item, and `owed` says that the next one
  // must.
  struct Tally {
    int count = 0, tosses = 0, wins = 0, since = 0;
    bool owed = false;
  };
  std::map<int, Tally> tallies;
  for (int roll = 0; roll < kRolls; ++roll) {
    // Changing banner every few rolls shows that the pity is shared, and that the standard one leaves guarantees alone.
    const BannerData& banner = *Gacha().allBanners[roll / 7 % Gacha().allBanners.size()];
    const Item* item = Gacha().Roll(banner);
    // Counted before the item is looked at, so a four-star on the tenth roll passes at 10, and a
    // tenth miss fails at 11 on the next roll.
    ASSERT_LE(++tallies[4].since, 10);
    ASSERT_LE(++tallies[5].since, Gacha().fiveStarRateCurve.CertainAt());
    Tally& tally = tallies[item->rarity];
    ++tally.count;
    if (item->rarity == 3) continue;
    // A five-star resets the four-star count as well, but a four-star leaves the five-star count
    // running.
    tally.since = tallies[4].since = 0;
    // A pull on the standard banner neither uses up a guarantee nor creates one.
    if (!banner.limitedBanner) continue;
    const bool rateUp = item == banner.rateUpFiveStar || std::ranges::count(banner.rateUpFourStar, item) > 0;
    ASSERT_TRUE(rateUp || !tally.owed) << "roll " << roll;
    // Owed pulls are left out, as they would raise the share: 100 tosses with 50 losses bring 50
    // owed wins, 100 wins in 150 pulls instead of one half.
    tally.tosses += !tally.owed;
    tally.wins += !tally.owed && rateUp;
    tally.owed = !rateUp;
  }
  const auto [fiveStars, fourStars] = ExpectedShares(Gacha().fiveStarRateCurve, Gacha().fourStarRate);
  // The margin is relative, 2.5% of the expected count; four-stars are more common and get a
  // tighter one.
  EXPECT_NEAR(tallies[5].count, kRolls * fiveStars, kRolls * fiveStars * 0.025);
  EXPECT_NEAR(tallies[4].count, kRolls * fourStars, kRolls * fourStars * 0.012);
  for (const int rarity : {4, 5}) EXPECT_NEAR(1.0 * tallies[rarity].wins / tallies[rarity].tosses, 0.5, 0.025);
  EXPECT_EQ(std::tuple(Gacha().totalPulls, Gacha().threeStarsPulled, Gacha().fourStarsPulled, Gacha().fiveStarsPulled),
            std::tuple(kRolls, tallies[3].count, tallies[4].count, tallies[5].count));
  // Counts five-stars won on a toss, without the guaranteed ones.
  EXPECT_EQ(Gacha().numberOfWins, tallies[5].wins);
}

TEST(Gacha, AFirstTenPullAllButAlwaysGivesACharacter) {
  TestGame game;
  for (const BannerData* banner : Gacha().allBanners) {
    int without = 0;
    for (int player = 0; player < 2000; ++player) {
      // Makes the next ten rolls those of a new player; pity left by the last one would improve
      // the odds.
      Gacha().bannerProgress.ResetProgress();
      bool met = false;
      for (int roll = 0; roll < 10; ++roll) met |= Gacha().Roll(*banner)->itemType == ItemType::Character;
      without += !met;
    }
    // Out of 2000 players, 25 is 1.25% and 60 is 3%.
    EXPECT_LT(without, banner->limitedBanner ? 25 : 60) << banner->bannerName;
  }
}

TEST(Gacha, NoCharacterOrCostumeIsOutOfReach) {
  TestGame game;
  const AssetsManager& catalogue = *AssetsManager::Instance;
  // Compares by address, which works because pools, packs and characters point at the catalogue's
  // own objects.
  std::set<const Item*> reachable;
  for (const BannerData* banner : catalogue.banners) {
    for (const auto* tier : {&banner->fiveStarPool, &banner->fourStarPool, &banner->threeStarPool}) {
      for (const Item* item : tier->pool) reachable.insert(item);
    }
  }
  for (const Item* piece : catalogue.GetAllValidNonDefaultClothes()) reachable.insert(piece);
  for (const auto* pack : catalogue.shopClothingGroups) {
    // The excepted pack is neither sold nor given as a prize.
    if (std::ranges::count(catalogue.exceptionClothingGroupIDs, pack->packID) > 0) continue;
    reachable.insert(pack->clothes.begin(), pack->clothes.end());
  }
  for (const Character* character : catalogue.characters) {
    EXPECT_TRUE(reachable.contains(character)) << character->itemID;
    // A character brings its own clothes, so they count as reachable once the character has been
    // checked.
    reachable.insert(character->defaultClothes.clothes.begin(), character->defaultClothes.clothes.end());
  }
  for (const CharacterClothing* piece : catalogue.allClothes) {
    // Pieces on layers that cannot be changed are excused.
    EXPECT_TRUE(!IsChangeable(piece->type) || reachable.contains(piece)) << piece->itemID;
  }
}

TEST(Gacha, APullIsPaidSavedAndAnnouncedOnce) {
  // The ten pulls are rolls 56 to 65, and the test counts on a five-star among them. The guarantee
  // makes it the banner's own, which is why Kestrin must be owned below.
  TestGame game({.save = R"({"fiveStarPityCounter": 55, "guaranteedLimitedFiveStar": true, "totalPulls": 55})"});
  std::vector<std::vector<std::string>> pulls;
  // Subscribed before the tap, and counted in calls, so that ten items must arrive as one
  // announcement.
  Gacha().OnGachaPulled.Subscribe(Gacha(), [&](const auto& items) {
    pulls.emplace_back();
    for (const Item* item : items) pulls.back().push_back(item->itemName);
  });
  game.Run("tap BannerButton2\n tap Rollx10");

  ASSERT_EQ(pulls.size(), 1u);
  // Read right after the pull, so the payment and the counters must have been saved with it: 55 +
  // 10 = 65 pulls.
  const Json saved = game.SavedJson();
  EXPECT_EQ(saved["skyloopSpecialPass"].Int(), 90);
  EXPECT_EQ(saved["totalPulls"].Int(), 65);
  EXPECT_EQ(saved["fiveStarPityCounter"].Int(), Gacha().bannerProgress.fiveStarPityCounter);
  EXPECT_EQ(game.Events("banner_pulled"),
            (std::vector<AppEvent>{{"banner_pulled", 10, "Kestrin", "Player pulled on a banner"}}));

  game.Restart();
  EXPECT_GE(Owned("Kestrin"), 1);
  ASSERT_EQ(LiveGameData().gachaHistory.size(), 10u);
  // The history keeps the order of the pull, with the newest item at the end.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(LiveGameData().gachaHistory[i].itemName, pulls[0].at(i));
  EXPECT_EQ(Gacha().bannerProgress.fiveStarPityCounter, saved["fiveStarPityCounter"].Int());
}

TEST(Gacha, EachKindOfItemIsKeptInItsOwnWay) {
  TestGame game;
  struct Case {
    ItemType type;
    int rarity, fewest, most, goldenTrash;
  };
  Item item;
  BannerData banner = *Gacha().allBanners.back();
  // Whatever tier is drawn, the result is this one item. The pools hold its address, so the
  // changes made in the loop take effect without setting the banner again.
  banner.fiveStarPool.pool = banner.fourStarPool.pool = banner.threeStarPool.pool = {&item};
  // Drops the listeners, so the made-up item is not announced to them.
  Gacha().OnGachaPulled.Clear();
  Gacha().SetCurrentBanner(banner);
  // For twenty pulls. The range 41 to 59 fits two or three pieces a pull and leaves out 40 and 60,
  // so a fixed amount of either fails.
  for (const Case& test : {Case{ItemType::Item, 3, 20, 20, 0}, Case{ItemType::Item, 2, 0, 0, 0},
                           Case{ItemType::GoldenTrash, 1, 0, 0, 20}, Case{ItemType::CatchItem, 3, 41, 59, 0}}) {
    // A longer id is a new item, so the owned count starts from 0 again.
    item.itemID += "x";
    item.itemType = test.type;
    item.rarity = test.rarity;
    MoneyManager::Instance->goldenTrash.amount = 0;
    LiveGameData().gachaHistory.clear();
    Gacha().RollGacha(20);
    // Clamping leaves a number alone only within its range, so 45 passes and 60 would be compared
    // with 59.
    EXPECT_EQ(Owned(item.itemID), std::clamp(Owned(item.itemID), test.fewest, test.most)) << item.itemID;
    EXPECT_EQ(MoneyManager::Instance->goldenTrash.amount, test.goldenTrash);
    // A pull goes into the history even when nothing was kept from it.
    EXPECT_EQ(LiveGameData().gachaHistory.size(), 20u);
  }
}

TEST(Gacha, AShortPlayerIsOfferedTheConverterOrAnAdvert) {
  // Ten pulls need one more pass than the nine held. 160 Lumion is just enough to convert for it
  // and 159 is not, which leaves the advert.
  for (const int lumion : {159, 160}) {
    TestGame game({.save = fmt::format(R"({{"skyloopSpecialPass": 9, "Lumion": {}}})", lumion)});
    game.Run("tap Rollx10");
    EXPECT_EQ(Gacha().skyloopPassConverter->node().shownInTree(), lumion == 160);
    EXPECT_EQ(Gacha().watchAdsPanel->node().shownInTree(), lumion == 159);
    EXPECT_EQ(game.Logged("Not enough Silverflow to pull"), 1);
    // The save's skyloopSpecialPass is what the wallet calls silverflow. A refused pull must leave
    // it untouched.
    EXPECT_EQ(MoneyManager::Instance->silverflow.amount, 9);
    EXPECT_EQ(Gacha().totalPulls, 0);
  }
}

TEST(Gacha, TheStripSelectsABannerAndTheViewFollows) {
  TestGame game;
  const auto& buttons = Gacha().bannerButtons;
  EXPECT_TRUE(buttons[0]->currentMark->shown());
  // The names count from 1 and the list from 0, so BannerButton3 is buttons[2].
  game.Run("expect Selune\n tap BannerButton2\n tap BannerButton3\n wait 1\n expect Avrena\n expect Standard banner");
  EXPECT_FALSE(buttons[0]->currentMark->shown());
  EXPECT_EQ(buttons[1]->node().Require<Image>().sprite, Gacha().NormalBtnSprite);
  EXPECT_EQ(buttons[2]->node().Require<Image>().sprite, Gacha().SelectedBtnSprite);
  EXPECT_GT(buttons[2]->BannerMask->size().y, buttons[1]->BannerMask->size().y);
  EXPECT_GT(buttons[2]->node().scale().x, buttons[0]->node().scale().x);
  EXPECT_EQ(game.Events("banner_selected").back().contentId, "Avrena");

  // A copy, so that the currency can be changed for the view without touching the manager's
  // banner.
  BannerData banner = *Gacha().currentSelectedBanner;
  BannerHandler& view = *Gacha().bannerUI;
  // Lumion is in the list because it must show neither tag.
  for (const auto currency : {CurrencyType::SkyloopPass, CurrencyType::Lumion, CurrencyType::Silverflow}) {
    banner.pullCurrency = currency;
    view.SetBanner(banner);
    EXPECT_EQ(view.skyloopPassTag->shown(), currency == CurrencyType::SkyloopPass);
    EXPECT_EQ(view.skyloopSpecialPassTag->shown(), currency == CurrencyType::Silverflow);
  }
}

TEST(Gacha, OnlyTheTesterIsGrantedEveryCharacterAndOnlyByTheLiveManager) {
  TestGame game({.settings = Json::Object({{"TesterAccountEmail", "tester@example.com"}})});
  game.SignIn("player@example.com");
  EXPECT_EQ(game.Logged("Not a tester"), 1);
  EXPECT_EQ(Owned("Selune"), 0);
  game.SignOut();

  // Loads a second manager over the first. If the old one still heard the sign-in, each character
  // would be granted twice and the count of 1 would fail.
  game.engine().LoadScene("Gacha");
  game.Wait(1);
  game.SignIn("tester@example.com");
  for (const Character* character : AssetsManager::Instance->characters) EXPECT_EQ(Owned(character->itemID), 1);
}

TEST(Gacha, SpaceSavesAScreenshotUnlessThePlayerIsTyping) {
  TestGame game({.width = 320, .height = 180});
  Node& form = game.NewNode();
  kit::Field(form, "Note", "");
  game.Run("tap Note\n key Space\n wait 0.2");
  // Checked after a short wait, so a picture saved late would still be noticed.
  EXPECT_TRUE(game.File("screenshot.png").empty());
  // Takes the focused field away, so the same key now reaches the game.
  form.Destroy();
  game.Run("key Space\n wait 0.2");
  EXPECT_TRUE(Picture::Decode(game.File("screenshot.png")));
}

TEST(GachaHistory, PagesRunNewestFirstAndStopAtBothEnds) {
  TestGame game({.save = R"({"fiveStarPityCounter": 7, "guaranteedLimitedFourStar": true})"});
  auto& panel = game.Find<GachaHistoryPanel>();
  const auto page = [&] {
    // Gives the page number and the names in order, such as "3:ba"; empty rows add nothing.
    std::string rows = panel.currentPageNumber->text() + ":";
    for (const auto& name : panel.itemNames) rows += name->text();
    return rows;
  };
  const auto pageable = [&] {
    return std::pair(panel.previousPageButton->interactable(), panel.nextPageButton->interactable());
  };
  game.Run("tap OpenGachaHistory\n expect Nothing pulled yet");
  EXPECT_EQ(pageable(), std::pair(false, false)) << "both ends are on the one page";
  // Called directly, since the disabled button would swallow a tap; the method must stop at the
  // end by itself.
  panel.NextPage();
  EXPECT_EQ(page(), "1:");
  // No five-star has been pulled yet, so the average shows 0 instead of dividing by zero.
  EXPECT_EQ(panel.averagePullsForFiveStar->text(), "0");

  // Twelve entries at five a page, newest first, make lkjih, gfedc and ba. The newest is the
  // five-star, which gets its own colour.
  for (char name = 'a'; name <= 'l'; ++name) LiveGameData().AddItemToGachaHistory({{name}, name == 'l' ? 5 : 3});
  Gacha().totalPulls = 15;
  Gacha().fiveStarsPulled = 2;
  // The panel is closed and opened again to pick up the entries written behind its back.
  game.Run("tap CloseGachaHistoryPanel\n tap OpenGachaHistory\n tap NextPage");
  EXPECT_EQ(pageable(), std::pair(true, true));
  game.Run("tap NextPage");
  EXPECT_EQ(pageable(), std::pair(true, false));
  panel.NextPage();
  EXPECT_EQ(page(), "3:ba");
  game.Run("tap CloseGachaHistoryPanel\n tap OpenGachaHistory");
  // Opening the history starts at the first page again, though it was closed on the third.
  EXPECT_EQ(pageable(), std::pair(false, true));
  panel.PreviousPage();
  EXPECT_EQ(page(), "1:lkjih");
  EXPECT_EQ(panel.itemNames[0]->color, panel.fiveStarColor);
  // 15 pulls for 2 five-stars is 7.5, shown as a whole 7.
  EXPECT_EQ(panel.averagePullsForFiveStar->text(), "7");

  EXPECT_EQ(panel.fiveStarPityCounter->text(), "7");
  game.Run("tap resetPityButton\n wait 0.1");
  EXPECT_EQ(panel.fiveStarPityCounter->text(), "0");
  EXPECT_FALSE(Gacha().bannerProgress.guaranteedLimitedFourStar);
  EXPECT_FALSE(panel.resetPityButton->interactable()) << "there is nothing left to reset";
  Gacha().bannerProgress.guaranteedLimitedFiveStar = true;
  // The button follows the pity by itself, so a frame must pass before it is read.
  game.Frames();
  EXPECT_TRUE(panel.resetPityButton->interactable()) << "a guarantee is reset too, though no figure shows it";
}

}  // namespace
}  // namespace veyra
