// The echo panel's merge tab: five spare copies become one that reaches a new star level.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "expedition/drops/drop_rules.h"
#include "expedition/echoes/inventory_slot.h"
#include "expedition/echoes/team_rules.h"

namespace veyra {

class EchoMergeManager : public Component {
 public:
  Ref<Label> NotifyText;
  Tween NotifyTween;
  std::vector<Ref<InventorySlot>> MergeSlot;
  Ref<ScrollView> scrollRect;
  Ref<Node> InventoryPanelContent;  ///< Holds the cards in sight.
  Ref<EchoCardList> cardList;       ///< Every spare copy, in the order shown.
  Template InventorySlotPrefab;
  Ref<Node> ArrowDown;
  EchoFrames BorderIco;
  Ref<Node> PossibleRewardContent;
  Template PossibleRewardPrefab;
  Ref<Button> MergeBtn;
  Ref<Dropdown> sortChoice;
  Ref<Node> emptyListHint;

  /// Builds the tab unless the flag says that it is built, and sets the flag.
  void InitMergePanel(bool& isInit);
  void ResetAllMergeSlot();
  /// The card's tap.
  void SetMergeEcho(const EchoSO& echo, int copy);
  void RemoveMergeEcho(InventorySlot& slot);
  void Merge();
  /// Banks one new copy, and records it in the table.
  void EarnRandomEcho(RewardDrop& result);
  void OnDropDownValueChanged(int value);
  Sprite GetBordericonByStarLevel(int star) const { return BorderIco.Of(star); }
  const EchoSO* GetEchoSO(std::string_view name) const;
  /// A message that comes while another shows is dropped.
  Routine Notify(std::string message);

  void OnCreate() override;
};

}  // namespace veyra
