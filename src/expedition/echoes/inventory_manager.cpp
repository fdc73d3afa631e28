/*
 * Keeps the team tab in step with the save. ReInitInventory fills the card list from the owned
 * copies, then fills the slots from the saved team by looking up their cards in that list, so the
 * list has to come first. A tap on a slot and a tap on a card set CurrentSlot and
 * CurrentEchoBanner, and EquipEcho and RemoveEcho work on those two. Both change the slot, the
 * taken mark on its card, CostCount and the live game data together. Opening and closing the list
 * only moves widgets, apart from the refresh and the upload at closing.
 */
#include "expedition/echoes/inventory_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "expedition/echoes/card_list.h"
#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/map/map_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {
namespace {

int CostLimit() { return DataBankManager::Instance->CurrentLevel().MaximumCostLimit; }

}  // namespace

void InventoryManager::OnCreate() {
  // When the claim fails nothing below is bound, so this component answers no button.
  if (!ClaimInstance(instance)) return;
  OpenInventoryBtn->Bind(*this, &InventoryManager::OpenInventory);
  CloseInventoryBtn->Bind(*this, &InventoryManager::HandleInventoryCloseAnim);
  // The 0 is never equipped: without a chosen card EquipEcho refuses before it uses the star
  // level.
  EquipEchoBtn->Bind(*this, [this] { EquipEcho(CurrentEchoBanner ? CurrentEchoBanner.listed().star : 0); });
  cardList->onTap = [this](int copy) { SetCurrentEchoBanner(copy); };
  RemoveEchoBtn->Bind(*this, &InventoryManager::RemoveEcho);
  DropDown->onValueChanged.Subscribe(*this, &InventoryManager::OnDropDownValueChanged);
  for (const auto& slot : InventorySlot) {
    slot->SelectBtn->Bind(*this, [this, slot] {
      SetCurrentSlot(*slot);
      // An empty slot shows a plus, which promises the list.
      if (!slot->echoSO && !IsInventoryActive) OpenInventory();
    });
  }
}

void InventoryManager::OnFirstFrame() { SeedTeamSlots(LiveGameData()); }

void InventoryManager::InitInventory(bool& isInit) {
  InventoryPanelCanvas->Show();
  // The exchange sets the flag and hands back its old value, so a second call with the same flag
  // just shows the canvas.
  if (!std::exchange(isInit, true)) ReInitInventory();
}

void InventoryManager::ReInitInventory() {
  InventoryPanelCanvas->Show();
  // A save that came from the cloud after the first frame may have no slots yet.
  SeedTeamSlots(LiveGameData());
  // OnDropDownValueChanged answers Default with a rebuild, so a notification from here would lead
  // back into this method.
  DropDown->SetValue(static_cast<int>(CardOrder::Default), false);
  cardList->Clear();
  // The chosen copy is a position in the list that was just cleared, so it must not outlive it.
  CurrentEchoBanner = {};
  for (const auto& [echo, star] : OwnedCopies(LiveGameData())) {
    cardList->Add(*echo, star, fmt::format("EchoCard{}", cardList->count() + 1));
  }
  emptyListHint->SetShown(cardList->count() == 0);
  // Needs the full list to find each member's card, and must run before ShowCost because it counts
  // the cost anew.
  FillSlots();
  ShowCost();
  if (cardList->count() > kCardsInSight) ArrowDown->Show();
  SetStatTeam();
}

// Entry number n of the saved team belongs to slot number n. A slot without an entry, or whose
// entry has no card in the list, stays empty and adds no cost.
void InventoryManager::FillSlots() {
  const auto& team = LiveGameData().PlayerEquippedEchoes;
  CostCount = 0;
  for (int index = 0; index < std::ssize(InventorySlot); ++index) {
    Slot& slot = *InventorySlot[index];
    slot.RemoveEcho();
    if (index >= team.size()) continue;
    const auto& [name, star] = team.EntryAt(index);
    const int copy = cardList->Find(name, star);
    if (copy < 0) continue;
    const EchoSO& echo = *cardList->at(copy).echo;
    // The count stays zero until a member with a cost has been added, so the picture goes to the
    // first member and not to the last.
    if (CostCount == 0) ShowPreview(&echo);
    CostCount += echo.Cost();
    slot.Init(echo, star, {cardList, copy});
  }
}

void InventoryManager::SetCurrentSlot(Slot& slot) {
  // The old border is hidden before the new one is shown. In the other order, a second tap on the
  // same slot would leave it without a border.
  if (PreviousSlot) PreviousSlot->SelectBorderImage->Hide();
  PreviousSlot = CurrentSlot = slot;
  ShowPreview(slot.echoSO);
  slot.SelectBorderImage->Show();
}

