// The desktop's form of a browser tab over the game, and the links that lead back from it.
#pragma once

#include <string>
#include <string_view>

#include "engine/task.h"

namespace veyra {

/// The link that ends a sign-in: the app's id and "://login-callback/".
std::string LoginCallbackAddress();
/// Whether an address has that scheme and host.
bool IsLoginCallback(std::string_view address);

struct Visit {
  std::string appLink;  ///< The app's own link, when the address led straight to it.
  std::string error;    ///< Why the page could not be shown.
};

/// An address that redirects straight to the app's link is followed here, and the caller is to deliver that link. Any
/// other opens in the system browser.
Task<Visit> Browse(std::string address);

}  // namespace veyra
