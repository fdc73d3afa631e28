/*
 * Drives the design screen for a player's own booth: skins, texts, reward slots, publishing and
 * the list of published games. Input goes through the real buttons and fields by scripted taps,
 * while the test server supplies items and content and counts requests. A design is built up
 * across taps and kept by the panel, so most checks ask whether an earlier choice survived a later
 * step.
 */
#include "minigames/creator/set_ui_panel.h"
#include "minigames/user_games/content_list_panel.h"
#include "user_games_test.h"

namespace veyra {
namespace {

class CreatorTest : public UserGamesTest {
 protected:
  SetUIPanel& panel() { return game.Find<SetUIPanel>(); }
  ChangeableReward& slot(int index) { return *panel().ChangeableRewards.at(index); }
  void OpenDesign() { game.Run("tap SetUImodeButton\n tap EditVezazov10"); }
  // Takes bare JSON objects separated by commas, sets them as the server's reply and fetches at
  // once. The tests call it before opening the design, so the panel is built with these items.
  void Own(const std::string& items) {
    game.server().Answer(kItemsPath, 200, R"({"data":{"items":[)" + items + "]}}");
    game.Await(client().GetItemsCoroutine());
  }
};

TEST_F(CreatorTest, ADesignStartsFromTheSavedSkinsAndApplyKeepsThem) {
  const auto change = [&](const char* object, const char* skin) {
    game.Run(fmt::format("tap Change{}\n tap {}\n tap OpenskinOBJpanel\n tap SetUIButton\n tap confirmButton", object,
                         skin));
  };
  OpenDesign();
  change("Wall", "skin-wall-grotto");
  // The restart leaves the wall's skin to come from the save, so the last checks show that
  // applying a second skin did not reset the first.
  game.Restart();
  game.Run("tap OpenPlayModeSelectPanel");
  OpenDesign();
  change("Quilly", "skin-quilly-royal");
  game.Run("tap CloseSkinObjectHolder\n tap vezazov10Button\n tap EnterMinigame\n wait 0.5");
  EXPECT_TRUE(Wears("skin-wall-grotto"));
  EXPECT_TRUE(Wears("skin-quilly-royal"));
  game.Run("tap LeaveVezazov10\n wait 0.5");
  EXPECT_FALSE(panel().IsEditMode);
}

TEST_F(CreatorTest, PublishNamesTheFirstThingThatIsMissing) {
  client().UserItems.clear();
  OpenDesign();
  // The steps build on one another, each filling the field the last complaint named. Signs alone
  // do not make a name. The cost -5 counts as missing until Home and Delete remove the minus and
  // leave 5.
  const std::pair<const char*, const char*> steps[] = {
      {"tap GameNameInputField\n type !?", "game name is empty"},
      {"tap GameNameInputField\n type Tide 2", "game description is empty"},
      {"tap DescriptionInputField\n type Wet", "cost is empty"},
      {"tap CostInputField\n type -5", "cost is empty"},
      {"tap CostInputField\n key Home\n key Delete", "reward is empty"}};
  for (const auto& [input, complaint] : steps) {
    // Cleared at each step, so the count of 1 below belongs to this attempt alone.
    game.ClearLog();
    game.Run(fmt::format("{}\n tap PushGameToLiveButton\n wait 0.6", input));
    EXPECT_EQ(game.Logged(complaint), 1) << input;
  }
  EXPECT_EQ(panel().GameName, "Tide 2");
  game.Run(
      "expect Reward is Empty\n tap confirmButton\n tap OpenRewardObjectPanel\n tap RewardSlot1\n await can be "
      "offered");
  // A refused design must never reach the server.
  EXPECT_EQ(game.server().Count(kPublishPath), 0);
}

TEST_F(CreatorTest, AmountsAndChancesStayInRange) {
  Own(R"({"item_id":"items_70","amount":3})");
  OpenDesign();
  panel().SetReward();
  // The defaults, before anything is typed: one coin at a chance of a tenth.
  EXPECT_EQ(panel().GetRewardData(), (std::vector<RewardData>{{"items_70", 1, 0.1f}}));

  // Chances are typed in percent and stored as fractions: 150 is cut to 100 and stored as 1, -3 is
  // raised to 0, and 12.5 becomes 0.125. The rows share one slot, so each starts from what the row
  // before left.
  const std::tuple<const char*, const char*, float> chances[] = {
      {"150", "100", 1}, {"-3", "0", 0}, {"12.5", "12.5", 0.125f}, {"", "", 0.125f}};
  for (const auto& [typed, shown, stored] : chances) {
    slot(0).chanceInputField->SetText(typed);
    EXPECT_EQ(slot(0).chanceInputField->text(), shown);
    EXPECT_EQ(slot(0).chance, stored);
  }
  // Three are owned. A request for 5 is not lowered to 3 but stored as 0, with a message that
  // names the maximum.
  const std::tuple<const char*, const char*, int> amounts[] = {{"-1", "0", 0}, {"3", "3", 3}, {"5", "", 0}};
  for (const auto& [typed, shown, stored] : amounts) {
    slot(0).amountInputField->SetText(typed);
    EXPECT_EQ(slot(0).amountInputField->text(), shown);
    EXPECT_EQ(slot(0).amount, stored);
  }
  game.Run("await you don't have enough item, max: 3");
}

TEST_F(CreatorTest, CoinsBoughtFromTheirSlotCanBeOfferedWithoutLosingTheDesign) {
  const std::string buyTen = "tap RewardSlot0\n tap MoreCoins\n tap Convert\n wait 0.2\n";
  OpenDesign();
  game.Run("tap GameNameInputField\n type Mine\n tap OpenRewardObjectPanel\n" + buyTen + "expect pays nothing");
  // Ten coins at a chance of 0.1 are worth 1 per win on average. Buying again after the amount is
  // typed must leave that amount and the name alone.
  game.Run("tap amountInputField\n type 10\n expect A win pays 1\n" + buyTen + "tap SetRewardButton");
  EXPECT_EQ(slot(0).RemainAmount->text(), std::to_string(coins()));
  EXPECT_EQ(panel().GetRewardData(), (std::vector<RewardData>{{"items_70", 10, 0.1f}}));
  EXPECT_EQ(panel().GameName, "Mine");
}

TEST_F(CreatorTest, AnOwnedPackIsOfferedInOneSlotAtATime) {
  Own(R"({"item_id":"items_70","amount":0},{"item_id":"items_111","amount":1},{"item_id":"items_999","amount":1},
         {"item_id":"items_112","amount":1})");
  OpenDesign();
  game.Run("tap OpenRewardObjectPanel\n tap RewardSlot1");
  // Of the four listed items two are on offer, items_111 and items_112.
  EXPECT_EQ(panel().RewardContent->childCount(), 2);
  game.Run("tap items_111\n tap amountInputField\n type 1\n tap chanceInputField\n type 25\n tap RewardSlot2");
  // items_111 is now held by slot 1, so slot 2 has just the other pack to show.
  EXPECT_EQ(panel().RewardContent->childCount(), 1);
  game.Run("tap items_112\n tap SetRewardButton");
  // items_112 was picked without an amount or a chance being typed and is left out of the reward.
  EXPECT_EQ(panel().GetRewardData(), (std::vector<RewardData>{{"items_111", 1, 0.25f}}));

  game.Run("tap OpenRewardObjectPanel\n tap RewardSlot1\n tap RemoveRewardButton\n tap SetRewardButton");
  EXPECT_TRUE(panel().GetRewardData().empty());
  game.Run("tap CloseSkinObjectHolder\n tap EditVezazov10");
  // Opening the design a second time must not add another set of slots.
  EXPECT_EQ(panel().RewardObjectContent->childCount(), 3);
  EXPECT_EQ(slot(2).rewardId, "");
}

TEST_F(CreatorTest, TheOwnListPagesFromTheNewestAndOpensAGameInItsSkins) {
  for (int number = 1; number <= 12; ++number) LiveGameData().listContent.push_back(fmt::format("a {}", number));
  auto& list = game.Find<ContentListPanel>();
  const auto page = [&] {
    return fmt::format("{}|{}|{}", list.currentPageNumber->text(), list.itemNames[0]->text(),
                       list.itemNames[4]->text());
  };
  game.Run("tap SetUImodeButton\n tap PublicGameButton\n tap PreviousOwnPage");
  // Five names fit a page: 12 to 8, 7 to 3, then 2 and 1. Both ends hold, so going back from page
  // 1 or past page 3 changes nothing.
  EXPECT_EQ(page(), "1|a 12|a 8");
  game.Run("tap NextOwnPage\n tap NextOwnPage\n tap NextOwnPage");
  EXPECT_EQ(page(), "3|a 2|");

  // The last page has two games, so its fifth row must send no request; the count of 1 below is
  // from row 0.
  list.GoToItem(4);
  game.Run("tap GoToItem0\n wait 0.5");
  EXPECT_EQ(game.server().Count("/v1/content//"), 1);
  // The space in the name has to be escaped in the address.
  EXPECT_EQ(game.server().Last("/v1/content//").target, "/v1/content//a%202");
  EXPECT_FALSE(booth().active()) << "the service knows no such game";

  const Json metadata =
      Listed("", {"Slot", R"([{"skinType":"Wall","SkinId":"skin-wall-grotto"}])", "[]", ""})["metadata"];
  game.server().Answer("/v1/content//", 200, Json::Object({{"data", Json::Object({{"content", metadata}})}}).Dump());
  game.Run("tap GoToItem1\n await Pick a prize");
  EXPECT_TRUE(Wears("skin-wall-grotto"));
  game.Run(
      "tap LeaveVezazov10\n tap CloseContentListPanel\n tap vezazov10Button\n tap EnterMinigame\n await Pick a prize");
  // The opened game's skins were on loan; the player's own booth has its default wall again.
  EXPECT_TRUE(Wears("skin-wall-boardwalk"));
}

}  // namespace
}  // namespace veyra
