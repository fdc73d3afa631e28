/*
 * Tests the expedition's arithmetic first on bare inputs, such as prices, team damage, weighted
 * draws and merge results, and then the shipped content through a running game. The content tests
 * walk the data bank levels and the map's fields together to show that a player can always gather
 * enough experience to go on. Expected values are exact, so a change of rounding or of a boundary
 * shows up here.
 */
#include <set>
#include <span>

#include "expedition/drops/offline_rules.h"
#include "expedition/echoes/merge_rules.h"
#include "expedition_test.h"
#include "shell/catalogue/data_bank_manager.h"

namespace veyra {
namespace {

// The price follows whole health over damage while that lies between 2 and 10: 219 / 20 gives 10
// for both numbers. Below 2 it is fixed at {2, 3}, from 11 on at {8, 9}, and zero damage, which
// cannot divide, gets {6, 7}.
TEST(FarmingRules, TheCostAndTheCombatLengthFollowHealthOverDamage) {
  const struct {
    int health, damage;
    FarmingPrice price;
  } cases[] = {{1000, 0, {6, 7}}, {100, 20, {5, 5}},   {1000, 50, {8, 9}}, {30, 20, {2, 3}}, {5, 20, {2, 3}},
               {40, 20, {2, 2}},  {219, 20, {10, 10}}, {220, 20, {8, 9}},  {60, 20, {3, 3}}};
  for (const auto& [health, damage, price] : cases) {
    EXPECT_EQ(PriceOfFarming(health, damage, 1), price) << health << " against " << damage;
  }
  EXPECT_EQ(PriceOfFarming(40, 20, 2).catchers, 6);
}

TEST(TeamRules, OnlyWholeHundredsBoostAFarmingWhileTheTextCountsEveryPoint) {
  const EchoSO weak{.EchoName = "Weak", .EchoStats = {{StatType::Lumion, 33}, {StatType::Attack, 20}}};
  const EchoSO strong{.EchoName = "Strong", .EchoClass = EchoClass::Elite, .EchoStats = {{StatType::Attack, 20}}};
  EXPECT_EQ(FarmingDamage({{&strong, 4}}), 12);
  const Team team{{&weak, 3}, {&strong, 5}};
  // Three weak at 1 and five strong at 3 make 18. Attack sums to 160%, of which one whole hundred
  // counts, so the damage doubles to 36. The text applies the full 160% and cuts 46.8 to 46.
  EXPECT_EQ(FarmingDamage(team), 36);
  EXPECT_EQ(StatBoost(team, StatType::Lumion), 0);
  EXPECT_EQ(TeamStatsText(team), "- Lumion: +99%\n- damage : 46\n");
  EXPECT_EQ(EchoComparisonText(weak, &strong),
            "- Lumion: +33%\n- Attack: +20%\n- Cost: 1\n-----------------\nStrong\n- Attack: +20%\n- Cost: 3");
}

TEST(DropRules, DrawsLandWhereTheWeightsAndRatesSay) {
  // The enhancement scales the base rate instead of adding to it: 50% raised by a fifth is 60%,
  // not 70%.
  EXPECT_FLOAT_EQ(EchoChance({.BaseDropRate = 50, .EnhancedDropRate = 20}), 0.6f);
  const SerializableDictionary<int, int> weights{{2, 50}, {3, 30}, {4, 15}, {5, 5}};
  // The running sums are 0.5, 0.8, 0.95 and 1, and a draw equal to a sum still belongs to that
  // star.
  EXPECT_EQ(StarAt(weights, 0.5f), 2);
  EXPECT_EQ(StarAt(weights, 0.6f), 3);
  EXPECT_EQ(StarAt(weights, 0.999f), 5);
  EXPECT_EQ(StarAt({}, 0), std::nullopt);

  const std::vector<RewardSO> rewards{
      {FieldReward::Prismalt, {}, 10}, {FieldReward::Echo, {}, 100}, {FieldReward::Lumion, {}, 30}};
  RewardDrop table;
  // Each reward is tested by itself and its rate is inclusive. 31 gives nothing, 10 gives both
  // Prismalt and Lumion, and 30 and 11 give Lumion, hence three times 30. Echo entries are passed
  // over here, even at rate 100.
  for (const int draw : {31, 10, 30, 11}) AddExtraRewards(table, rewards, draw, 30);
  EXPECT_EQ(table, (RewardDrop{{"Lumion", 90}, {"Prismalt", 1}}));
}

TEST(DropRules, TheBestEchoOfAPoolIsTheLaterAmongEquals) {
  EXPECT_EQ(BestEcho({{"A", 3}, {"Lumion", 20}, {"B", 3}, {"C", 2}})->first, "B");
  EXPECT_EQ(BestEcho({{"Lumion", 20}}), std::nullopt);
}

TEST(MergeRules, TheResultAlwaysReachesANewStarWhileOneIsLeft) {
  ExpeditionGame game;
  Own("Gone", 2);
  Own("Pinchkin", 3);
  Own("Blubbet", 2);
  const auto result = [](SerializableDictionary<int, int> table, int rolled) {
    const EchoCopy copy = ChooseMergeResult(LiveGameData().echoList, table, rolled);
    return copy.echo ? copy.echo->EchoName + std::to_string(copy.star) : "none";
  };
  EXPECT_EQ(result({{3, 50}, {4, 50}}, 3), "Blubbet3");
  EXPECT_EQ(result({{3, 50}, {4, 50}}, 4), "Pinchkin4");
  // Blubbet already has star 2, so the roll of 2 offers nothing new and the result moves up to 3.
  EXPECT_EQ(result({{2, 50}, {3, 50}}, 2), "Blubbet3");
  EXPECT_EQ(result({{2, 100}}, 2), "none");
}

// Takes the highest key, so the level's table must not be empty.
int TopStar(const DataBankLevelSO& level) { return std::prev(level.EchoDropRateByRarity.end())->first; }

// Experience beyond a level's end is lost, so the order of the finds matters. No order may strand a player.
TEST(ExpeditionContent, TheOpenFieldsHoldEnoughExperienceForEveryLevelAtTheWorstLuck) {
  ExpeditionGame game;
  const std::map<int, int> expUpTo{{2, 20}, {3, 40}, {4, 70}, {5, 110}}, mostLost{{2, 0}, {3, 0}, {4, 20}, {5, 30}};
  const auto& levels = DataBankManager::Instance->Levels();
  ASSERT_EQ(levels.size(), 22u);
  for (const EchoSO* echo : AssetsManager::Instance->allEchoes) {
    EXPECT_TRUE(IsEchoDrop(echo->EchoName) && echo->EchoName.find("null") == std::string::npos) << echo->EchoName;
  }
  int needed = 0;
  for (const DataBankLevelSO& level : std::span(levels).first(levels.size() - 1)) {
    // A set, because an echo found in several fields yields its experience just once.
    std::set<const EchoSO*> open;
    for (const auto& field : Map().HushveilFields) {
      if (!field->IsBoss() && field->LevelRequire <= level.Level)
        open.insert(field->EchoSO.begin(), field->EchoSO.end());
    }
    needed += level.ExpForNextLevel;
    EXPECT_GE(std::ssize(open) * expUpTo.at(TopStar(level)), needed) << "level " << level.Level;
    // Added after the check, since what is lost at the end of this level is missed from the next
    // one on.
    needed += mostLost.at(TopStar(level));
    for (const Reward& reward : level.Rewards) EXPECT_NE(reward.Type, RewardType::Sunweir);
  }
}

TEST(ExpeditionContent, APlayerWhoFarmsWhatIsMissingReachesTheLastLevelAndStaysThere) {
  ExpeditionGame game;
  const auto farmSomethingMissing = [] {
    const int topStar = TopStar(DataBankManager::Instance->CurrentLevel());
    for (const auto& field : Map().HushveilFields) {
      for (const EchoSO* echo : field->EchoSO) {
        // Levels run one behind stars: with a top star of 3, an echo at level 2 is finished.
        if (!field->LevelReached() || LiveGameData().GetEchoLevelByName(echo->EchoName) >= topStar - 1) continue;
        Map().ChoosenEchoToFarm = echo;
        RewardDrop table;
        Map().EarnRandomEchoSO(*field, false, true, &table);
        return true;
      }
    }
    return false;
  };
  int farmings = 0;
  while (LiveGameData().currentDataBankLevel < 21 && farmSomethingMissing()) ++farmings;
  EXPECT_EQ(LiveGameData().currentDataBankLevel, 21);
  EXPECT_GT(farmings, 50);
  EXPECT_LT(farmings, 400);

  Map().ObtainAllEchoButton->OnClick();
  EXPECT_EQ(LiveGameData().GetEchoLevelByName("Moonmother"), 4);
  Map().AddExp(1000);
  EXPECT_EQ(LiveGameData().currentDataBankLevel, 21);
  EXPECT_FALSE(Map().ObtainAllEchoButton->node().shownInTree());
}

}  // namespace
}  // namespace veyra
