/*
 * Fills the merge slots from the list of spare copies and trades them for one new copy. A tap on a
 * card puts it in the first free slot, a tap on a slot takes it out, and Merge banks the result
 * before it removes what the slots hold. Slots and list are tied by the copy number that a slot
 * keeps, so the slots are emptied before the list is sorted or built again.
 */
#include "expedition/echoes/echo_merge_manager.h"

#include <algorithm>

#include "expedition/drops/reward_row.h"
#include "expedition/echoes/card_list.h"
#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/echoes/merge_rules.h"
#include "expedition/map/map_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

const EchoSO& AnyEcho() { return *Utils::GetRandomElement(AssetsManager::Instance->allEchoes); }

const auto& CurrentRarities() { return DataBankManager::Instance->CurrentLevel().EchoDropRateByRarity; }

bool IsFree(const Ref<InventorySlot>& slot) { return !slot->CurrentIventoryEchoBanner; }

}  // namespace

void EchoMergeManager::OnCreate() {
  MergeBtn->Bind(*this, &EchoMergeManager::Merge);
  sortChoice->onValueChanged.Subscribe(*this, &EchoMergeManager::OnDropDownValueChanged);
  for (const auto& slot : MergeSlot) slot->SelectBtn->Bind(*this, [this, slot] { RemoveMergeEcho(*slot); });
  cardList->onTap = [this](int copy) { SetMergeEcho(*cardList->at(copy).echo, copy); };
}

void EchoMergeManager::InitMergePanel(bool& isInit) {
  if (std::exchange(isInit, true)) return;
  ResetAllMergeSlot();
  sortChoice->SetValue(static_cast<int>(CardOrder::Default), false);
  cardList->Clear();
  PossibleRewardContent->DestroyChildren();
  // One sample for each star level of the current table: the stars come from the table, the echo
  // that shows them is a random pick.
  for (const auto& [star, weight] : CurrentRarities()) {
    PossibleRewardContent->Spawn("PossibleReward", PossibleRewardPrefab)
        .Require<HushveilFieldRewardUI>()
        .SetupPosibleEcho(AnyEcho(), star);
  }

  // A working copy of the team, from which an entry is struck once it has been matched, so one
  // copy stays back for each equipped echo. With three copies of an echo at 3 stars and one of
  // them equipped, the first is skipped and the other two are listed.
  auto stillToLeaveOut = LiveGameData().PlayerEquippedEchoes;
  for (const auto& [echo, star] : OwnedCopies(LiveGameData())) {
    if (stillToLeaveOut.Get(echo->EchoName) == star) {
      stillToLeaveOut.erase(echo->EchoName);
    } else {
      cardList->Add(*echo, star, fmt::format("MergeCard{}", cardList->count() + 1));
    }
  }
  emptyListHint->SetShown(cardList->count() == 0);
  ArrowDown->SetShown(cardList->count() > kCardsInSight);
}

void EchoMergeManager::ResetAllMergeSlot() {
  for (const auto& slot : MergeSlot) RemoveMergeEcho(*slot);
}

void EchoMergeManager::SetMergeEcho(const EchoSO& echo, int copy) {
  const ListedCard card{cardList, copy};
  // Compares the card, not the echo, so two equal copies can fill two slots but one card cannot
  // fill both.
  if (std::ranges::any_of(MergeSlot, [&](const auto& slot) { return slot->CurrentIventoryEchoBanner == card; })) return;
  const auto free = std::ranges::find_if(MergeSlot, IsFree);
  if (free == MergeSlot.end()) return;
  const int star = cardList->at(copy).star;
  (*free)->InitMergeSlot(echo, star, GetBordericonByStarLevel(star), card);
  (*free)->SelectBtn->SetInteractable(true);
}

void EchoMergeManager::RemoveMergeEcho(InventorySlot& slot) {
  slot.ReleaseCard();
  slot.RemoveEcho();
  // A tap takes an echo out of its slot, so an empty one does not answer; it stays lit, as it waits for a card.
  slot.SelectBtn->SetInteractable(false);
  slot.SelectBtn->node().greyed = false;
}

void EchoMergeManager::Merge() {
  if (std::ranges::any_of(MergeSlot, IsFree)) {
    StartRoutine(Notify("Please select 5 echoes to merge"));
    return;
  }
  PlaySound(&SoundEvents::gachaRewardAppear);
  // The gain comes first: banking can save on its way, and no save may hold the loss alone.
  RewardDrop result;
  EarnRandomEcho(result);
  for (const auto& slot : MergeSlot) {
    // The slot is read for the bank and the list first, as RemoveMergeEcho empties it. The slots
    // still to come keep their copy numbers, so Remove must not renumber the other copies.
    LiveGameData().RemoveEchoFromBank(slot->echoSO->EchoName, static_cast<StarLevel>(slot->StarLevel));
    cardList->Remove(slot->CurrentIventoryEchoBanner.copy);
    RemoveMergeEcho(*slot);
  }
  DataPersistenceManager::instance->SaveToLocal();
  // The team tab has to build its list again, as the owned copies have changed; the merge list is
  // brought up to date in place.
  EchoInventoryManager::instance->IsInventoryInit = false;

  const auto& [name, star] = result.EntryAt(0);
  const int fresh = cardList->Add(*GetEchoSO(name), star, "NewEchoSlot" + name, true);
  scrollRect->SetOffset({});
  if (EchoBanner* card = cardList->CardOf(fresh))
    tween::Scale(card->node().SetScale(0), 1, 0.5f).SetEase(Ease::OutBack);
  ArrowDown->SetShown(cardList->count() > kCardsInSight);
}

void EchoMergeManager::EarnRandomEcho(RewardDrop& result) {
  const int rolledStar = DrawStar(CurrentRarities()).value_or(kFewestEchoStars);
  EchoCopy copy = ChooseMergeResult(LiveGameData().echoList, CurrentRarities(), rolledStar);
  // If the choice finds no echo, the player gets a random one at the most stars, so the merge
  // still yields something.
  if (!copy.echo) copy = {&AnyEcho(), kMostStars};
  BankDrop(result, copy.echo->EchoName, copy.star);
}

void EchoMergeManager::OnDropDownValueChanged(int value) {
  ResetAllMergeSlot();
  const auto order = static_cast<CardOrder>(value);
  if (order != CardOrder::Default) return cardList->Sort(order);
  bool& isInit = EchoInventoryManager::instance->IsMergeInit;
  // The default order is the one in which the copies are first listed, so it comes back by
  // building the list again. The flag goes down first, or InitMergePanel would return at once.
  isInit = false;
  InitMergePanel(isInit);
}

const EchoSO* EchoMergeManager::GetEchoSO(std::string_view name) const {
  return MapManager::Instance->FindEchoByName(name);
}

Routine EchoMergeManager::Notify(std::string message) {
  if (NotifyText->node().shown()) co_return;
  NotifyText->SetText(std::move(message)).Show();
  NotifyTween = tween::ShakeScale(*NotifyText, 0.5f, {.strength = 0.1f});
  // Runs also if the routine is dropped during the wait, when the label may be gone, hence the
  // check.
  const ScopeExit clear([this] {
    if (NotifyText) NotifyText->SetText("").Hide();
  });
  co_await Seconds(0.6f);
}

}  // namespace veyra
