// What the game asks of the desktop around it.
#pragma once

#include <string>
#include <vector>

namespace veyra {

/// Starts a program from the search path, with no shell, and does not wait for it. False when there is none.
bool LaunchDetached(const std::vector<std::string>& command);

/// Makes the desktop hand links of the scheme to a command, which gets the link as its last argument.
void RegisterLinkHandler(const std::string& scheme, const std::vector<std::string>& command);

}  // namespace veyra
