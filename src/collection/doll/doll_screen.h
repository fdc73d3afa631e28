// Puts dolls together. A doll's node is 400 × 400; its moves change that node's place and scale, so to show one
// elsewhere or smaller, place and scale its parent.
#pragma once

#include "collection/doll/character_with_dialogues_handler.h"

namespace veyra {

/// The hub's doll.
CharacterHandler& BuildCharacterView(Node& parent, std::string name);
/// A host, with the usual lines and its bubble over its head. `host.chatBubble` may be moved.
CharacterWithDialoguesHandler& BuildHost(Node& parent, std::string name, CharacterEquippedClothing outfit = {});

}  // namespace veyra
