#include "services/start_up/loading_scene.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "services/session/supabase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/panel_switcher.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

constexpr float kSkipBindingDelay = 0.2f;
constexpr float kPauseBeforeHiding = 0.5f;
constexpr float kTitleFadeSeconds = 0.5f;
constexpr float kHideBlockerDelay = 0.75f;
constexpr float kHideBlockerSeconds = 0.5f;
constexpr float kSecondsAfterZoom = 2;
constexpr float kReopenBlockerDelay = 0.1f;
constexpr float kReopenBlockerSeconds = 0.3f;

/// A session can end while the shop or the arcade plays its own tune, and the player comes back to that screen.
void RestartBackgroundMusic() {
  AudioManager& audio = *AudioManager::Instance;
  const EventInstance& tune = audio.backgroundMusicEventInstance;
  if (tune.IsPlaying() && tune.Volume() == 0) return;
  audio.CleanUpBackgroundMusic();
  PlayBackgroundMusic(SoundEvents::Instance->backgroundTheme);
}

}  // namespace

void LoadingScene::OnFirstFrame() {
  if (!ClaimInstance(instance)) return;
  SessionListener& session = *SessionListener::Instance;
  session.OnSignedOut.Subscribe(*this, &LoadingScene::OpenLoadingScene);
  session.OnSignedIn.Subscribe(*this, &LoadingScene::SetIsSignedOut);
  session.OnTokenRefreshed.Subscribe(*this, &LoadingScene::SetIsSignedOut);
  // A restored session raises neither event, and nor does one that is older than this hub.
  const auto countSession = [this] { IsLoginIngame = IsLoginIngame || SignedIn(); };
  SupabaseManager::Instance->OnInitialize.Subscribe(*this, countSession);
  countSession();

  tween::After(*this, kSkipBindingDelay, [this] {
    SkipLoginButton->Bind(*this, [this] {
      UIPopup::Instance->OpenPopupWarning(SkipWarningText, [screen = Ref(this)] {
        if (screen) screen->SkipLogin();
      });
    });
  });
}

void LoadingScene::OnLateFrame() {
  if (loadingPanel->shown()) ShowProgress(AssetsManager::Instance->loadingProgress);
  // A stored session is given its chance first, so that the gate does not flash up for a player who has one.
  if (GateIsDue() && !SupabaseManager::Instance->restoringSession()) RunGate();
}

void LoadingScene::RunGate() {
  if (SignedIn()) {
    LetThrough();
  } else {
    LoginCanvas->Show();
  }
  progressBar->Hide();
}

void LoadingScene::SkipLogin() {
  if (!hideLoadingScreen) LetThrough();
}

void LoadingScene::LetThrough() {
  LoginCanvas->Hide();
  hiding_ = StartRoutine(Hide());
}

Routine LoadingScene::Hide() {
  SetHiding(true);
  co_await Seconds(kPauseBeforeHiding);
  tween::Fade(*GameNameTMP, 0, kTitleFadeSeconds);
  newLoadingScene->ZoomCameraV2(Zoomtime);
  co_await Seconds(Zoomtime);
  FadeThroughBlocker(
      kHideBlockerDelay, kHideBlockerSeconds, [this] { ShowHub(true); }, [this] { OnLoadingScreenHide.Invoke(); });
  co_await Seconds(kSecondsAfterZoom);
  RestartBackgroundMusic();
  loadingPanel->Hide();
}

void LoadingScene::ShowHub(bool shown) {
  newLoadingScene->ResetView();
  newLoadingScene->SetShown(!shown);
  BannerCanvas->SetShown(shown);
  OnLoadingScreenHide.Invoke();
}

void LoadingScene::SetIsSignedOut() {
  LogInfo("signin");
  IsLoginIngame = true;
}

void LoadingScene::OpenLoadingScene() {
  if (!IsLoginIngame) return;
  LogInfo("singout from game loading scene");
  // A sign-out may come while the screen is still on its way out.
  if (hiding_.running()) {
    hiding_.Stop();
    tween::Kill(*GameNameTMP);
    if (PanelSwitcher::Instance) tween::Kill(*PanelSwitcher::Instance->uiBlocker);
  }
  tween::Fade(*GameNameTMP, 1, kTitleFadeSeconds);
  LoginCanvas->Show();
  SetHiding(false);
  FadeThroughBlocker(
      kReopenBlockerDelay, kReopenBlockerSeconds,
      [this] {
        loadingPanel->Show();
        IsLoginIngame = SignedIn();
        ShowHub(false);
      },
      [this] { OnLoadingScreenHide.Invoke(); });
}

}  // namespace veyra
