// Why the auth service, or the way to it, refused something.
#pragma once

#include <stdexcept>
#include <string>

namespace veyra {

struct HttpResponse;

enum class AuthFailure {
  Unknown,
  Unreachable,
  WrongCredentials,
  WeakPassword,
  BadEmailAddress,
  AlreadyRegistered,
  EmailNotConfirmed,
  TooManyRequests,
  SessionEnded,
  BadCallback,
};

/// Its message holds nothing that was sent or received, so a log may have it.
struct AuthError : std::runtime_error {
  AuthError(AuthFailure reason, const std::string& message) : std::runtime_error(message), reason(reason) {}
  /// For an answer that is no success.
  static AuthError From(const HttpResponse& response);

  AuthFailure reason;
};

}  // namespace veyra
