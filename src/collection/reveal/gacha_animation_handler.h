// The hub's reveal controller, which opens a pull with a cut-scene. The shop and the minigames show their prizes with
// `GachaAnimationHandler::Instance->ShowSingleReward(item)`.
#pragma once

#include "collection/reveal/reveal_controller.h"

namespace veyra {

class GachaAnimationHandler : public RevealController {
 public:
  static inline Ref<GachaAnimationHandler> Instance;

  Ref<Node> stage;  ///< What the directors animate.

  /// A tap on the faded button brings it back, and a tap on the shown one skips.
  void SkipButtonPressed() override;

  void OnCreate() override;

 private:
  void PlayOpening(int highestRarity) override;
  void CloseOpening() override;
  void ShowSkipButton() override;
  void HideSkipButton() override;
  void FlashSkipButton(float seconds);
};

}  // namespace veyra
