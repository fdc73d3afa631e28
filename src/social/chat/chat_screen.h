// The chat and the bots' screens, put together inside the character panel.
#pragma once

#include "shell/hub/hub.h"

namespace veyra {

/// Comes after BuildCharacterScreen.
void BuildChat(Hub& hub);

}  // namespace veyra
