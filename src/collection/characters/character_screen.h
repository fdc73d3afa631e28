// The character panel of the hub, put together with its doll, costume panel and gifts.
#pragma once

#include "collection/characters/character_panel.h"
#include "shell/hub/hub.h"

namespace veyra {

/// Later screens find the panel as `hub.charactersPanel.Require<CharacterPanel>()`, and the doll among its children.
void BuildCharacterScreen(Hub& hub);
/// A scrolling grid of the panel's characters that fills its parent, which should be about 270 wide.
RecyclingList& BuildCharacterGrid(Node& parent, std::string name, CharacterPanel& panel);

}  // namespace veyra
