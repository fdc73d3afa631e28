// Reads what an access token says of its holder. Only the service that issued it can tell whether that is true.
#pragma once

#include <string_view>

#include "engine/json.h"

namespace veyra {

/// `ReadJwtClaims(token)["sub"].String()`. Null for anything that is no token.
Json ReadJwtClaims(std::string_view token);

}  // namespace veyra
