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
  Ref<Node> InventoryPanelContent;
  Template InventorySlotPrefab;
  Ref<Node> ArrowDown;
  EchoFrames BorderIco;
  Ref<Node> PossibleRewardContent;
  Template PossibleRewardPrefab;
  Ref<Button> MergeBtn;
  Ref<Dropdown> sortChoice;
  Ref<Node> emptyListHint;

  /// Builds the tab unless the flag says that it is built, and sets the flag. The cards in sight come at once and the
  /// rest over the next frames; the flag is cleared again if the tab is left before the last.
  void InitMergePanel(bool& isInit);
  void ResetAllMergeSlot();
  void SetMergeEcho(const EchoSO& echo, EchoBanner& card);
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

 private:
  Node& AddCard(std::string name, const EchoSO& echo, int star);
  Routine AddCards(std::vector<EchoCopy> copies);

  RoutineHandle addingCards_;
};

}  // namespace veyra
