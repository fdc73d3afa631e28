// The echo panel's team tab: five slots under a cost limit, and a list of every owned copy to fill them from.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "expedition/echoes/inventory_slot.h"

namespace veyra {

class InventoryManager : public Component {
 public:
  using Slot = veyra::InventorySlot;
  using Card = veyra::EchoBanner;

  static inline Ref<InventoryManager> instance;

  Template EchoInventoryItemPrefab;
  Ref<Image> EchoBanner;  ///< The large picture of the chosen echo.
  Ref<Label> EnergyTmp;   ///< The team's cost against the limit.
  Ref<Node> InventoryPanelCanvas;
  Ref<Box> InventoryPanel;         ///< Its first child holds the cards.
  Ref<Node> EchoInventoryContent;  ///< Holds the cards in sight.
  Ref<EchoCardList> cardList;      ///< Every copy, in the order shown.
  std::vector<Ref<Slot>> InventorySlot;
  Ref<Slot> CurrentSlot;
  Ref<Slot> PreviousSlot;
  ListedCard CurrentEchoBanner;
  Ref<Button> EquipEchoBtn;
  Ref<Button> RemoveEchoBtn;
  Ref<Button> OpenInventoryBtn;
  Ref<Button> CloseInventoryBtn;
  Ref<Node> EchoStatsPanel;
  Ref<Label> EchoNameTMP;
  Ref<Label> EchoDescriptionTMP;
  Ref<Node> TeamStatsPanel;
  Ref<Label> TeamStatsTMP;
  int CostCount = 0;  ///< Counted when the tab is built.
  Ref<ScrollView> scrollRect;
  Ref<Node> ArrowDown;
  Ref<Node> ArrowUp;
  Ref<Dropdown> DropDown;
  bool IsInventoryActive = false;  ///< The list of cards is out.
  Ref<Label> NotifText;
  Tween NotifTween;
  // What stands in for a team without members, and for a list without cards.
  Ref<Node> emptyTeamHint;
  Ref<Node> emptyListHint;

  /// Builds the tab unless the flag says that it is built, and sets the flag.
  void InitInventory(bool& isInit);
  void ReInitInventory();
  void SetCurrentSlot(Slot& slot);
  void SetCurrentEchoBanner(int copy);
  void EquipEcho(int starLevel);
  void RemoveEcho();
  void SetStatTeam();
  void SetEchoStatPanel(const EchoSO& echo);
  /// Of the saved team, so it holds before the tab is built.
  int GetStatsBoost(StatType statType) const;
  const EchoSO* GetEchoSO(std::string_view name) const;
  void OnDropDownValueChanged(int value);
  void OpenInventory();
  /// Puts the list away, and uploads the save of a player who is signed in.
  void HandleInventoryCloseAnim();
  /// Has the map point at a team without members.
  void CheckIfAnySlotFilled();
  /// A message that comes while another shows is dropped.
  Routine showNotif(std::string text);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override {
    CheckScrollPosition();
    ShowWhatRemoveCanDo();
  }

 private:
  void FillSlots();
  void Refuse(std::string reason);
  void ShowCost();
  void ShowPreview(const EchoSO* echo);
  void CheckScrollPosition();
  /// Remove has nothing to take from an empty slot, so it looks it.
  void ShowWhatRemoveCanDo();
  void StopSliding();
  int CurrentSlotIndex() const;
};

}  // namespace veyra
