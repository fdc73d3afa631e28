/*
 * Checks the small helpers for random picks, swapping list elements and turning enum names into
 * text and back, above all on input they cannot serve.
 */
#include "shell/util/utils.h"

#include <set>

#include "shell/state/echo.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(Utils, RandomPicksReachEveryOutcomeAndRefuseTheImpossible) {
  TestGame game;
  const std::vector list{1, 2, 3};
  std::set<std::vector<int>> pairs;
  std::set<int> singles;
  for (int draw = 0; draw < 200; ++draw) {
    pairs.insert(Utils::GetRandomElements(list, 2).value());
    singles.insert(Utils::GetRandomElement(list));
    EXPECT_FALSE(Utils::RollChance(0));
  }
  // Order counts, so three elements give 3 x 2 = 6 pairs. With 200 draws, missing one of them by
  // chance is next to impossible.
  EXPECT_EQ(pairs.size(), 6u);
  EXPECT_EQ(singles.size(), 3u);
  // Four out of three gives no value, and an empty list of pointers gives null.
  EXPECT_FALSE(Utils::GetRandomElements(list, 4));
  EXPECT_EQ(Utils::GetRandomElement(std::vector<const int*>()), nullptr);
}

TEST(Utils, SwapLeavesTheListAloneForAMissingElement) {
  std::vector<std::string> list{"a", "b", "c"};
  Utils::Swap<std::string>(list, "a", "c");
  // Neither an unknown element nor index -1 may move anything.
  Utils::Swap<std::string>(list, "a", "z");
  Utils::Swap(list, -1, 0);
  EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(Utils, NamesAreReadAndSplit) {
  // A space goes before every capital, so "XP" is split as well.
  EXPECT_EQ(Utils::SplitStringByUpperCase(GetNameOfEnum(StarLevel::FiveStar) + "XP"), "Five Star X P");
  EXPECT_EQ(GetNameOfEnum(static_cast<StarLevel>(0)), "0");
  EXPECT_EQ(ParseEnum<StarLevel>("TwoStar"), StarLevel::TwoStar);
  EXPECT_FALSE(ParseEnum<StarLevel>(""));
}

}  // namespace
}  // namespace veyra
