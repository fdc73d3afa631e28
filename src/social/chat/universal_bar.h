// The heart bar: how much the character likes the player. Filling it to the brim earns a burst of hearts and Lumion.
#pragma once

#include <deque>

#include "engine/event.h"
#include "engine/tween.h"
#include "engine/widgets/graphic.h"

namespace veyra {

class UniversalBar : public Placeable<UniversalBar> {
 public:
  static constexpr float kHeartRestScale = 0.14f;

  Ref<Box> fillTop;
  float animationDuration = 0.6f;
  std::deque<float> fillAmountQueue;
  bool isAnimating = false;
  Ref<Image> HeartImage;
  Ref<Image> Aura;
  Event<int> onPaid;  ///< The Lumion that came with the burst.

  /// Glides there, after the targets that were queued before.
  void AnimeteFillAmount(float targetFillAmount);
  void FillFullThenEmpty();
  /// Shows the bar first.
  void QueueFillAmount(float targetFillAmount);
  /// At once, and without the effect.
  void FillnoQueue(float targetFillAmount) { fillTop->fillAmount = Clamp01(targetFillAmount); }
  /// Drops what is queued, and ends the glide that is under way.
  void StopAnimating();

  void OnHide() override;

 private:
  Routine AnimateFillAmountQueue();
  Routine AnimateFillAmount(float targetFillAmount);
  void Celebrate();
  void StartBeating(float scaleUpSize, float scaleDuration, int loopCount);
  void AuraScaleAndFade(float scaleUpSize, float scaleDuration, float fadeDuration);

  Tween filling_;
};

}  // namespace veyra
