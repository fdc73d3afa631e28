// Puts the start-up screen together: the backdrop, the logo, the progress, the login gate and the terms.
#pragma once

#include "services/sign_in/sign_in_form.h"

namespace veyra {

struct Hub;

/// A hub that is built after the player has passed the gate starts with the screen away. Answers the gate's form.
SignInForm& BuildStartUpScreen(Hub& hub);

}  // namespace veyra
