/*
 * Runs the map from its start to the opening of a field. At the start it binds the buttons, waits
 * for the catalogue, settles the time away and only then lets a new absence be stored. A tap on a
 * marker records the field, its price and the echo to farm, and the farming reads these later, so
 * a field must be opened before it is farmed. Each frame refreshes the stamina and the counters.
 * Invitations to a boss fight pass through here too, which keeps the rows, the count and the
 * damage in step.
 */
#include "expedition/map/map_manager.h"

#include <fmt/core.h>

#include "expedition/drops/offline_rules.h"
#include "expedition/echoes/inventory_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/state/game_data.h"

namespace veyra {

void MapManager::OnCreate() {
  // A manager that does not get the claim binds nothing, so one tap or level-up is not answered
  // twice.
  if (!ClaimInstance(Instance)) return;
  DataBankManager::Instance->onLevelUp.Subscribe(*this, &MapManager::LevelUpShow);
  // The field is read at the tap and not at the binding, so one binding serves whichever field is
  // open. The replay below reads CurrentField instead, which is the field last farmed.
  InfoPanel->FarmingButton->Bind(*this, [this] { StartRoutine(Farming(openedField_, false)); });
  InfoPanel->SkipFarmingButton->Bind(*this, [this] { FarmingMultipleTime(false, 1, *openedField_); });
  BossPanel->FarmingButton->Bind(*this, [this] { StartRoutine(Farming(openedField_, true)); });
  ReplayBtn->Bind(*this, [this] { StartRoutine(Farming(CurrentField, false)); });
}

void MapManager::OnFirstFrame() {
  StartRoutine(SetUpFields());
  StartRoutine(StartUp());
}

Routine MapManager::StartUp() {
  co_await Seconds(0.4f);
  // SetUpFields fills the fields in order without a pause between them, so once the last has its
  // echoes, all have. The offline rolls draw from these lists. There must be at least one field.
  co_await Until([this] { return !HushveilFields.back()->EchoSO.empty(); });
  const auto minutesAway = MinutesAway();
  const bool restored = offlineRestoreKelvane(minutesAway);
  UpdatePrismalt();
  // Both results are stored before they are tested. Calling the two inside the condition would
  // skip the pool whenever stamina had come back.
  const bool rolled = EarnOfflinePool(minutesAway);
  // The absence is about to be marked as paid, so a kill must not find its stamina, or the echoes that the new pool
  // banked, unsaved.
  if (restored || rolled) DataPersistenceManager::instance->SaveToLocal();
  StoreOfflineState(OfflinePool);
  absenceSettled_ = true;
  ObtainAllEchoButton->Bind(*this, &MapManager::ObtainAllEchoSO);
  openTutorailBtn->Bind(*this, [this] { TutorialPanel->ShowTutorialOnIndex(0); });
}

Routine MapManager::SetUpFields() {
  co_await Seconds(0.1f);
  co_await AssetsManager::Loaded();
  for (const auto& field : HushveilFields) {
    field->SetUp();
    // This routine runs at the start, on each opening of the map and after each reward. Clearing
    // first leaves one handler on the marker however often that happens.
    field->button->onClick.Clear();
    field->button->Bind(*this, [this, field] { OpenField(*field); });
  }
  RefreshInfoPanel();
}

void MapManager::OnFrame() {
  // The stamina is restored first, so the counter shows it in the same frame.
  RestoreKelvane();
  UpdateRemainingCatcher();
  UpdateKelvane();
  dataBankLevelText->SetText(fmt::format("Level {}", LiveGameData().currentDataBankLevel));
}

const EchoSO* MapManager::FindEchoByName(std::string_view echoName) const {
  return AssetsManager::Instance->FindEcho(echoName);
}

void MapManager::OpenMapCanvas() {
  LoadingPanel->ShowLoadingPanelV2(MapCanvas, BannerCanvas);
  // The save may have been replaced from the cloud since the last visit.
  UpdatePrismalt();
  StartRoutine(SetUpFields());
  if (LiveGameData().IsNewEchoGame) {
    TutorialPanel->ShowFirstTutorial();
    StartRoutine(HandleMobile(false, 1));
  }
  if (HushveilFieldRewardPanel->shown()) StartRoutine(DisablemobileInput());
}

void MapManager::CloseMapCanvas() { LoadingPanel->ShowLoadingPanelV2(BannerCanvas, MapCanvas); }

void MapManager::OpenField(HushveilField& field) {
  openedField_ = field;
  // MayFarm checks this price and Farming charges it, for a replay as well.
  CostPerFarming = CalculateCatcherRequire(field);
  if (field.IsBoss()) {
    BossPanel->titleText->SetText(field.title);
    OpenBossPanel(*field.EchoSO.front(), field.LevelRequire, CostPerFarming);
  } else {
    InfoPanel->titleText->SetText(field.title);
    OpenInfoPanel(field.EchoSO, field.LevelRequire, CostPerFarming);
  }
}

void MapManager::OpenInfoPanel(const std::vector<const EchoSO*>& echoSOs, int LevelReq, int Catcher) {
  InfoPanel->SetShown(true);
  InfoPanel->Init(echoSOs, LevelReq, Catcher);
  // Init marks the first card, so the first echo has to be the chosen one too, or the panel would
  // show one echo and farm another.
  ChoosenEchoToFarm = echoSOs.front();
  if (InventoryManager::instance->CostCount <= 0) InventoryManager::instance->CheckIfAnySlotFilled();
}

void MapManager::OpenBossPanel(const EchoSO& echoSOs, int DamageReq, int catcherRequire) {
  BossPanel->SetShown(true);
  BossPanel->Init(echoSOs, DamageReq, catcherRequire);
  BossPanel->ShowNotify(SignedIn() ? "" : kSignInNotice);
  ChoosenEchoToFarm = &echoSOs;
}

void MapManager::RefreshInfoPanel() {
  // A hidden panel is left alone, and so is the price of the field that was opened last.
  if (!InfoPanel->node().shown()) return;
  CostPerFarming = CalculateCatcherRequire(*openedField_);
  InfoPanel->Init(openedField_->EchoSO, openedField_->LevelRequire, CostPerFarming);
  // Init has just marked the first card again, so the player's own choice is put back.
  InfoPanel->ShowChosen(*ChoosenEchoToFarm);
}

void MapManager::AddFriendSlotBoss(Node& friendSlot, float damage) {
  // An invitation beyond the limit changes neither the list nor the damage, so the total covers
  // only the rows that are counted.
  if (std::ssize(FriendSlotBoss) >= kMostInvitedFriends) return;
  FriendSlotBoss.emplace_back(friendSlot);
  BossPanel->ShowInvitedCount(static_cast<int>(FriendSlotBoss.size()));
  BossPanel->AddDamageToTotal(damage);
}

// The row must be one that was added, with the same damage as then: 120 added and 120 taken away
// bring the total back to where it was.
void MapManager::RemoveFriendSlotBoss(Node& friendSlot, float damage) {
  std::erase(FriendSlotBoss, &friendSlot);
  BossPanel->ShowInvitedCount(static_cast<int>(FriendSlotBoss.size()));
  BossPanel->AddDamageToTotal(-damage);
}

void MapManager::LevelUpShow(int level) {
  PlaySound(&SoundEvents::levelUp);
  levelUpTMP->SetText(std::to_string(level));
  // A popup still running would hide the panel at its end and cut the new one short. The new one
  // starts from scale 0 and lasts 1.9 seconds: 0.2 to grow, 1.5 to stand and 0.2 to shrink.
  levelUpPopup_.Kill();
  levelUpPopup_ = Sequence(LevelUpPanel->Show().SetScale(0))
                      .Scale(1, 0.2f, Ease::OutBack)
                      .Interval(1.5f)
                      .Scale(0, 0.2f, Ease::InBack)
                      .Call([this] { LevelUpPanel->Hide(); });
}

void MapManager::AnimationtExMark() {
  // The punch loops forever, so a second call must not lay another over it.
  if (ExmarkTween.active()) return;
  ExmarkTween = tween::PunchScale(Exmark->Show(), 0.1f, 1, 1, 1).SetLoops(kForever);
}

void MapManager::StopAnimationExmark() {
  if (!ExmarkTween.active()) return;
  ExmarkTween.Kill();
  // The tween may be stopped in the middle of a punch, so the scale is put back for the next
  // showing.
  Exmark->Hide().SetScale(1);
}

void MapManager::UpdatePrismalt() { PrismaltTMP->SetText(std::to_string(LiveGameData().Prismalt)); }

Routine MapManager::HandleMobile(bool IsEnable, float delay) {
  co_await Seconds(delay);
  // A panel that was closed in the meantime would never give the scrolling back.
  const bool covered = TutorialPanel->node().shown() || HushveilFieldRewardPanel->shown();
  if (IsEnable || covered) mobileInput->SetEnabled(IsEnable);
}

Routine MapManager::DisablemobileInput() { return HandleMobile(false, 1.2f); }

void MapManager::AddExp(int exp) { LiveGameData().AddExp(exp); }

void MapManager::ObtainAllEchoSO() {
  for (const EchoSO* echo : AssetsManager::Instance->allEchoes) {
    LiveGameData().AddEchoToBank(echo->EchoName, StarLevel::FiveStar);
  }
}

}  // namespace veyra
