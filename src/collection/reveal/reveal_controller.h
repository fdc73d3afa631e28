// What the two reveal controllers share: after a pull's opening scene, each tap shows the next card, then the summary
// of a ten-pull, and then the banner again.
#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"

namespace veyra {

class RevealController : public Component {
 public:
  Ref<Animator> fourStarDirector;  ///< Serves three-star pulls too.
  Ref<Animator> fiveStarDirector;
  Ref<Camera> stageCamera;  ///< The cut-scenes' own, so that resetting it moves nothing of the hub.
  Ref<Image> glowingLight;
  Ref<Group> uiBlocker;
  Ref<Animator> pufflo;
  Ref<Button> gachaContinueButton;
  Ref<Button> skipButton;
  Color threeStarGlowColor;
  Color fourStarGlowColor;
  Color fiveStarGlowColor;

  std::vector<const Item*> currentRewards;
  int currentRewardIndex = -1;  ///< -1 before the first card.
  bool showedAllRewards = false;
  float showNextCooldown = 0.6f;
  float showNextElapsed = 1;

  /// Shows one prize outside a pull, over whatever screen is open, until it is tapped. The item is not kept.
  void ShowSingleReward(const Item& reward);

  void PlayGachaAnimation(const std::vector<const Item*>& rewards);
  void ShowNext();
  void ShowAllRewards();
  virtual void SkipButtonPressed() = 0;
  void Skip();
  void GoBackToBannerPanel();
  void PlayGachaTheme();
  void ResetDirector();
  void ResetAnimatingObjects();
  /// At least 3. Also gives the glow that rarity's colour.
  int GetHighestRarity(const std::vector<const Item*>& rewards);
  void SetGlowingColor(int highestRarity);

  bool FinishedShowingSingleReward() const;
  bool FinishedShowing10Rewards() const;
  bool IsShowingRewardsSummary() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

 protected:
  virtual void PlayOpening(int highestRarity) = 0;
  /// Takes the opening scene off the screen, wherever it has got to.
  virtual void CloseOpening() = 0;
  virtual void ShowSkipButton() { skipButton->Show(); }
  virtual void HideSkipButton() { skipButton->Hide(); }

 private:
  bool IsTenPull() const;
  /// Starts the cooldown and shows the card view, unless the last step was too recent.
  bool BeginStep();
  void ShowSummary();
  void OnContinue(Action action);

  bool revealing_ = false;
};

}  // namespace veyra
