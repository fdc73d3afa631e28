// The world of Fruit Merge: the box, the holder and the fruits, made from catalogue/fruit_merge.json.
#pragma once

#include "minigames/fruit_merge/suika_game_manager.h"

namespace veyra {

/// The inside of the box, in world units. Its top is the line that fruits must stay below.
inline constexpr Rect kFruitBox{{-3.11f, -4.36f}, {3.11f, 2.24f}};

/// Answers the manager, whose widgets are still to be bound.
SuikaGameManager& BuildFruitMergeBoard(Node& root);

}  // namespace veyra
