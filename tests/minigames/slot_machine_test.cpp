/*
 * Plays the slot machine inside a running game and checks what a roll costs, when its prize
 * arrives and what an interruption does to it. The fixture opens the panel before each test body.
 * RollFor narrows the reward table to a single tier, so the outcome is certain, and Owned lets a
 * test compare the save before and after. The draw itself is checked apart, on plain tables with
 * fixed draws.
 */
#include "engine/audio.h"
#include "minigames/slot_machine/prizes.h"
#include "minigames/slot_machine/slot_machine_handler.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/panel_switcher.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Percentages add up in order of tier, not of the table: tier 1 takes draws up to 0.50, tier 2 up
// to 0.80 and tier 3 up to 1. A bound belongs to the lower tier, so 0.5 is still tier 1.
TEST(SlotMachineOdds, RowsCountInTierOrderAndAShortTableCanMiss) {
  const SlotMachineReward shuffled[] = {{3, 20}, {1, 50}, {2, 30}};
  for (const auto& [draw, tier] : {std::pair{0.0f, 1}, {0.5f, 1}, {0.51f, 2}, {0.81f, 3}, {1.0f, 3}}) {
    EXPECT_EQ(DrawTier(shuffled, draw), tier) << draw;
  }
  // These sum to 90, so 0.95 lies beyond the last tier and gives none.
  const SlotMachineReward ninety[] = {{1, 50}, {2, 40}};
  EXPECT_EQ(DrawTier(ninety, 0.95f), std::nullopt);
}

class SlotMachineTest : public testing::Test {
 protected:
  SlotMachineTest() { Open(); }

  void Open() {
    PanelSwitcher::Instance->OpenSlotMachinePanel();
    game.Wait(0.6f);
  }
  void RollFor(int tier) {
    machine.slotMachineRewards = {{tier, 100}};
    game.Run("tap rollButton");
  }
  int Owned(ItemType type) {
    int count = 0;
    for (const auto& item : LiveGameData().obtainedItems) count += item.itemType == type ? item.quantity : 0;
    return count;
  }

  // Has to be declared before machine, whose initializer searches the running game.
  TestGame game{{.save = R"({"Lumion": 500})"}};
  SlotMachineHandler& machine = game.Find<SlotMachineHandler>();
};

class SlotMachineTierTest : public SlotMachineTest, public testing::WithParamInterface<int> {};

TEST_P(SlotMachineTierTest, TheLightStopsOnTheDrawnTierAndThenItsPrizeIsGiven) {
  const int tier = GetParam();
  const char* hostSound = std::array{"clownHorn", "tesskaSurprised", "tesskaLaugh"}[tier - 1];
  const ItemType prize = tier == 3 ? ItemType::Item : ItemType::Costume;
  const int before = Owned(prize);
  RollFor(tier);
  // A second Roll during the first must change nothing: 500 less one price of 200 leaves 300.
  machine.Roll();
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 300);
  game.Wait(7);
  EXPECT_EQ(Owned(prize), before);
  EXPECT_FALSE(machine.rollButton->interactable());

  game.WaitUntil([&] { return !machine.isRolling(); });
  const auto sounds = game.engine().audio().TakeOneShots();
  EXPECT_EQ(std::ranges::count_if(sounds, [](const auto& sound) { return sound.starts_with("slotMachine_"); }),
            30 + tier);
  EXPECT_EQ(std::ranges::count(sounds, hostSound), 1);
  for (int cover = 0; cover < 3; ++cover)
    EXPECT_EQ(machine.rewardTierCovers[cover]->alpha(), cover == tier - 1 ? 0 : 0.3f);
  EXPECT_EQ(Owned(prize), before + (tier == 1 ? 3 : 1));
}
INSTANTIATE_TEST_SUITE_P(Tiers, SlotMachineTierTest, testing::Values(1, 2, 3));

TEST_F(SlotMachineTest, PrizesThatHaveRunOutAreReplaced) {
  GetRewardForTier(1);
  EXPECT_EQ(MoneyManager::Instance->goldenTrash.amount, 0);
  GetRewardForTier(1);
  EXPECT_EQ(MoneyManager::Instance->goldenTrash.amount, 1);

  const int characters = Owned(ItemType::Character);
  // The size is read once, before the loop, because each prize shortens that list. The draw after
  // the loop finds no clothes left and gives a character instead.
  for (auto left = AssetsManager::Instance->GetAllValidNonDefaultClothes().size(); left > 0; --left)
    GetRewardForTier(2);
  EXPECT_EQ(Owned(ItemType::Character), characters);
  GetRewardForTier(2);
  EXPECT_EQ(Owned(ItemType::Character), characters + 1);
  EXPECT_EQ(AssetsManager::Instance->FindCharacter(LiveGameData().obtainedItems.back().itemID)->rarity, 4);
}

TEST_F(SlotMachineTest, ARollThatCannotBePaidIsGreyedAndDoesNothing) {
  MoneyManager::Instance->lumion.amount = machine.moonPearlRequired - 1;
  game.Frames();
  EXPECT_FALSE(machine.rollButton->interactable());
  machine.slotMachineRewards = {{3, 100}};
  // Called directly, past the greyed button, to show that Roll checks the balance itself.
  machine.Roll();
  EXPECT_FALSE(machine.isRolling());
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, machine.moonPearlRequired - 1);
  EXPECT_TRUE(game.Shows("Not enough Lumion"));
}

TEST_F(SlotMachineTest, LeavingOrQuittingInMidRollStillGivesThePrizeOnce) {
  RollFor(3);
  game.Run("wait 1\n tap LeaveSlotMachine\n wait 15");
  EXPECT_EQ(Owned(ItemType::Item), 1);

  game.Run("tap gachaContinueButton");
  Open();
  RollFor(3);
  EXPECT_TRUE(machine.isRolling());
  game.Restart();
  EXPECT_EQ(Owned(ItemType::Item), 2);
  // Two rolls at 200 out of 500: the restart neither refunds the second nor charges it again.
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 100);
}

TEST_F(SlotMachineTest, SmallTalkWaitsAfterALineAboutARoll) {
  TesskaSlotMachine& host = *machine.tesska;
  machine.StopAllRoutines();
  host.normalDialogues = {"Nice weather"};
  host.Talk(TesskaDialogue::PlayerRoll);
  // Four seconds after the line about the roll, small talk is still held back; at eight seconds it
  // gets through.
  for (const bool speaks : {false, true}) {
    game.Wait(4);
    host.Talk(TesskaDialogue::Normal);
    EXPECT_EQ(host.dialogueText->text() == "Nice weather", speaks);
  }
}

}  // namespace
}  // namespace veyra
