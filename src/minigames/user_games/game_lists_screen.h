// The dialogs that list published games, and the pieces that they share with the creator panel.
#pragma once

#include "minigames/picker/picker_screen.h"

namespace veyra {

class ChangeableReward;

/// Everybody's games, with the button that opens them. Answers the dialog's card.
Node& BuildPublicGameList(const PlayPanel& play);
/// The player's own; hidden at first.
Node& BuildOwnGameList(Node& parent);
/// The sleepy mascot over some words, shown while the condition holds.
void AddEmptyWords(Node& parent, std::string name, std::string words, std::function<bool()> condition);
/// Fills a node with a reward's picture and a number in its corner, both hidden at first.
ChangeableReward& AddRewardFace(Node& owner, Node& face);

}  // namespace veyra
