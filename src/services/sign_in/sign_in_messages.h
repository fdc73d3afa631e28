// What an attempt to sign in comes to, and how that is put to the player.
#pragma once

#include <string>
#include <string_view>

#include "services/session/supabase_manager.h"

namespace veyra {

inline constexpr const char* kSignedInMessage = "Success! Signed In";
inline constexpr const char* kSignedUpMessage = "Success! Signed Up as ";

struct SignInNotice {
  std::string text;
  bool failure = false;
};

/// The manager's `message` in plain words.
SignInNotice DescribeAttempt(SignInAttempt attempt, std::string_view message);

}  // namespace veyra
