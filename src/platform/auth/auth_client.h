// The client of the backend's auth service: it gets, keeps, refreshes and ends the player's session. Its operations
// throw AuthError.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/auth/auth_error.h"
#include "platform/auth/session.h"
#include "platform/http.h"

namespace veyra {

enum class AuthState { SignedIn, SignedOut, UserUpdated, PasswordRecovery, TokenRefreshed, Shutdown };
enum class OAuthProvider { Apple, Facebook, GitHub, Google };

struct SignInOptions {
  std::string redirectTo;
};

struct AuthOptions {
  bool autoRefreshToken = false;
  /// Whether a user whose e-mail is not yet confirmed may have a session.
  bool allowUnconfirmedUserSessions = false;
};

class AuthClient {
 public:
  AuthClient(std::string backendUrl, std::string anonKey, AuthOptions options);

  AuthOptions options;
  bool online = true;
  std::unique_ptr<SessionStore> store;
  std::function<void(const AuthClient& sender, AuthState newState)> onStateChanged;
  /// Hears of failures that no caller does. It is never given a token.
  std::function<void(const std::string& message, const std::exception* error)> debugListener;

  const std::optional<Session>& currentSession() const { return session_; }
  const AuthUser* currentUser() const { return session_ && session_->user ? &*session_->user : nullptr; }

  /// Reports a stored session as UserUpdated, and none as SignedOut. A failure of the store is passed on.
  void LoadSession();
  /// Refreshes an expired session while online; when that fails, the session is dropped. Throws nothing.
  Task<> RetrieveSession();
  /// Refreshes each session before it expires, for as long as this task runs.
  Task<> KeepSessionFresh();

  Task<Session> SignIn(std::string email, std::string password);
  /// None when the address has to be confirmed first.
  Task<std::optional<Session>> SignUp(std::string email, std::string password);
  /// Where a browser signs in with the provider; the answer comes back as a link.
  std::string SignInAddress(OAuthProvider provider, const SignInOptions& signInOptions) const;
  /// Signs in with the tokens in the fragment of that link.
  Task<Session> GetSessionFromUrl(Url callback);
  /// Ends the session here at once, and then tells the service if it can. Throws nothing.
  Task<> SignOut();
  void Shutdown() { Report(AuthState::Shutdown); }

 private:
  HttpRequest Request(std::string method, std::string_view path) const;
  Task<Json> Call(HttpRequest request);
  Task<> Refresh();
  bool Accepts(const Session& session) const;
  void Change(std::optional<Session> session, AuthState state);
  void Report(AuthState state);
  void Debug(const std::string& message, const std::exception& error) const;

  std::string url_;
  std::string anonKey_;
  std::optional<Session> session_;
  /// Tells an answer that belongs to an earlier session.
  int changes_ = 0;
};

}  // namespace veyra
