/*
 * Shows the progress on each late frame and, once the catalogue is there, plays a timed exit of
 * train, fade and music.
 */
#include "services/start_up/loading_screen.h"

#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"

namespace veyra {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kTrainSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LoadingScreen::OnLateFrame() {
  ShowProgress(AssetsManager::Instance->loadingProgress);
  if (!GateIsDue()) return;
  // Marked before the routine starts, so that GateIsDue is false on the next frame and Hide is not
  // started again.
  SetHiding(true);
  StartTask(Hide());
}

Routine LoadingScreen::Hide() {
  co_await Seconds(kPauseSeconds);
  progressBar->Hide();
  co_await Seconds(kPauseSeconds);
  trainAnimator->Play("Move");
  FadeThroughBlocker(kTrainSeconds, kFadeSeconds, [this] {
    loadingPanel->Hide();
    OnLoadingScreenHide.Invoke();
  });
  // 1.5 + 0.5 = 2 seconds, the blocker's delay and fade-in together.
  co_await Seconds(kTrainSeconds + kFadeSeconds);
  PlayBackgroundMusic(SoundEvents::Instance->backgroundTheme);
}

}  // namespace veyra