void InventoryManager::SetCurrentEchoBanner(int copy) {
  const EchoSO& echo = *cardList->at(copy).echo;
  SetEchoStatPanel(echo);
  CurrentEchoBanner = {cardList, copy};
  cardList->SetChosen(copy);
  ShowPreview(&echo);
  EchoDescriptionTMP->SetText(EchoComparisonText(echo, CurrentSlot ? CurrentSlot->echoSO : nullptr));
}

// All checks come before the first change, so a refusal leaves the slot, the cost and the save as
// they were.
void InventoryManager::EquipEcho(int starLevel) {
  if (!CurrentSlot) return Refuse("No slot selected");
  if (!CurrentEchoBanner) return Refuse("No echo selected");
  const EchoSO& echo = *CurrentEchoBanner.listed().echo;
  // Compares definitions and not star levels, so another copy of an equipped echo is refused too,
  // even for the slot that holds it.
  if (std::ranges::any_of(InventorySlot, [&](const auto& slot) { return slot->echoSO == &echo; })) {
    return Refuse("Cannot equip the same echo");
  }
  // The echo being replaced gives its cost back first. With a count of 9, a 3 in the slot and a 4
  // to equip, the result is 9 - 3 + 4 = 10, which a limit of 10 still allows.
  const int cost = CostCount - (CurrentSlot->echoSO ? CurrentSlot->echoSO->Cost() : 0) + echo.Cost();
  if (cost > CostLimit()) return Refuse("Cost limit exceeded");

  GameData& data = LiveGameData();
  // An entry whose copy is gone shows as an empty slot, but still holds the name.
  if (const int stale = data.PlayerEquippedEchoes.IndexOf(echo.EchoName); stale >= 0) data.RemoveEchoFromTeam(stale);
  // Must come before Init, which overwrites the slot's card; the old card would otherwise keep its
  // taken mark.
  CurrentSlot->ReleaseCard();
  EchoInventoryManager::instance->IsMergeInit = false;
  CostCount = cost;
  ShowCost();
  CurrentSlot->Init(echo, starLevel, CurrentEchoBanner);
  data.EquipEchoToTeamWithRemoval(echo.EchoName, starLevel, CurrentSlotIndex());
  // Reads the saved team, so it has to follow the write to the save.
  CheckIfAnySlotFilled();
}

void InventoryManager::RemoveEcho() {
  if (!CurrentSlot) return LogInfo("No slot selected");
  if (!CurrentSlot->echoSO) return LogInfo("No echo in slot");
  EchoInventoryManager::instance->IsMergeInit = false;
  CurrentSlot->ReleaseCard();
  // Takes the cost from the slot's echo, so it must run before the slot's RemoveEcho sets that to
  // null.
  CostCount -= CurrentSlot->echoSO->Cost();
  ShowCost();
  CurrentSlot->RemoveEcho();
  LiveGameData().RemoveEchoFromTeam(CurrentSlotIndex());
  CheckIfAnySlotFilled();
}

// Works from the save and not from the slots. Equipping and removing do not call it, so the totals
// catch up when the list is closed or the tab is rebuilt.
void InventoryManager::SetStatTeam() {
  TeamStatsTMP->SetText(TeamStatsText(SavedTeam()));
  emptyTeamHint->SetShown(TeamStatsTMP->text().empty());
}

void InventoryManager::SetEchoStatPanel(const EchoSO& echo) { EchoNameTMP->SetText(echo.EchoName); }

int InventoryManager::GetStatsBoost(StatType statType) const { return StatBoost(SavedTeam(), statType); }

const EchoSO* InventoryManager::GetEchoSO(std::string_view name) const {
  return MapManager::Instance->FindEchoByName(name);
}

void InventoryManager::OnDropDownValueChanged(int value) {
  const auto order = static_cast<CardOrder>(value);
  // A rebuild brings back the order of OwnedCopies, and drops the chosen card with it.
  if (order == CardOrder::Default) return ReInitInventory();
  cardList->Sort(order);
}

void InventoryManager::OpenInventory() {
  StopSliding();
  EnergyTmp->Show();
  EchoDescriptionTMP->SetText("");
  EchoNameTMP->SetText("");
  tween::Fade(*InventoryPanel, 1, 0.5f).OnComplete(*this, [this] { InventoryPanel->node().child(0).Show(); });
  tween::Move(*EchoBanner, {-260, -50}, 0.5f);
  tween::Resize(*EchoBanner, {350, 350}, 0.5f);
  tween::MoveX(*TeamStatsPanel, -600, 0.5f);
  tween::MoveX(EchoStatsPanel->Show(), -200, 0.5f);
  tween::MoveY(*DropDown, -170, 0.5f);
  tween::MoveY(*EquipEchoBtn, 30, 0.3f);
  tween::MoveY(*RemoveEchoBtn, 30, 0.5f);
  tween::MoveY(*OpenInventoryBtn, -300, 0.4f);
  Node& close = *CloseInventoryBtn;
  // The steps run one after another, 0.7 + 0.4 + 0.3 = 1.4 seconds in all, while the other slides
  // end within 0.5.
  Sequence(close)
      .Append(tween::MoveY(close, 160, 0.7f))
      .Append(tween::MoveX(close, -15, 0.4f))
      .Append(tween::MoveX(close, -20, 0.3f));
  // Set at once and not when the slides end, so a tap on an empty slot meanwhile does not start
  // them again.
  IsInventoryActive = true;
}

