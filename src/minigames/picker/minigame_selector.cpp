/*
 * Shows the preview of a chosen minigame and opens it when the player confirms. SelectGameMode
 * stores the choice, which the EnterMinigame without arguments later logs and passes to the
 * overload that does the opening. A published game skips the preview and that log entry, and comes
 * in by its text key.
 */
#include "minigames/picker/minigame_selector.h"

#include "engine/log.h"
#include "platform/analytics.h"
#include "shell/hub/scene_loader.h"
#include "shell/util/enum_names.h"

namespace veyra {

void MinigameSelector::OnCreate() {
  // The first selector created keeps the role; later ones do not replace it.
  if (!instance) instance = this;
  // EnterMinigame is overloaded, so a lambda picks the version without arguments.
  confirmButton->Bind(*this, [this] { EnterMinigame(); });
  previewExitButton->Bind(*this, [this] { previewPanel->Hide(); });
}

void MinigameSelector::SelectGameMode(Minigame minigame) {
  currentSelectedMinigame = minigame;
  previewPanel->Show();
  const auto poster = posters.find(minigame);
  // Without a poster the panel still opens with its previous texts and picture, and the choice
  // above still counts.
  if (poster == posters.end()) return;
  minigameTitle->SetText(poster->second.title);
  minigameDescription->SetText(poster->second.description);
  minigamePreview->sprite = poster->second.preview;
}

void MinigameSelector::EnterMinigame() {
  previewPanel->Hide();
  LogAppEvent("minigame_enter", 1, GetNameOfEnum(currentSelectedMinigame),
              "Player entered a minigame in the minigame select screen");
  EnterMinigame(currentSelectedMinigame);
}

void MinigameSelector::EnterMinigame(Minigame minigame) {
  // There is no default case: a new Minigame value needs its own case, or entering it does
  // nothing.
  switch (minigame) {
    case Minigame::slotmachine:
      return PanelSwitcher::Instance->OpenSlotMachinePanel();
    case Minigame::suika:
      return SceneLoader::Instance->LoadScene(kSuikaScene);
    case Minigame::vezazov10:
      return PanelSwitcher::Instance->OpenVezazov10Panel(false);
    case Minigame::plinko:
      return SceneLoader::Instance->LoadScene(kPlinkoScene);
  }
}

void MinigameSelector::EnterMinigameFromPublicGame(std::string_view minigameID, const PublicGameSession& game) {
  const auto minigame = ParseEnum<Minigame>(minigameID);
  if (!minigame) return LogError("There is no minigame called {}", minigameID);
  if (*minigame != Minigame::vezazov10) return EnterMinigame(*minigame);
  PanelSwitcher::Instance->OpenVezazov10Panel(true, game.skins, game.rewards, game.session_id, game.shorten_id,
                                              game.cost);
}

Sprite MinigameSelector::GetMiniGameSprite(std::string_view minigameID) const {
  const auto minigame = ParseEnum<Minigame>(minigameID);
  // An unknown key gives an empty sprite, but a valid key must have a poster, as at() throws
  // otherwise.
  return minigame ? posters.at(*minigame).preview : Sprite();
}

}  // namespace veyra
