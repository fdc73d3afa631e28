// The rows of gift tiles, and the box in which the character answers a gift.
#pragma once

#include "collection/gifts/gifts_panel.h"

namespace veyra {

inline constexpr float kGiftRowHeight = 64;

/// The chat's gifts: a scrolling row without a background, 310 × kGiftRowHeight, which holds all five without
/// scrolling.
GiftsPanel& BuildChatGifts(Node& parent, std::string name);
/// A card with the gifts that the shown character is given by hand.
Node& BuildGiftCard(Node& parent, std::string name);
/// Lies just left of its parent's bottom edge, over the stage, so that nothing beside it has to make room.
void BuildSpeechBox(Node& parent);

}  // namespace veyra