void InventoryManager::HandleInventoryCloseAnim() {
  StopSliding();
  EnergyTmp->Hide();
  EchoDescriptionTMP->SetText("");
  tween::Fade(*InventoryPanel, 0, 0.2f).OnComplete(*this, [this] { InventoryPanel->node().child(0).Hide(); });
  if (CurrentSlot && CurrentSlot->echoSO) tween::Resize(*EchoBanner, {400, 400}, 0.5f);
  EchoStatsPanel->Hide();
  SetStatTeam();
  tween::Move(*EchoBanner, {144, 0}, 0.5f);
  tween::MoveX(*TeamStatsPanel, -200, 0.5f);
  tween::MoveY(*DropDown, -250, 0.5f);
  tween::MoveY(*EquipEchoBtn, -300, 0.5f);
  tween::MoveY(*RemoveEchoBtn, -300, 0.3f);
  tween::MoveY(*OpenInventoryBtn, 30, 0.3f);
  tween::MoveY(*CloseInventoryBtn, 400, 0.5f);
  IsInventoryActive = false;
  // Needs at least one slot, since front() of an empty vector is undefined.
  SetCurrentSlot(*InventorySlot.front());
  CheckIfAnySlotFilled();
  // EquipEcho and RemoveEcho have already written to the live game data, so one upload at closing
  // covers every change made while the list was out.
  if (SignedIn()) DataPersistenceManager::instance->BackUpToCloud();
}

void InventoryManager::CheckIfAnySlotFilled() {
  // The slots are only filled once the tab has been opened, so it is the saved team that tells.
  if (!SavedTeam().empty()) {
    MapManager::Instance->StopAnimationExmark();
  } else {
    MapManager::Instance->AnimationtExMark();
  }
}

Routine InventoryManager::showNotif(std::string text) {
  if (NotifText->node().shown()) co_return;
  NotifText->SetText(std::move(text)).Show();
  NotifTween = tween::ShakePosition(*NotifText, 1, {.strength = 2, .vibrato = 45, .randomness = 45});
  // Runs when the routine is cut short as well. A label left showing would make the check at the
  // top drop every later message.
  const ScopeExit clear([this] {
    NotifTween.Complete();
    if (NotifText) NotifText->SetText("").Hide();
  });
  // Slightly longer than the shake's 1 second, so the shake can finish by itself.
  co_await Seconds(1.1f);
}

void InventoryManager::Refuse(std::string reason) { StartRoutine(showNotif(std::move(reason))); }

void InventoryManager::ShowCost() { EnergyTmp->SetText(fmt::format("Cost {}/{}", CostCount, CostLimit())); }

void InventoryManager::ShowPreview(const EchoSO* echo) {
  EchoBanner->SetShown(echo != nullptr);
  if (echo) EchoBanner->sprite = echo->EchoSprite;
}

// Runs every frame, so no method that changes the slot has to update the button.
void InventoryManager::ShowWhatRemoveCanDo() { RemoveEchoBtn->SetInteractable(CurrentSlot && CurrentSlot->echoSO); }

void InventoryManager::CheckScrollPosition() {
  const bool scrolls = IsInventoryActive && cardList->count() > kCardsInSight;
  const float position = scrollRect->verticalPosition();
  const bool atTop = position >= 0.99f, atBottom = position <= 0.01f;
  // Between the ends the arrows stay as they were: at 0.5 nothing changes, at 0.99 or above only
  // the down arrow can show, and at 0.01 or below only the up arrow.
  if (!atTop && !atBottom) return;
  ArrowDown->SetShown(scrolls && atTop);
  ArrowUp->SetShown(scrolls && !atTop);
}

// The two slides differ in length, so the end of an interrupted one would undo part of the other.
void InventoryManager::StopSliding() {
  tween::Kill(*InventoryPanel);
  for (const Node* node : {&EchoBanner->node(), TeamStatsPanel.get(), &DropDown->node(), &EquipEchoBtn->node(),
                           &RemoveEchoBtn->node(), &OpenInventoryBtn->node(), &CloseInventoryBtn->node()}) {
    tween::Kill(*node);
  }
}

// Gives the number of slots, one past the last index, when no slot is current, so callers check
// CurrentSlot first.
int InventoryManager::CurrentSlotIndex() const {
  return static_cast<int>(std::find(InventorySlot.begin(), InventorySlot.end(), CurrentSlot) - InventorySlot.begin());
}

}  // namespace veyra
