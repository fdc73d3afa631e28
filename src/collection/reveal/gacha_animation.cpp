/*
 * Shows the video that matches a pull's highest rarity, and goes on to the first reward when the
 * video finishes or to the skip when the player presses the button. CurrentVideoPlayer remembers
 * which node to hide.
 */
#include "collection/reveal/gacha_animation.h"

#include "collection/reveal/rarity.h"
#include "engine/log.h"

namespace veyra {

void GachaAnimation::OnCreate() {
  Instance = this;
  RevealController::OnCreate();
}

void GachaAnimation::OnFirstFrame() {
  RevealController::OnFirstFrame();
  for (const Ref<VideoPlayer>& video : {ThreeStarVideo, FourstarVideo, FivestarVideo}) {
    // The Ref is captured by value, because the loop variable is gone when the video ends.
    video->onFinished.Subscribe(*this, [this, video] { OnVideoEnd(*video); });
  }
}

void GachaAnimation::PlayOpening(int highestRarity) {
  CloseOpening();
  const Ref<VideoPlayer> video = ByRarity(highestRarity, ThreeStarVideo, FourstarVideo, FivestarVideo);
  CurrentVideoPlayer = video->node();
  // Done before the video is shown, so that no picture left from an earlier run appears.
  ClearRenderTexture(video->targetTexture.get());
  video->SetShown(true);
}

void GachaAnimation::CloseOpening() {
  if (CurrentVideoPlayer) CurrentVideoPlayer->Hide();
}

void GachaAnimation::SkipButtonPressed() {
  LogInfo("SkipButtonPressed");
  HideSkipButton();
  CloseOpening();
  Skip();
}

void GachaAnimation::OnVideoEnd(VideoPlayer& video) {
  video.SetShown(false);
  ClearRenderTexture(video.targetTexture.get());
  ShowNext();
  PlayGachaTheme();
}

void GachaAnimation::ClearRenderTexture(Group* texture) {
  if (!texture) return;
  LogInfo("ClearRenderTexture");
  texture->alpha = 0;
}

}  // namespace veyra
