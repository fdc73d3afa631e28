// The hub's play panel: a card for each minigame, and room for what belongs to user-made games.
#pragma once

#include "minigames/picker/minigame_selector.h"
#include "shell/hub/hub.h"

namespace veyra {

/// Lives while the scene is built.
struct PlayPanel {
  Node& root;
  MinigameSelector& selector;
  Node& topRow;  ///< At the right.
  Node& bottomRow;
  Node& vezazov10Card;
};

PlayPanel BuildPicker(Hub& hub);

}  // namespace veyra
