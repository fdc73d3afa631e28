/*
 * Talks to the auth service over HTTP and holds the one current session. Signing in and refreshing
 * send their requests through Call, turn the answer into a Session and install it with Change,
 * which also stores it and reports the new state. Change counts each replacement, and Refresh
 * compares that count across its wait to recognise an answer that comes too late. LoadSession has
 * to run before RetrieveSession for a stored session to be refreshed.
 */
#include "platform/auth/auth_client.h"

#include "platform/platform.h"

namespace veyra {
namespace {

constexpr float kTimeLimit = 10;
constexpr std::size_t kMaxAnswerBytes = 256 << 10;
/// The share of a token's life after which it is refreshed.
constexpr double kRefreshShare = 0.8;
constexpr float kSecondsBetweenRefreshes = 20;

Json Credentials(const std::string& email, const std::string& password) {
  return Json::Object({{"email", email}, {"password", password}});
}

/// The session's age counts on this device's clock, whatever the service's says.
Session NewSession(Json answer) {
  try {
    // Without this field, Session::FromJson falls back to the Now() it is given.
    answer.Erase("created_at");
    return Session::FromJson(answer, Now());
  } catch (const JsonError&) {
    // The refreshing tasks catch only AuthError, so a JsonError must not get past this point.
    throw AuthError(AuthFailure::Unknown, "The auth service's answer is not a session");
  }
}

const char* NameOf(OAuthProvider provider) {
  // Indexed by the enum's value, so the names must keep the order of OAuthProvider: Apple is 0 and
  // Google is 3.
  constexpr const char* kNames[] = {"apple", "facebook", "github", "google"};
  return kNames[static_cast<int>(provider)];
}

}  // namespace

AuthClient::AuthClient(std::string backendUrl, std::string anonKey, AuthOptions options)
    : options(options), url_(std::move(backendUrl) + "/auth/v1"), anonKey_(std::move(anonKey)) {}

void AuthClient::LoadSession() {
  std::optional<Session> stored = store ? store->LoadSession() : std::nullopt;
  if (!stored) {
    Change(std::nullopt, AuthState::SignedOut);
  } else if (!session_ || session_->ToJson() != stored->ToJson()) {
    // A stored session equal to the current one changes nothing and reports nothing.
    Change(std::move(stored), AuthState::UserUpdated);
  }
}

Task<> AuthClient::RetrieveSession() {
  // Refresh reads session_ without a check, so the test for a session has to come first.
  if (!online || !session_ || session_->SpentShare(Now()) < 1) co_return;
  try {
    co_await Refresh();
  } catch (const AuthError& error) {
    Debug("The stored session could not be refreshed", error);
    // Any AuthError ends the session here, a lost connection included, because the token has
    // already expired.
    Change(std::nullopt, AuthState::SignedOut);
  }
}

Task<> AuthClient::KeepSessionFresh() {
  // A token that lives 3600 seconds is due once 2880 of them have passed.
  const auto isDue = [this] {
    return options.autoRefreshToken && online && session_ && session_->SpentShare(Now()) >= kRefreshShare;
  };
  for (;;) {
    co_await Until(isDue);
    const int before = changes_;
    try {
      co_await Refresh();
    } catch (const AuthError& error) {
      Debug("The session could not be refreshed", error);
      // Only the service's own word ends a session. A bad connection is tried again.
      if (error.reason == AuthFailure::SessionEnded && changes_ == before) Change(std::nullopt, AuthState::SignedOut);
    }
    // Still being due means that the attempt brought no fresh session, and the pause keeps the
    // loop from asking again at once. After a success the new session's share is near 0, and the
    // loop goes back to waiting.
    if (isDue()) co_await RealSeconds(kSecondsBetweenRefreshes);
  }
}

Task<> AuthClient::Refresh() {
  const int before = changes_;
  HttpRequest request = Request("POST", "/token?grant_type=refresh_token");
  request.JsonBody(Json::Object({{"refresh_token", session_->refreshToken}}));
  const Json answer = co_await Call(request);
  // If the player signed in or out during the call, the answer belongs to a session that is gone
  // and is dropped.
  if (changes_ == before) Change(NewSession(answer), AuthState::TokenRefreshed);
}

Task<Session> AuthClient::SignIn(std::string email, std::string password) {
  HttpRequest request = Request("POST", "/token?grant_type=password");
  request.JsonBody(Credentials(email, password));
  const Session session = NewSession(co_await Call(request));
  // Thrown before Change, so an unconfirmed session is neither kept nor stored.
  if (!Accepts(session)) throw AuthError(AuthFailure::EmailNotConfirmed, "The e-mail address is not yet confirmed");
  Change(session, AuthState::SignedIn);
  co_return session;
}

Task<std::optional<Session>> AuthClient::SignUp(std::string email, std::string password) {
  HttpRequest request = Request("POST", "/signup");
  request.JsonBody(Credentials(email, password));
  const Json answer = co_await Call(request);
  // A bare user record, with an id but no access token, means that the account has no session yet.
  const bool isUserOnly = answer.Has("id") && !answer.Has("access_token");
  if (isUserOnly) co_return std::nullopt;
  const Session session = NewSession(answer);
  if (!Accepts(session)) co_return std::nullopt;
  Change(session, AuthState::SignedIn);
  co_return session;
}

std::string AuthClient::SignInAddress(OAuthProvider provider, const SignInOptions& signInOptions) const {
  return url_ + "/authorize?" + FormEncode({{"provider", NameOf(provider)}, {"redirect_to", signInOptions.redirectTo}});
}

Task<Session> AuthClient::GetSessionFromUrl(Url callback) {
  // The fragment and the query are joined into one form, so a field is found in either.
  const FormFields fields = FormDecode(callback.fragment + '&' + callback.query);
  if (FindField(fields, "error_description"))
    throw AuthError(AuthFailure::BadCallback, "The provider refused the sign-in");
  Json record = Json::Object();
  for (const std::string key : {"access_token", "refresh_token", "token_type", "expires_in"}) {
    const std::string value = FindField(fields, key).value_or("");
    if (value.empty()) throw AuthError(AuthFailure::BadCallback, "The sign-in link has no " + key);
    // The link carries the lifetime as text, such as "3600", while Session::FromJson reads it as
    // an integer.
    record.Set(key, key == "expires_in" ? Json::Parse(value).value_or(value) : value);
  }
  HttpRequest request = Request("GET", "/user");
  // This session is not yet the current one, so its token is taken from the link's record.
  request.Bearer(record["access_token"].String());
  // The service vouches for the token by naming its user.
  const Json user = co_await Call(request);
  const Session session = NewSession(record.Set("user", user));
  Change(session, AuthState::SignedIn);
  // A recovery link reports twice: SignedIn from Change, and then PasswordRecovery.
  if (FindField(fields, "type") == "recovery") Report(AuthState::PasswordRecovery);
  co_return session;
}

Task<> AuthClient::SignOut() {
  // Copied because Change clears session_, and the access token is still needed for the logout
  // request.
  const std::optional<Session> ended = session_;
  Change(std::nullopt, AuthState::SignedOut);
  if (!ended) co_return;
  HttpRequest request = Request("POST", "/logout");
  request.Bearer(ended->accessToken);
  // Sent without Call, which would throw on a refusal and insist on a JSON object; here a failure
  // is only logged.
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) Debug("The auth service was not told of the sign-out", AuthError::From(response));
}

