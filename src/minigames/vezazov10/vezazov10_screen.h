// Vezazov10's panel of the hub: the booth, its prizes, its figures and its controls.
#pragma once

#include "minigames/vezazov10/vezazov10.h"
#include "shell/hub/hub.h"

namespace veyra {

Vezazov10& BuildVezazov10(Hub& hub);

}  // namespace veyra
