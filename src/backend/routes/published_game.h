// What the content and play routes share: a published game's row, its prizes, and the form of their errors.
#pragma once

#include "backend/core/call.h"

namespace veyra::backend {

/// The game reads an error's text under "message" from some routes and under "messge" from others.
Json ContentError(const Refusal& refusal);

/// The row of the game with this id or short id. Refuses the request when there is none.
Json RequireGame(Database& db, const std::string& id);

/// What one win of a reward pays: a tenth of the coins put up, rounded down, or one pack.
int PrizeOf(const Json& reward);

}  // namespace veyra::backend
