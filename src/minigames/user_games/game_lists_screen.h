// The dialogs that list published games, and the reward tile that they share with the creator panel.
#pragma once

#include "minigames/picker/picker_screen.h"

namespace veyra {

class ChangeableReward;

/// Everybody's games, with the button that opens them. Answers the dialog's card.
Node& BuildPublicGameList(const PlayPanel& play);
/// The player's own; hidden at first.
Node& BuildOwnGameList(Node& parent);
/// Fills a node with a reward's picture and a number in its corner, both hidden at first.
ChangeableReward& AddRewardFace(Node& owner, Node& face);

}  // namespace veyra
