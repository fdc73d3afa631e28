/*
 * Runs the panel that weighs the team's damage, with that of invited friends, against what a boss
 * requires. Init resets everything and shows the player's own team at once, while the friends'
 * rows follow when the fetch answers. The invitations themselves are kept in MapManager's
 * FriendSlotBoss; this panel asks the map to change them and greys its rows by that list.
 */
#include "expedition/map/boss_panel.h"

#include <fmt/core.h>

#include "expedition/echoes/echo_banner.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/effects.h"
#include "expedition/map/map_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/kit/theme.h"
#include "social/friends/friend_slot.h"

namespace veyra {

void HushveilFieldBossPanel::Init(const EchoSO& echoSOs, int DamageReq, int catcher) {
  // The list refers to rows that are destroyed further down, so it is emptied first.
  MapManager::Instance->FriendSlotBoss.clear();
  ShowInvitedCount(0);
  this->DamageReq = DamageReq;
  BossNotifyText->SetText("");
  CatcherRequireTMP->SetText(std::to_string(catcher));
  DamageReqTMP->SetText(fmt::format("Damage Required: {}", DamageReq));
  EchoImage->SetSpriteAroundPivot(echoSOs.EchoSprite);

  const Team team = SavedTeam();
  TeamContentPanel->DestroyChildren();
  for (const auto& [echo, star] : team) {
    TeamContentPanel->Spawn("TeamSlot", TeamSlotPrefab).Require<EchoBanner>().InitForBoss(*echo, star);
  }
  // AddDamageToTotal only ever adds, so the sum of an earlier opening must go first. DamageReq has
  // to be set by now as well, since it is compared there.
  TotalDamage = 0;
  AddDamageToTotal(static_cast<float>(BaseDamage(team)));

  ContentPanel->DestroyChildren();
  noFriendsText->SetText("Looking for your friends...");
  // A late answer to an earlier opening would replace rows that are invited by then.
  friendFetch_.Stop();
  friendFetch_ = StartTask(FriendshipDataManager::instance->DelayedGetFriendList(
      [this](const Fetched<FriendData>& friends) { OnFriendListReceived(friends); }, true));
}

void HushveilFieldBossPanel::OnFriendListReceived(const Fetched<FriendData>& friends) {
  if (!friends) {
    noFriendsText->SetText(
        SignedIn() ? "Your friends could not be reached. Try again later."
                   : "Bosses are fought together with friends. Sign in from the main screen to bring yours.");
    return;
  }
  // Emptied again, so that another answer replaces the rows instead of doubling them.
  ContentPanel->DestroyChildren();
  FriendshipDataManager::instance->Announce("Success to retrieve friend list.");
  for (const FriendData& ally : *friends) {
    if (!ally.Profile) continue;
    auto& row = ContentPanel->Spawn("FriendSlot", FriendSlotPrefab).Require<FriendSlot>();
    row.InitForBoss(ally, ally.Profile->PlayerEquippedEchoes);
  }
  noFriendsText->SetText(
      ContentPanel->childCount() > 0 ? "" : "No friend has a team yet. Add friends from the main screen.");
  ShowWhoCanBeInvited();
}

bool HushveilFieldBossPanel::ToggleInvitation(Node& row, float damage) {
  MapManager& map = *MapManager::Instance;
  const auto invited = [&] { return std::count(map.FriendSlotBoss.begin(), map.FriendSlotBoss.end(), &row) > 0; };
  if (invited()) {
    map.RemoveFriendSlotBoss(row, damage);
  } else {
    map.AddFriendSlotBoss(row, damage);
  }
  // Looks the row up again instead of assuming success, because the map refuses an invitation when
  // the list is full.
  return invited();
}

void HushveilFieldBossPanel::AddDamageToTotal(float damage) {
  TotalDamage += damage;
  const bool enough = TotalDamage >= static_cast<float>(DamageReq);
  TotalDamageTMP->SetText(fmt::format("Total Damage {:.0f}", TotalDamage))
      .SetColor(enough ? theme::kSuccess : theme::kAlert);
  // A requirement of 0 counts as enough, so it is never divided by. With 30 of 120 the bar is a
  // quarter full.
  damageBar->fillAmount = enough ? 1 : Clamp01(TotalDamage / static_cast<float>(DamageReq));
  damageBar->color = enough ? theme::kTeal : theme::kCoral;
  if (enough) BossNotifyText->SetText("");
}

void HushveilFieldBossPanel::ShowInvitedCount(int count) {
  SlotTMP->SetText(fmt::format("Slot: {}/{}", count, MapManager::kMostInvitedFriends));
  ShowWhoCanBeInvited();
}

void HushveilFieldBossPanel::ShowWhoCanBeInvited() {
  const auto& invited = MapManager::Instance->FriendSlotBoss;
  // Rows already invited are not greyed when the list is full, since a tap on them takes the
  // invitation back.
  const bool full = std::ssize(invited) >= MapManager::kMostInvitedFriends;
  // A sixth invitation is refused without a word, so the rows that it would take look it.
  for (Node* row : ContentPanel->children()) row->greyed = full && std::ranges::count(invited, row) == 0;
}

void HushveilFieldBossPanel::ShowNotify(std::string notify) {
  // A notice that comes while another is running is dropped, so the shakes do not pile up on the
  // same labels.
  if (!IsAnimating) StartRoutine(ShakeRoutine(std::move(notify)));
}

Routine HushveilFieldBossPanel::ShakeRoutine(std::string notify) {
  IsAnimating = true;
  // Clears the flag even when the routine is cut short; left set, it would block every later
  // notice.
  const ScopeExit ended([this] { IsAnimating = false; });
  // An empty notice clears the text, and then only the two damage figures shake.
  BossNotifyText->SetText(std::move(notify));
  // The same notice again would otherwise look like no answer at all.
  if (!BossNotifyText->text().empty()) ShakeRefusal(*BossNotifyText);
  ShakeRefusal(*TotalDamageTMP);
  ShakeRefusal(*DamageReqTMP);
  co_await Seconds(1);
}

void HushveilFieldBossPanel::animateButton() { PulseForever(*FarmingButton); }

}  // namespace veyra
