/*
 * Glides the bar through queued fill targets one at a time, and celebrates a target of exactly 1.
 * AnimeteFillAmount queues a target and starts the queue's routine unless isAnimating is set; that
 * routine hands each target to AnimateFillAmount, whose tween writes the fill. Hiding or stopping
 * pays for full targets that are still queued.
 */
#include "social/chat/universal_bar.h"

#include "collection/doll/character_handler.h"
#include "collection/gifts/gift_rules.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kPauseBetweenFills = 0.3f;
constexpr float kHeartBeatScale = 0.16f;
constexpr float kHalfBeatSeconds = 0.4f;
constexpr int kBeats = 3;
constexpr float kAuraScale = 3;
constexpr float kAuraGrowSeconds = 0.3f;
constexpr float kAuraFadeSeconds = 0.4f;

}  // namespace

void UniversalBar::AnimeteFillAmount(float targetFillAmount) {
  fillAmountQueue.push_back(targetFillAmount);
  if (!isAnimating) StartRoutine(AnimateFillAmountQueue());
}

void UniversalBar::FillFullThenEmpty() {
  AnimeteFillAmount(1);
  AnimeteFillAmount(0);
}

void UniversalBar::QueueFillAmount(float targetFillAmount) {
  Show();
  AnimeteFillAmount(targetFillAmount);
}

void UniversalBar::StopAnimating() {
  StopAllRoutines();
  // Empties the queue and resets isAnimating, which the stopped routine can no longer do; a flag
  // left set would keep later targets from starting a routine.
  OnHide();
  // Completed and not killed, so that a heart that was about to fill still pays.
  filling_.Complete();
}

void UniversalBar::OnHide() {
  // A heart that was filled pays, also when the player does not stay to see it.
  for (float target : std::exchange(fillAmountQueue, {})) {
    if (target == 1) PayForFullHeart();
  }
  isAnimating = false;
}

Routine UniversalBar::AnimateFillAmountQueue() {
  isAnimating = true;
  while (!fillAmountQueue.empty()) {
    const float target = fillAmountQueue.front();
    fillAmountQueue.pop_front();
    co_await AnimateFillAmount(target);
  }
  isAnimating = false;
}

Routine UniversalBar::AnimateFillAmount(float targetFillAmount) {
  filling_.Complete();
  filling_ = tween::Value(*this, fillTop->fillAmount, targetFillAmount, animationDuration,
                          [this](float amount) { FillnoQueue(amount); });
  if (targetFillAmount == 1) filling_.OnComplete(*this, [this] { Celebrate(); });
  // With the default duration a target takes 0.6 + 0.3 = 0.9 seconds, so FillFullThenEmpty takes
  // about 1.8.
  co_await Seconds(animationDuration + kPauseBetweenFills);
}

void UniversalBar::Celebrate() {
  StartBeating(kHeartBeatScale, kHalfBeatSeconds, kBeats);
  AuraScaleAndFade(kAuraScale, kAuraGrowSeconds, kAuraFadeSeconds);
  // Read before the burst, because onPaid reports the difference in the balance across that call.
  const int before = MoneyManager::Instance->lumion.amount;
  CharacterHandler::Instance->PlayPrismaltParticles();
  onPaid.Invoke(MoneyManager::Instance->lumion.amount - before);
}

// One loop is up and back: from Celebrate, 0.14 to 0.16 to 0.14 in 0.8 seconds, so three loops
// take 2.4.
void UniversalBar::StartBeating(float scaleUpSize, float scaleDuration, int loopCount) {
  Sequence(HeartImage->node())
      .Scale(scaleUpSize, scaleDuration, Ease::InOutQuad)
      .Scale(kHeartRestScale, scaleDuration, Ease::InOutQuad)
      .SetLoops(loopCount);
}

void UniversalBar::AuraScaleAndFade(float scaleUpSize, float scaleDuration, float fadeDuration) {
  // Alpha and scale are reset first, because the previous burst left the aura faded out and
  // enlarged.
  Aura->SetAlpha(1);
  tween::Scale(Aura->node().SetScale(1), scaleUpSize, scaleDuration).SetEase(Ease::InOutQuad);
  tween::Fade(*Aura, 0, fadeDuration).SetEase(Ease::InOutQuad);
}

}  // namespace veyra
