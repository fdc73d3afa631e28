/*
 * Opens and closes the echo panel, and fills the data bank tab from the level table and the
 * player's saved progress. ChangeCurrentButton is the way between tabs: it closes the tab in
 * CurrentButton, has the next one filled, then shows it. Each list tab gets a flag that keeps it
 * from being built twice, and closeEchoPanel resets both flags and clears both lists together. On
 * the data bank tab, a tap on a level goes to ShowLevel, which leaves the level in shownLevel_ for
 * the claim button to read.
 */
#include "expedition/echoes/echo_inventory_manager.h"

#include <fmt/core.h>

#include "expedition/map/map_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/kit/kit.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr const char* kClaimedWord = "Claimed";

}  // namespace

void EchoInventoryManager::OnCreate() {
  if (!ClaimInstance(instance)) return;
  openEchoInventoryBtn->Bind(*this, &EchoInventoryManager::OpenEchoPanel);
  openEchoInventoryBtn2->Bind(*this, &EchoInventoryManager::OpenEchoPanel);
  closeEchoInventoryBtn->Bind(*this, &EchoInventoryManager::closeEchoPanel);
  // Each lambda keeps its own copy of the button reference, as the braced list is gone once the
  // loop ends.
  for (const auto& tab : {inventoryButton, DatabanklevelButton, MergeEchoBtn}) {
    tab->Bind(*this, [this, tab] { ChangeCurrentButton(*tab); });
  }
  ClaimRewardBtn->Bind(*this, [this] { ClaimReward(shownLevel_); });
  for (int index = 0; index < std::ssize(DataBankUis); ++index) {
    DataBankUis[index]->SelectButton->Bind(*this, [this, index] { ShowLevel(index); });
  }
}

void EchoInventoryManager::OpenEchoPanel() {
  MapManager::Instance->mobileInput->SetEnabled(false);
  ChangeCurrentButton(*inventoryButton);
  EchoInventoryPanel->Show();
}

void EchoInventoryManager::ChangeCurrentButton(Button& button) {
  if (CurrentButton) {
    kit::SetSelected(*CurrentButton, false);
    // Puts the chosen copies back, so that a merge tab opened again starts with empty slots.
    if (CurrentButton == MergeEchoBtn) echoMergeManager->ResetAllMergeSlot();
    CurrentPanel->Hide();
  }
  if (inventoryButton == &button) {
    CurrentPanel = InventoryPanel;
    inventoryManager->InitInventory(IsInventoryInit);
  } else if (DatabanklevelButton == &button) {
    CurrentPanel = DatabankPanel;
    OpenDataBankLevelPanel();
  } else if (MergeEchoBtn == &button) {
    CurrentPanel = MergePanel;
    echoMergeManager->InitMergePanel(IsMergeInit);
  }
  if (!CurrentPanel) return;
  CurrentButton = button;
  kit::SetSelected(button, true);
  CurrentPanel->Show();
}

void EchoInventoryManager::closeEchoPanel() {
  MapManager::Instance->mobileInput->SetEnabled(true);
  EchoInventoryPanel->Hide();
  inventoryManager->HandleInventoryCloseAnim();
  // InitMergePanel returns at once while its flag is set, so a cleared list with the flag still up
  // would stay empty.
  IsMergeInit = IsInventoryInit = false;
  // Both lists are built anew at the next opening; only the cards in sight exist, so they go at once.
  inventoryManager->cardList->Clear();
  echoMergeManager->cardList->Clear();
  MapManager::Instance->RefreshInfoPanel();
}

void EchoInventoryManager::OpenDataBankLevelPanel() {
  DataBankScrollRect->SetHorizontalPosition(0);
  DatabanklevelPanel->Show();
  DataBankUis.back()->Fillbar->Hide();
  const DataBankLevelSO& current = DataBankManager::Instance->CurrentLevel();
  const int exp = LiveGameData().currentDataBankExp;
  DatabankExpTMP->SetText(fmt::format("{}/{}", exp, current.ExpForNextLevel));
  for (int index = 0; index < std::ssize(DataBankUis); ++index) {
    const bool isCurrent = index == current.Level;
    // Levels below the player's are full and those above are empty. At level 2 with 30 of 120
    // experience, nodes 0 and 1 get 1, node 2 gets 0.25 and the rest get 0.
    const float progress = isCurrent ? static_cast<float>(exp) / current.ExpForNextLevel : index < current.Level;
    DataBankUis[index]->Setup(progress, index, isCurrent);
  }
  ShowLevel(current.Level);
}

