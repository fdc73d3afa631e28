/*
 * Maps an unsuccessful HTTP answer to an AuthFailure. The transport is checked first, then the
 * status, then the error code in the body, and the first match decides.
 */
#include "platform/auth/auth_error.h"

#include <fmt/core.h>

#include "platform/http.h"

namespace veyra {
namespace {

constexpr int kTooManyRequests = 429;

// KeepSessionFresh signs the player out on SessionEnded alone, so a code given that reason here
// ends sessions.
constexpr std::pair<std::string_view, AuthFailure> kErrorCodes[] = {
    {"invalid_credentials", AuthFailure::WrongCredentials},
    {"weak_password", AuthFailure::WeakPassword},
    {"email_address_invalid", AuthFailure::BadEmailAddress},
    {"user_already_exists", AuthFailure::AlreadyRegistered},
    {"email_exists", AuthFailure::AlreadyRegistered},
    {"email_not_confirmed", AuthFailure::EmailNotConfirmed},
    {"refresh_token_not_found", AuthFailure::SessionEnded},
    {"refresh_token_already_used", AuthFailure::SessionEnded},
    {"session_not_found", AuthFailure::SessionEnded},
    {"session_expired", AuthFailure::SessionEnded},
    {"invalid_grant", AuthFailure::SessionEnded},
    {"bad_jwt", AuthFailure::SessionEnded},
};

}  // namespace

AuthError AuthError::From(const HttpResponse& response) {
  if (response.status == 0) return {AuthFailure::Unreachable, "The auth service cannot be reached: " + response.error};
  const std::string refusal = fmt::format("The auth service answered with status {}", response.status);
  if (response.status == kTooManyRequests) return {AuthFailure::TooManyRequests, refusal};
  const Json body = response.json();
  // "error" is read as a fallback for "error_code": a body with only "error": "invalid_grant"
  // gives SessionEnded.
  const std::string code = body["error_code"].String(body["error"].String());
  for (const auto& [known, reason] : kErrorCodes) {
    if (code == known) return {reason, fmt::format("{} ({})", refusal, known)};
  }
  // An unlisted code is left out of the message, which then names the status alone.
  return {AuthFailure::Unknown, refusal};
}

}  // namespace veyra
