// What the tests that try to break the game share: their two lengths, a well-off player, and the way back to the hub.
#pragma once

#include "support/test_game.h"

namespace veyra {

/// Whether VEYRA_LONG_TESTS is set.
bool IsLongForm();

/// Owns every character, and enough of everything to use every feature.
Json RichSave();

/// Lets game time pass in long frames, as on a slow machine, and calls `look` after each.
void WaitCoarsely(TestGame& game, float seconds, const Action& look = {});

/// Backs out of whatever is open with the controls that a player would try. Throws when the hub stays out of reach.
void ReturnToHub(TestGame& game);

/// A drive script in which `;` ends a line too, and `home`, `restart` and `type NUMBER` (a new one each time) are
/// lines.
void Play(TestGame& game, std::string_view script);

/// Throws when a wallet or a count is below zero.
void CheckAmounts();

}  // namespace veyra
