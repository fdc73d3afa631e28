// The JSON form of the saved state, for the save file and the cloud copy.
#pragma once

#include "engine/json.h"
#include "shell/state/game_data.h"

namespace veyra {

Json WriteGameData(const GameData& data);
/// A key that is absent or null keeps its default, and a null entry is skipped. Throws JsonError for a wrong type.
GameData ReadGameData(const Json& json);

}  // namespace veyra
