// The stop-the-counter game. Offline it is paid in Lumion and won by stopping on the goal. As somebody's published game
// it is a roulette in a paid session, where every stop wins one of the author's rewards.
#pragma once

#include "minigames/user_games/ugc_abstract.h"

namespace veyra {

class PuffloSlotMachine;

/// One reward slot of the panel.
struct RewardHolder {
  Ref<Node> RewardSlot;
  std::vector<Ref<Image>> RewardSprites;

  void Show(const Sprite& picture) const;
};

class Vezazov10 : public UGCAbstract {
 public:
  static constexpr int kNoTier = -1;
  static inline Ref<Vezazov10> Instance;

  int goal = 0;
  int offlinePrice = 0;
  // A step of the roulette lasts totalTime / loops.
  float loops = 1;
  float totalTime = 1;

  std::vector<Ref<Label>> textes;  ///< The digits of both games; the last shows the units.
  Ref<Button> StopButton;
  Ref<Group> tierButtons;
  std::vector<Ref<Graphic>> rewardTierCovers;
  std::vector<RewardHolder> rewardHolders;
  Ref<PuffloSlotMachine> pufflo;
  Ref<Image> counterImage;
  Ref<Image> quillyImage;
  Ref<Label> hintText;
  Ref<Node> lumionWallet;
  Ref<Node> coinWallet;
  Sprite SkinDefaultSprite;
  Sprite TrashDefaultSprite;

  int counter = 0;
  bool started = false;  ///< From a paid Start until the restart, whether the panel is left or not.
  bool stopped = false;
  int tierPrize = kNoTier;

  std::string UgcKey() const override { return kVezazov10Key; }

  // --- The offline game
  void InitOfflineGame();
  void LightUpTier(int tierToLightUp);
  void LightUpAll();
  void StartGame();
  /// Acts once for each paid play.
  void StopGame();

  // --- The published game
  void InitializeStartButton(std::vector<RewardData> rewardDatas);
  void OnStartButtonClick();
  void StopTheGame();

  void OnCreate() override;
  /// Leaves the host and the default figures as they were built.
  void OnFirstFrame() override {}
  void OnFrame() override;

 private:
  void ResetPanel(bool published);
  void ShowRunning(bool running);
  void ShowNumber(int number);
  void SetAction(Button& button, Action action);
  void ShowStop(bool won);
  void Exit();

  void ShowGoal();
  void GetRewardForTier();
  Task<> RestartGame();

  void ShowPromise();
  Task<> RandomizeNumbers();
  void HandleEarnedReward();
  void ClaimReward(const std::string& rewardId, int amount, std::vector<std::string> clotheIDs);
  void UpdateStartButton();
  void PlayAgain();

  bool published_ = false;  ///< The opening is somebody's published game.
  std::vector<RewardData> rewards_;
  // Tasks, so that a play goes on after the login gate has hidden the hub for a while.
  RoutineHandle restart_;
  RoutineHandle roulette_;
  bool isStopPressed = false;
};

}  // namespace veyra
