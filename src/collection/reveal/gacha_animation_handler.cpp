/*
 * Opens a pull with the cut-scene on the stage, and runs a skip button that fades away by itself
 * and returns on a tap.
 */
#include "collection/reveal/gacha_animation_handler.h"

#include "collection/reveal/rarity.h"
#include "collection/reveal/reveal_stage.h"
#include "engine/tween.h"

namespace veyra {
namespace {

constexpr float kSkipFadeSeconds = 0.2f;
constexpr float kSkipFirstSeconds = 3;
constexpr float kSkipAgainSeconds = 2;
constexpr float kSkipsFromAlpha = 0.9f;

}  // namespace

void GachaAnimationHandler::OnCreate() {
  Instance = this;
  RevealController::OnCreate();
}

void GachaAnimationHandler::PlayOpening(int highestRarity) {
  stage->Show();
  (highestRarity == kMostStars ? fiveStarDirector : fourStarDirector)->Play(RevealStage::kCutScene);
}

void GachaAnimationHandler::CloseOpening() {
  ResetDirector();
  stage->Hide();
}

void GachaAnimationHandler::SkipButtonPressed() {
  // A tap below 0.9 alpha, even in mid-fade, only brings the button back.
  if (skipButton->node().group->alpha < kSkipsFromAlpha) return FlashSkipButton(kSkipAgainSeconds);
  Skip();
  HideSkipButton();
}

void GachaAnimationHandler::ShowSkipButton() {
  skipButton->Show();
  FlashSkipButton(kSkipFirstSeconds);
}

void GachaAnimationHandler::HideSkipButton() {
  Group& group = *skipButton->Hide().node().group;
  // Without this, a pending fade could raise the alpha again after it is set to 0.
  tween::Kill(group);
  group.alpha = 0;
}

void GachaAnimationHandler::FlashSkipButton(float seconds) {
  Group& group = *skipButton->node().group;
  tween::Kill(group);
  tween::Fade(group, 1, kSkipFadeSeconds);
  // Both fades are set up at once and this one waits: with 3 seconds, the button sinks from 3 to
  // 3.2.
  tween::Fade(group, 0, kSkipFadeSeconds).SetDelay(seconds);
}

}  // namespace veyra
