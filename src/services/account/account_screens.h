// Puts together every screen that is about the player's account.
#pragma once

namespace veyra {

struct Hub;

/// The start-up screen with its gate, the login and user panels, the cloud save panel, and their buttons in the top
/// row.
void BuildAccountScreens(Hub& hub);

}  // namespace veyra
