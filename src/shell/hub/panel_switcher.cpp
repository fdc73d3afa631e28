/*
 * Changes the hub's panels while a blocker hides them. Each Open method passes its steps to
 * Switch, which fades uiBlocker in, runs the steps at full cover and fades it out again.
 * OnLateFrame keeps input blocked for as long as the blocker has any alpha. The two arcade panels
 * share EnterArcade, which also turns the music over to the slot machine theme, and
 * OpenPlayModeSelectPanel turns it back.
 */
#include "shell/hub/panel_switcher.h"

#include "engine/tween.h"
#include "platform/analytics.h"
#include "shell/audio/audio_manager.h"
#include "shell/state/game_data.h"

namespace veyra {
namespace {

constexpr float kFadeSeconds = 0.2f;

void CrossfadeMusic(bool toArcade) {
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, toArcade ? 0 : 1);
  AudioManager::Instance->SetSlotMachineMusicParameter(kSlotMachineMusicVolume, toArcade ? 1 : 0);
}

}  // namespace

void PanelSwitcher::OnFirstFrame() {
  charactersPanel->Hide();
  slotMachinePanel->Hide();
  playModeSelectPanel->Hide();
}

void PanelSwitcher::OnLateFrame() { uiBlocker->blocksInput = uiBlocker->alpha > 0; }

void PanelSwitcher::Switch(Action steps, Action onComplete) {
  // The steps run 0.2 seconds after the call, so they must own what they capture. An empty action
  // is skipped, and onComplete waits for the second fade, about 0.4 seconds in all.
  tween::Fade(*uiBlocker, 1, kFadeSeconds).OnComplete(*this, [this, steps, onComplete] {
    if (steps) Guarded(steps);
    const Tween fadeOut = tween::Fade(*uiBlocker, 0, kFadeSeconds);
    if (onComplete) fadeOut.OnComplete(*this, onComplete);
  });
}

void PanelSwitcher::OpenCharactersPanel() {
  Switch([this] {
    charactersPanel->Show();
    gachaPanel->Hide();
    LogAppEvent("character_panel_open");
  });
}

void PanelSwitcher::OpenGachaPanel() {
  Switch([this] {
    onResetSetUIPanel.Invoke();
    charactersPanel->Hide();
    slotMachinePanel->Hide();
    playModeSelectPanel->Hide();
    gachaPanel->Show();
  });
}

void PanelSwitcher::OpenPlayModeSelectPanel() {
  Switch([this] {
    onResetSetUIPanel.Invoke();
    playModeSelectPanel->Show();
    slotMachinePanel->Hide();
    gachaPanel->Hide();
    vezazov10Panel->Hide();
    CrossfadeMusic(false);
    LogAppEvent("play_panel_open");
  });
}

void PanelSwitcher::OpenSlotMachinePanel() {
  Switch([this] { EnterArcade(*slotMachinePanel); });
}

void PanelSwitcher::OpenVezazov10Panel(bool isPublicGame, std::vector<ChangableSkinObject> skins,
                                       std::vector<RewardData> rewards, std::string session_id, std::string shorten_id,
                                       int cost) {
  // Gathers the arguments into one value that the lambda copies, as they are gone by the time the
  // blocker is opaque.
  const PublicGameSession game{std::move(skins), std::move(rewards), std::move(session_id), std::move(shorten_id),
                               cost};
  Switch([this, isPublicGame, game] {
    if (isPublicGame) {
      onOpenPublicVezazov10.Invoke(game);
    } else {
      onOpenOwnVezazov10.Invoke(LiveGameData().FindMiniGameSetting("vezazov10"));
    }
    EnterArcade(*vezazov10Panel);
  });
}

// Call it only from steps given to Switch. It hides playModeSelectPanel alone, so gachaPanel must
// be hidden already, as OpenPlayModeSelectPanel leaves it.
void PanelSwitcher::EnterArcade(Node& panel) {
  panel.Show();
  playModeSelectPanel->Hide();
  AudioManager::Instance->InitializeSlotMachineMusic(SoundEvents::Instance->slotMachineTheme);
  CrossfadeMusic(true);
  LogAppEvent("slot_machine_panel_open");
}

void PanelSwitcher::FadeScene(Action onStart, Action onComplete) {
  if (onStart) onStart();
  Switch({}, std::move(onComplete));
}

}  // namespace veyra
