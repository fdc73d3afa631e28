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
/// Lies along the top of its parent, in the room that `costumePanelRect` gives up for it.
void BuildSpeechBox(Node& parent, Node& costumePanelRect);

}  // namespace veyra