HttpRequest AuthClient::Request(std::string method, std::string_view path) const {
  HttpRequest request(std::move(method), url_ + std::string(path));
  request.confidential = true;
  request.maxBytes = kMaxAnswerBytes;
  return request.Header("apikey", anonKey_).TimeLimit(kTimeLimit);
}

Task<Json> AuthClient::Call(HttpRequest request) {
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) throw AuthError::From(response);
  Json answer = response.json();
  if (!answer.IsObject()) throw AuthError(AuthFailure::Unknown, "The auth service's answer cannot be read");
  // A readable success proves that the service is reachable, so the client is online again without
  // waiting for NetworkStatus.
  online = true;
  co_return answer;
}

bool AuthClient::Accepts(const Session& session) const {
  // A session without a user record counts as unconfirmed.
  return options.allowUnconfirmedUserSessions || (session.user && session.user->confirmed);
}

// The session and the count change before the report, so a listener sees the new state. A store
// that fails is only logged, and the session still holds in memory.
void AuthClient::Change(std::optional<Session> session, AuthState state) {
  session_ = std::move(session);
  ++changes_;
  try {
    if (store && session_) store->SaveSession(session_);
    if (store && !session_) store->DestroySession();
  } catch (const std::exception& error) {
    Debug("The session holds for this run only", error);
  }
  Report(state);
}

void AuthClient::Report(AuthState state) {
  if (onStateChanged) onStateChanged(*this, state);
}

void AuthClient::Debug(const std::string& message, const std::exception& error) const {
  if (debugListener) debugListener(message, &error);
}

}  // namespace veyra
