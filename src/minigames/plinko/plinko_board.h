// The world of Plinko: the borders, the ball, and the patterns of pegs and baskets.
#pragma once

#include "minigames/plinko/plinko_game_manager.h"

namespace veyra {

class CatalogueValue;

/// The most rows of pegs that fit below the ball.
inline constexpr int kMostPlinkoRows = 10;

/// Answers the manager, whose widgets are still to be bound.
PlinkoGameManager& BuildPlinkoBoard(Node& root, const CatalogueValue& tuning);
/// From border to border, in canvas units.
float PlinkoBoardWidth(int baskets);

}  // namespace veyra
