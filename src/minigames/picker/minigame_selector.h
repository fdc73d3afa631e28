// The minigame picker: shows a game's preview, and opens the game as a panel of the hub or as a scene.
#pragma once

#include <map>

#include "engine/widgets/controls.h"
#include "shell/hub/panel_switcher.h"

namespace veyra {

/// The names are also the minigames' keys on the user-made-game service.
enum class Minigame { slotmachine, suika, vezazov10, plinko };

/// How a minigame is introduced.
struct MinigamePoster {
  std::string title;
  std::string tagline;
  std::string description;
  Sprite preview;
};

class MinigameSelector : public Component {
 public:
  static inline Ref<MinigameSelector> instance;

  Minigame currentSelectedMinigame = Minigame::slotmachine;
  std::map<Minigame, MinigamePoster> posters;
  Ref<Button> confirmButton;
  Ref<Node> previewPanel;
  Ref<Button> previewExitButton;
  Ref<Label> minigameTitle;
  Ref<Image> minigamePreview;
  Ref<Label> minigameDescription;

  // The public game list, which the service client fills.
  Ref<Button> OpenPublicGameButton;
  Template PublicGamePrefab;
  Ref<Node> PublicGamePanel;
  Ref<Node> PublicGameContentPanel;

  void SelectGameMode(Minigame minigame);
  /// Enters the selected game, and records that.
  void EnterMinigame();
  void EnterMinigame(Minigame minigame);
  /// Only Vezazov10 has a published form; the other games open as they always do.
  void EnterMinigameFromPublicGame(std::string_view minigameID, const PublicGameSession& game);
  /// No picture for a text that is no minigame's key.
  Sprite GetMiniGameSprite(std::string_view minigameID) const;

  void OnCreate() override;
};

}  // namespace veyra
