/*
 * Covers changes of screen with a black panel. ShowLoadingPanel, ShowLoadingPanelV2 and
 * ReturnToMap hide the outgoing screen at once and hand FadeThroughBlack the step that shows the
 * incoming one, which runs when the panel is opaque. ShowNotification fades the same panel but
 * runs its own sequence. OnCreate has to come first, since the fades work on the panelImage it
 * fetches.
 */
#include "expedition/combat/loading_panel_manager.h"

#include "engine/log.h"
#include "expedition/map/map_manager.h"

namespace veyra {
namespace {

void HideLoadingPanelInGameNoReward() { MapManager::Instance->MapCanvas->Show(); }

void HideLoadingPanelInGame() {
  HideLoadingPanelInGameNoReward();
  MapManager::Instance->HushveilFieldRewardPanel->Show();
}

}  // namespace

void LoadingPanelManager::OnCreate() {
  panelImage = loadingPanel->Hide().Require<Box>();
  panelImage->SetAlpha(0);
}

void LoadingPanelManager::ShowLoadingPanel(int times, const EchoSO& echoSOs) {
  LogInfo("ShowLoadingPanel");
  MapManager::Instance->MapCanvas->Hide();
  const auto combat = MapManager::Instance->CombatPanel;
  // The echo is captured by address and used after both fades, about a second later at the default
  // 0.5 seconds each, so the record must outlive them.
  FadeThroughBlack([] { MapManager::Instance->CombatScene->Show(); },
                   [combat, times, echo = &echoSOs] { combat->StartRoutine(combat->Animation(times, echo)); });
}

void LoadingPanelManager::ShowLoadingPanelV2(Ref<Node> ActiveCanvas, Ref<Node> DisableCanvas) {
  DisableCanvas->Hide();
  FadeThroughBlack([ActiveCanvas] {
    if (ActiveCanvas) ActiveCanvas->Show();
  });
}

void LoadingPanelManager::ReturnToMap(bool rewarded) {
  MapManager::Instance->CombatScene->Hide();
  FadeThroughBlack(rewarded ? HideLoadingPanelInGame : HideLoadingPanelInGameNoReward,
                   [] { LogInfo("HideLoadingPanelInGame"); });
}

Routine LoadingPanelManager::ShowNotification(std::string message, float delayTime) {
  constexpr float kTextFadeSeconds = 0.5f;
  loadingPanel->Show();
  FadeTo(1);
  // The wait runs alongside the fade to black, not after it, so delayTime counts from the moment
  // the panel appears.
  co_await Seconds(delayTime);
  NotificationText->SetText(std::move(message));
  // Join runs the panel's fade beside the text's fade out, so the sequence lasts 0.5 + 0.5 seconds
  // and the panel is hidden once both are transparent.
  Sequence(*this)
      .Append(tween::Fade(*NotificationText, 1, kTextFadeSeconds).SetEase(Ease::InOutSine))
      .Append(tween::Fade(*NotificationText, 0, kTextFadeSeconds).SetEase(Ease::InOutSine))
      .Join(tween::Fade(*panelImage, 0, kTextFadeSeconds).SetEase(Ease::InOutSine))
      .Call([this] { loadingPanel->Hide(); });
}

Tween LoadingPanelManager::FadeTo(float alpha) {
  return tween::Fade(*panelImage, alpha, transitionDuration).SetEase(Ease::InOutSine);
}

void LoadingPanelManager::FadeThroughBlack(Action whenBlack, Action whenClear) {
  loadingPanel->Show();
  Sequence(*this).Append(FadeTo(1)).Call(std::move(whenBlack)).Append(FadeTo(0)).Call([this, whenClear] {
    loadingPanel->Hide();
    // ShowLoadingPanelV2 passes no second action, hence the test.
    if (whenClear) whenClear();
  });
}

}  // namespace veyra
