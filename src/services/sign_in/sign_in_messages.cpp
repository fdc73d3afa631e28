/*
 * Turns the state of a sign-in attempt into a line for the player and a mark that tells whether it
 * is a failure. Most states have a fixed text. A reported one carries its outcome in the message,
 * which is either the name of an AuthFailure, put in plain words, or a text that is shown as it
 * stands.
 */
#include "services/sign_in/sign_in_messages.h"

#include "platform/auth/auth_error.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

const char* PlainWords(AuthFailure reason) {
  switch (reason) {
    case AuthFailure::Unreachable:
      return "We can't reach the server. Try again, or play as a guest.";
    case AuthFailure::WrongCredentials:
      return "That e-mail and password don't match.\nNew here? Sign up.";
    case AuthFailure::WeakPassword:
      return "Please choose a longer password: at least 6 characters.";
    case AuthFailure::BadEmailAddress:
      return "That doesn't look like an e-mail address.";
    case AuthFailure::AlreadyRegistered:
      return "That e-mail already has an account. Sign in instead.";
    case AuthFailure::EmailNotConfirmed:
      return "Please confirm your e-mail first: look in your inbox.";
    case AuthFailure::TooManyRequests:
      return "Too many tries. Please wait a little.";
    case AuthFailure::SessionEnded:
    case AuthFailure::BadCallback:
      return "That sign-in was not completed. Please try again.";
    // Falls to the general sentence below the switch.
    case AuthFailure::Unknown:
      break;
  }
  return "The server could not sign you in. Please try again.";
}

}  // namespace

SignInNotice DescribeAttempt(SignInAttempt attempt, std::string_view message) {
  switch (attempt) {
    case SignInAttempt::None:
      return {"An account unlocks chat, friends and cloud saves."};
    case SignInAttempt::Running:
      return {"One moment…"};
    case SignInAttempt::InBrowser:
      return {"Finish signing in in your browser."};
    case SignInAttempt::Broken:
      return {"You are not signed in yet. If we sent you an e-mail, confirm it; then try again.", true};
    case SignInAttempt::Reported:
      break;
  }
  if (const auto reason = ParseEnum<AuthFailure>(message)) return {PlainWords(*reason), true};
  // The sign-in text has to match as a whole, the sign-up text only at its start, because more
  // follows it. Everything else counts as a failure, an empty message included.
  return {std::string(message), message != kSignedInMessage && !message.starts_with(kSignedUpMessage)};
}

}  // namespace veyra