void EchoInventoryManager::ShowLevel(int index) {
  const DataBankLevelSO& level = DataBankManager::Instance->LevelAt(index);
  const bool reached = index <= LiveGameData().currentDataBankLevel;
  // A level that is reached but cannot be claimed counts as claimed. With the player at level 2,
  // level 3 reads Locked, and level 2 reads Claim until it is taken, then Claimed; only Claim
  // leaves the button on.
  const bool claimed = reached && !CanClaimLevel(index);
  // Hiding comes first, so that choosing the level already shown leaves its frame on.
  DataBankUis.at(shownLevel_)->selectionFrame->Hide();
  DataBankUis.at(index)->selectionFrame->Show();
  shownLevel_ = index;
  ClaimRewardBtn->SetInteractable(reached && !claimed);
  ClaimRewardBtn->label->SetText(claimed ? kClaimedWord : reached ? "Claim" : "Locked");
  RewardContentPanel->DestroyChildren();
  for (const Reward& reward : level.Rewards) {
    RewardContentPanel->Spawn("Reward", RewardPrefab(reward)).Require<DataBankReward>().SetRewardImage(reward, claimed);
  }

  shownLevelTitle->SetText(fmt::format("Level {}", index));
  // The inner braces take pad1 as the width of the words, and .7g drops trailing zeros, so a rate
  // of 12.5 prints as 12.5%.
  DatabankDropRate->SetText(fmt::format("{:<{}}{:.7g}%", "Drop Rate:", pad1, level.BaseDropRate));
  DatabankCostLimit->SetText(fmt::format("{:<{}}{}", "Cost Limit:", pad2, level.MaximumCostLimit));
  EnhancedDropRate->SetText(fmt::format("Enhanced Drop Rate:      {:.7g}%", level.EnhancedDropRate));
  int line = 0;
  for (const auto& label : {EchoDropRateRarity2, EchoDropRateRarity1}) {
    // An entry is taken only for a label that is shown, so a level with one rarity fills
    // EchoDropRateRarity2 and hides the other.
    label->SetShown(line < level.EchoDropRateByRarity.size());
    if (!label->node().shown()) continue;
    const auto [rarity, percent] = level.EchoDropRateByRarity.EntryAt(line++);
    SetColorByrarity(rarity, label->SetText(fmt::format("{}* : {}%", rarity, percent)));
  }
}

void EchoInventoryManager::ClaimReward() { ClaimReward(DataBankManager::Instance->CurrentLevel().Level); }

// Checks only for an earlier claim, not whether the level was reached; ShowLevel sees to that by
// switching the button off.
void EchoInventoryManager::ClaimReward(int level) {
  PlaySound(&SoundEvents::purchaseComplete);
  auto& claimed = LiveGameData().DatabankRewardClaimed;
  if (claimed.contains(level)) return;
  claimed[level] = true;
  for (const Reward& reward : DataBankManager::Instance->LevelAt(level).Rewards) {
    if (reward.Type == RewardType::Lumion) MoneyManager::Instance->lumion.Add(reward.Amount);
    if (reward.Type == RewardType::Silverflow) MoneyManager::Instance->silverflow.Add(reward.Amount);
  }
  for (auto* icon : RewardContentPanel->GetAllInChildren<DataBankReward>()) icon->SetStatus(true);
  ClaimRewardBtn->SetInteractable(false);
  ClaimRewardBtn->label->SetText(kClaimedWord);
}

void EchoInventoryManager::SetColorByrarity(int rarity, Label& label) {
  static constexpr Color kColors[] = {{0, 1, 0, 1}, {0, 0, 1, 1}, {0.6f, 0.2f, 0.8f, 1}, Color::Hex(0xFFEB04)};
  // Another rarity leaves the label and its plate as they were. Within the range, 2 stars take the
  // first color and 5 the last.
  if (rarity < kFewestEchoStars || rarity > kMostStars) return;
  const Color color = kColors[rarity - kFewestEchoStars];
  // No one ground suits all four, so the plate under the line is dark for green and yellow, and light for the others.
  label.SetColor(color).node().Require<Box>().color = color.g > 0.5f ? theme::kInk : kWhite;
}

}  // namespace veyra
