// The creator's part of the play panel: its buttons, the design view, and the choosers of skins and packs.
#pragma once

#include "minigames/picker/picker_screen.h"

namespace veyra {

class SetUIPanel;
class UGCAbstract;

/// The panel's PublicGameButton is not bound, and its coinBuyer is not set.
SetUIPanel& BuildCreator(const PlayPanel& play, UGCAbstract& vezazov10);

}  // namespace veyra
