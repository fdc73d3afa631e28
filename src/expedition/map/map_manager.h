// The hub of the expedition. It owns the map and its counters (map_manager.cpp), runs a farming from its checks to its
// rewards (map_farming.cpp), and keeps the stamina and the offline pool (map_offline.cpp).
#pragma once

#include <optional>
#include <vector>

#include "engine/tween.h"
#include "engine/widgets/scroll_view.h"
#include "expedition/combat/combat_panel.h"
#include "expedition/combat/loading_panel_manager.h"
#include "expedition/map/boss_panel.h"
#include "expedition/map/hushveil_field.h"
#include "expedition/map/map_panels.h"

namespace veyra {

class MapManager : public Component {
 public:
  static constexpr int kMostInvitedFriends = 5;
  static constexpr float kRestoreSeconds = 60;
  static constexpr const char* kSignInNotice = "-Sign in to invite friends";

  static inline Ref<MapManager> Instance;

  FarmingTuning tuning;
  std::vector<Ref<HushveilField>> HushveilFields;
  int CostPerFarming = 0;           ///< Of the field that was opened last.
  Ref<HushveilField> CurrentField;  ///< Of the farming under way, or the last one.
  const EchoSO* ChoosenEchoToFarm = nullptr;
  float Counter = kRestoreSeconds;  ///< Seconds since stamina last came back.
  RewardDrop OfflinePool;
  std::vector<Ref<Node>> FriendSlotBoss;  ///< The rows of the invited friends.
  Tween ExmarkTween;
  Tween KelvaneShakeTween;

  Ref<ScrollView> mobileInput;
  Ref<Node> MapCanvas;
  Ref<Node> BannerCanvas;
  Ref<Node> CombatScene;
  Ref<veyra::CombatPanel> CombatPanel;
  Ref<LoadingPanelManager> LoadingPanel;
  Ref<Node> CatcherConvertPanel;
  Ref<HushveilFieldInfoPanel> InfoPanel;
  Ref<HushveilFieldBossPanel> BossPanel;
  Ref<veyra::TutorialPanel> TutorialPanel;
  Ref<Button> openTutorailBtn;
  Ref<Button> ObtainAllEchoButton;  ///< A cheat, which players are not shown.
  // Catchers and stamina are counted on the map, on a field's panel and on a boss's.
  Ref<Label> CatcherRemainingTMP, CatcherRemainingFieldTMP, CatcherRemainingBossTMP;
  Ref<Label> KelvaneTMP, KelvaneFieldTMP, KelvaneBoss;
  Ref<Label> PrismaltTMP;
  Ref<Label> dataBankLevelText;
  Ref<Node> LevelUpPanel;
  Ref<Label> levelUpTMP;
  Ref<Node> Exmark;

  Ref<Node> HushveilFieldRewardPanel;
  Ref<Node> RewardContentPanel;
  Template HushveilFieldRewardUI;
  Ref<Label> FarmingTypeTMP;
  Ref<Node> ScrollBar;
  Ref<Node> noRewardsText;
  Ref<Label> CatcherTMPRewardPanel;
  Ref<Button> ReplayBtn;

  // --- The map
  const EchoSO* FindEchoByName(std::string_view echoName) const;
  void OpenMapCanvas();
  void CloseMapCanvas();
  /// A tap on a field's marker.
  void OpenField(HushveilField& field);
  void OpenInfoPanel(const std::vector<const EchoSO*>& echoSOs, int LevelReq, int Catcher);
  void OpenBossPanel(const EchoSO& echoSOs, int DamageReq, int catcherRequire);
  /// Brings an open field panel up to date with the team, the bank and the level.
  void RefreshInfoPanel();
  void AddFriendSlotBoss(Node& friendSlot, float damage);
  void RemoveFriendSlotBoss(Node& friendSlot, float damage);
  void LevelUpShow(int level);
  void AnimationtExMark();
  void StopAnimationExmark();
  void UpdatePrismalt();
  Routine HandleMobile(bool IsEnable, float delay);
  Routine DisablemobileInput();
  // Cheats.
  void AddExp(int exp);
  void ObtainAllEchoSO();

  // --- Farming
  int CalculateCatcherRequire(const HushveilField& Field) const;
  Routine Farming(Ref<HushveilField> field, bool isBoss);
  /// The skip: drops for one Prismalt, with no catchers and no combat.
  void FarmingMultipleTime(bool IsOffline, int Times, HushveilField& Field);
  /// One drop roll, which banks its echoes and saves. With IsMultiple it only fills the table.
  void EarnRandomEchoSO(const HushveilField& Field, bool IsRandom, bool IsMultiple, RewardDrop* table);
  /// The roll itself: banks its echoes and fills the table, and leaves the saving to the caller.
  void RollDrops(const HushveilField& Field, bool IsRandom, RewardDrop& drops);
  void HandleExtraReward(int Multiplier, RewardDrop& table);
  /// Lists the table and pays its currencies. The caller shows the panel.
  void HandleRewardUI(const RewardDrop& table);
  void CloseRewardPanel();

  // --- Stamina, and the time away
  // These change the record without saving it, and say whether they did; the start-up saves once for them all.
  bool offlineRestoreKelvane(std::optional<int> minutesAway);
  bool EarnOfflinePool(std::optional<int> minutesAway);
  bool CalculateOfflineRewardPool();
  void HandleNotification();
  void RestoreKelvane();
  void UpdateRemainingCatcher();
  void UpdateKelvane();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }
  void OnDestroy() override;

 private:
  Routine StartUp();
  Routine SetUpFields();
  bool MayFarm(const HushveilField& field, bool isBoss);
  void RefuseForLevel();
  void AnimationNotify();
  void ShowRewardPanel(std::string title);

  Ref<HushveilField> openedField_;
  Tween levelUpPopup_;
  /// Until the stored absence has been paid for, storing a new one would lose it.
  bool absenceSettled_ = false;
};

}  // namespace veyra
