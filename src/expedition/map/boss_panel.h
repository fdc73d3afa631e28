// A boss field's panel: the damage that the fight needs, against that of the team and of up to five invited friends.
#pragma once

#include "expedition/map/map_panels.h"
#include "social/friends/friendship_data_manager.h"

namespace veyra {

class HushveilFieldBossPanel : public MapPanel {
 public:
  Template FriendSlotPrefab;
  Template TeamSlotPrefab;
  Ref<Label> titleText;
  Ref<Node> TeamContentPanel;
  Ref<Node> ContentPanel;
  Ref<Label> noFriendsText;
  Ref<Button> FarmingButton;
  Ref<Image> EchoImage;
  Ref<Label> BossNotifyText;
  Ref<Label> CatcherRequireTMP;
  Ref<Label> TotalDamageTMP;
  Ref<Box> damageBar;
  Ref<Label> SlotTMP;
  Ref<Label> DamageReqTMP;
  float TotalDamage = 0;
  int DamageReq = 0;
  bool IsAnimating = false;

  /// Fills the panel for a boss, with nobody invited, and fetches the friends.
  void Init(const EchoSO& echoSOs, int DamageReq, int catcher);
  void OnFriendListReceived(const Fetched<FriendData>& friends);
  /// Invites the friend of a row or withdraws the invitation, and answers whether they are invited now.
  static bool ToggleInvitation(Node& row, float damage);
  void AddDamageToTotal(float damage);
  void ShowInvitedCount(int count);
  /// A notice that comes while another shakes is dropped.
  void ShowNotify(std::string notify);
  Routine ShakeRoutine(std::string notify);
  void animateButton();
  float GetTotalDamage() const { return TotalDamage; }
  int GetDamageReq() const { return DamageReq; }
  void SetEchoSprite(Sprite sprite) { EchoImage->sprite = std::move(sprite); }

  void OnFirstFrame() override { animateButton(); }

 private:
  void ShowWhoCanBeInvited();

  RoutineHandle friendFetch_;
};

}  // namespace veyra
