// The echo panel: it switches between the team, the data bank and the merge, and is the data bank tab itself.
#pragma once

#include <vector>

#include "expedition/echoes/data_bank_widgets.h"
#include "expedition/echoes/echo_merge_manager.h"
#include "expedition/echoes/inventory_manager.h"

namespace veyra {

class EchoInventoryManager : public Component {
 public:
  static inline Ref<EchoInventoryManager> instance;

  Ref<InventoryManager> inventoryManager;
  Ref<EchoMergeManager> echoMergeManager;
  Ref<Node> EchoInventoryPanel;
  Ref<Button> openEchoInventoryBtn;
  Ref<Button> openEchoInventoryBtn2;
  Ref<Button> closeEchoInventoryBtn;
  Ref<Button> inventoryButton;
  Ref<Button> DatabanklevelButton;
  Ref<Button> MergeEchoBtn;
  Ref<Node> InventoryPanel;
  Ref<Node> DatabankPanel;
  Ref<Node> MergePanel;
  Ref<Button> CurrentButton;
  Ref<Node> CurrentPanel;
  // Whether a tab's list has been built for this opening of the panel.
  bool IsInventoryInit = false;
  bool IsMergeInit = false;

  // --- The data bank tab
  Ref<ScrollView> DataBankScrollRect;
  Ref<Node> DatabanklevelPanel;
  std::vector<Ref<DataBankUI>> DataBankUis;
  Ref<Label> shownLevelTitle;
  Ref<Label> DatabankExpTMP;
  Ref<Label> DatabankDropRate;
  Ref<Label> DatabankCostLimit;
  Ref<Label> EnhancedDropRate;
  Ref<Label> EchoDropRateRarity1;
  Ref<Label> EchoDropRateRarity2;
  Ref<Node> RewardContentPanel;
  std::function<Template(const Reward&)> RewardPrefab;
  Ref<Button> ClaimRewardBtn;
  // The widths, in characters, of the words in front of the drop rate and the cost limit.
  int pad1 = 0;
  int pad2 = 0;

  void OpenEchoPanel();
  void ChangeCurrentButton(Button& button);
  void closeEchoPanel();

  void OpenDataBankLevelPanel();
  /// Of the player's own level.
  void ClaimReward();
  void ClaimReward(int level);
  static void SetColorByrarity(int rarity, Label& label);

  void OnCreate() override;

 private:
  void ShowLevel(int index);

  int shownLevel_ = 0;
};

}  // namespace veyra
