// Puts the hub's play panel together: the picker, Vezazov10, and everything about user-made games.
#pragma once

#include "shell/hub/hub.h"

namespace veyra {

void BuildPlayScreens(Hub& hub);

}  // namespace veyra
