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
#include "shell/kit/kit.h"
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
}

void EchoMergeManager::InitMergePanel(bool& isInit) {
  if (isInit) return;
  // Stopping an unfinished build clears the flag, which is set again here.
  addingCards_.Stop();
  isInit = true;
  ResetAllMergeSlot();
  sortChoice->SetValue(static_cast<int>(CardOrder::Default), false);
  InventoryPanelContent->DestroyChildren();
  PossibleRewardContent->DestroyChildren();
  for (const auto& [star, weight] : CurrentRarities()) {
    PossibleRewardContent->Spawn("PossibleReward", PossibleRewardPrefab)
        .Require<HushveilFieldRewardUI>()
        .SetupPosibleEcho(AnyEcho(), star);
  }

  auto stillToLeaveOut = LiveGameData().PlayerEquippedEchoes;
  std::vector<EchoCopy> spare;
  for (const EchoCopy& copy : OwnedCopies(LiveGameData())) {
    if (stillToLeaveOut.Get(copy.echo->EchoName) == copy.star) {
      stillToLeaveOut.erase(copy.echo->EchoName);
    } else {
      spare.push_back(copy);
    }
  }
  emptyListHint->SetShown(spare.empty());
  ArrowDown->SetShown(std::ssize(spare) > kCardsInSight);
  addingCards_ = StartRoutine(AddCards(std::move(spare)));
}

Routine EchoMergeManager::AddCards(std::vector<EchoCopy> copies) {
  // With a thousand copies there are a hundred cards, whose building would hold the frame of the tap.
  constexpr int kCardsAFrame = 12;
  bool finished = false;
  const ScopeExit unfinished([&finished] {
    if (!finished && EchoInventoryManager::instance) EchoInventoryManager::instance->IsMergeInit = false;
  });
  for (int index = 0; index < std::ssize(copies); ++index) {
    if (index >= kCardsInSight && (index - kCardsInSight) % kCardsAFrame == 0) co_await NextFrame();
    const auto& [echo, star] = copies[index];
    AddCard(fmt::format("MergeCard{}", InventoryPanelContent->childCount() + 1), *echo, star);
  }
  finished = true;
  const auto order = static_cast<CardOrder>(sortChoice->value());
  if (order != CardOrder::Default) SortCards(*InventoryPanelContent, order);
}

void EchoMergeManager::ResetAllMergeSlot() {
  for (const auto& slot : MergeSlot) RemoveMergeEcho(*slot);
}

void EchoMergeManager::SetMergeEcho(const EchoSO& echo, EchoBanner& card) {
  if (std::ranges::any_of(MergeSlot, [&](const auto& slot) { return slot->CurrentIventoryEchoBanner == &card; }))
    return;
  const auto free = std::ranges::find_if(MergeSlot, IsFree);
  if (free == MergeSlot.end()) return;
  (*free)->InitMergeSlot(echo, card.StarLevel, GetBordericonByStarLevel(card.StarLevel), card);
}

void EchoMergeManager::RemoveMergeEcho(InventorySlot& slot) {
  slot.ReleaseCard();
  slot.RemoveEcho();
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
    LiveGameData().RemoveEchoFromBank(slot->echoSO->EchoName, static_cast<StarLevel>(slot->StarLevel));
    slot->CurrentIventoryEchoBanner->node().Destroy();
    RemoveMergeEcho(*slot);
  }
  DataPersistenceManager::instance->SaveToLocal();
  EchoInventoryManager::instance->IsInventoryInit = false;

  const auto& [name, star] = result.EntryAt(0);
  Node& card = AddCard("NewEchoSlot" + name, *GetEchoSO(name), star);
  card.SetSiblingIndex(0);
  kit::Tag(card, "New", "New!", kit::Tone::Gold).At(kTop, {0, -2});
  scrollRect->SetOffset({});
  tween::Scale(card.SetScale(0), 1, 0.5f).SetEase(Ease::OutBack);
  ArrowDown->SetShown(InventoryPanelContent->childCount() > kCardsInSight);
}

void EchoMergeManager::EarnRandomEcho(RewardDrop& result) {
  const int rolledStar = DrawStar(CurrentRarities()).value_or(kFewestEchoStars);
  EchoCopy copy = ChooseMergeResult(LiveGameData().echoList, CurrentRarities(), rolledStar);
  if (!copy.echo) copy = {&AnyEcho(), kMostStars};
  BankDrop(result, copy.echo->EchoName, copy.star);
}

void EchoMergeManager::OnDropDownValueChanged(int value) {
  ResetAllMergeSlot();
  const auto order = static_cast<CardOrder>(value);
  if (order != CardOrder::Default) return SortCards(*InventoryPanelContent, order);
  bool& isInit = EchoInventoryManager::instance->IsMergeInit;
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
  const ScopeExit clear([this] {
    if (NotifyText) NotifyText->SetText("").Hide();
  });
  co_await Seconds(0.6f);
}

Node& EchoMergeManager::AddCard(std::string name, const EchoSO& echo, int star) {
  auto& card = InventoryPanelContent->Spawn(std::move(name), InventorySlotPrefab).Require<EchoBanner>();
  card.selectBtn->Bind(card, [this, &echo, &card] { SetMergeEcho(echo, card); });
  card.InitInventoryMerge(echo, star);
  return card.node();
}

}  // namespace veyra
