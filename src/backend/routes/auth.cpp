// Sign-up, sign-in and sessions, in the public protocol of the hosted auth service.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "backend/core/crypto.h"
#include "backend/core/text.h"
#include "backend/routes/routes.h"

namespace veyra::backend {
namespace {

constexpr const char* kEmailProvider = "email";
constexpr std::array kOAuthProviders = {"apple", "facebook", "github", "google"};
constexpr std::size_t kMaxEmailLength = 254;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 256;

// A refusal without a code of its own, such as the one for a password that is too long, goes out
// as "validation_failed".
Json AuthError(const Refusal& refusal) {
  return Json::Object({{"code", static_cast<int>(refusal.status)},
                       {"error_code", refusal.code.empty() ? "validation_failed" : refusal.code},
                       {"msg", refusal.what()}});
}

// The key may come in the header or in the query; one right copy is enough.
void WithKey(Call& call) {
  const std::string& key = call.backend.keys.anonymous;
  if (!SameSecret(call.Header("apikey"), key) && !SameSecret(call.Query("apikey"), key)) {
    throw Refusal(kUnauthorized, "Invalid API key", "no_authorization");
  }
}

// User and LogOut read call.user, so their routes need this guard and not WithKey alone.
void WithKeyAndSignedIn(Call& call) {
  WithKey(call);
  SignedIn(call);
}

std::string EmailOf(const Json& body) { return ToLower(Trim(body["email"].String())); }

// Wants exactly one "@" with something on both sides: "a@b" passes, while "@b", "a@" and "a@b@c"
// do not. The find and rfind positions differ as soon as there is a second "@".
bool LooksLikeEmail(const std::string& email) {
  const auto at = email.find('@');
  return at != email.npos && at > 0 && at + 1 < email.size() && at == email.rfind('@') &&
         email.size() <= kMaxEmailLength && !Contains(email, " ") && IsPrintable(email);
}

// Provider and address together name an account, so the same address under "email" and under
// "github" belongs to two accounts. The row is null when there is none.
Json FindAccount(Database& db, const std::string& provider, const std::string& email) {
  return db.Row("SELECT id, password_hash FROM accounts WHERE provider = ? AND email = ?", provider, email);
}

Reply SignUp(Call& call) {
  const Json body = call.Body();
  const std::string email = EmailOf(body);
  const std::string password = body["password"].String();
  if (!LooksLikeEmail(email)) {
    throw Refusal(kBadRequest, "Unable to validate email address: invalid format", "email_address_invalid");
  }
  if (password.size() < kMinPasswordLength) {
    throw Refusal(kUnprocessable, fmt::format("Password should be at least {} characters.", kMinPasswordLength),
                  "weak_password");
  }
  if (password.size() > kMaxPasswordLength) throw Refusal(kUnprocessable, "Password is too long");
  if (!FindAccount(call.db, kEmailProvider, email).IsNull()) {
    throw Refusal(kUnprocessable, "User already registered", "user_already_exists");
  }
  Accounts& accounts = call.backend.accounts;
  // Hashing comes after all the checks, so a refused sign-up does not cost a hash.
  const std::string hash = HashPassword(password, call.backend.options.cheapPasswordHashing);
  return accounts.OpenSession(accounts.Create(kEmailProvider, email, hash));
}

// Opens a session in one of two ways: a refresh token is handed to RefreshSession, and a password
// is checked against the stored hash. Other grants are refused.
Reply Token(Call& call) {
  const Json body = call.Body();
  const std::string grant = call.Query("grant_type");
  if (grant == "refresh_token") return call.backend.accounts.RefreshSession(body["refresh_token"].String());
  if (grant != "password") throw Refusal(kBadRequest, "Unsupported grant type");

  const Json account = FindAccount(call.db, kEmailProvider, EmailOf(body));
  // An unknown address and a wrong password get the same answer. The null test comes first, so no
  // hash is read from a missing account.
  if (account.IsNull() || !PasswordMatches(body["password"].String(), account["password_hash"].String())) {
    throw Refusal(kBadRequest, "Invalid login credentials", "invalid_credentials");
  }
  return call.backend.accounts.OpenSession(account["id"].String());
}

Reply User(Call& call) { return call.backend.accounts.UserRecord(call.user.id); }

Reply LogOut(Call& call) {
  // Closes the session that the request itself was signed in with.
  call.backend.accounts.CloseSession(call.user.sessionId);
  Reply reply;
  reply.status = kNoContent;
  return reply;
}

Reply AuthSettings(Call&) {
  Json external = Json::Object({{kEmailProvider, true}});
  for (const char* provider : kOAuthProviders) external.Set(provider, true);
  // SignUp opens a session at once, without a confirmation mail, and mailer_autoconfirm announces
  // that.
  return Json::Object({{"external", external}, {"disable_signup", false}, {"mailer_autoconfirm", true}});
}

/// No real provider is asked: each has one demo account here.
Reply Authorize(Call& call) {
  const std::string provider = ToLower(call.Query("provider"));
  // Compares by content, as one side is a std::string. "email" is not in the list, so it is
  // refused here.
  if (std::ranges::find(kOAuthProviders, provider) == kOAuthProviders.end()) {
    throw Refusal(kBadRequest, "Unsupported provider: provider is not enabled");
  }
  // The redirect carries the session's tokens, so the target must equal the app's link exactly,
  // closing slash included.
  const std::string appLink = call.backend.appId + "://login-callback/";
  if (call.Query("redirect_to") != appLink) throw Refusal(kBadRequest, "Only the app's own link can be redirected to");

  Accounts& accounts = call.backend.accounts;
  const std::string email = provider + ".demo@veyra.invalid";
  const Json account = FindAccount(call.db, provider, email);
  // The first sign-in with a provider creates its demo account and later ones reuse it. It gets no
  // password hash, and Token looks only among the "email" accounts, so a password cannot open it.
  const Json session =
      accounts.OpenSession(account.IsNull() ? accounts.Create(provider, email) : account["id"].String());
  Reply reply;
  reply.status = kFound;
  // The tokens stand behind "#", a part of the address that browsers keep to themselves and do not
  // send to a server.
  reply.location = fmt::format("{}#access_token={}&expires_at={}&expires_in={}&refresh_token={}&token_type=bearer",
                               appLink, session["access_token"].String(), session["expires_at"].Int64(),
                               session["expires_in"].Int64(), session["refresh_token"].String());
  return reply;
}

}  // namespace

void AddAuthRoutes(Router& router, Backend&) {
  const auto auth = router.Serve("/auth/v1", AuthError);
  auth.Post("/signup", WithKey, SignUp);
  auth.Post("/token", WithKey, Token);
  auth.Get("/user", WithKeyAndSignedIn, User);
  auth.Post("/logout", WithKeyAndSignedIn, LogOut);
  auth.Get("/settings", WithKey, AuthSettings);
  // A browser opens this one, and sends no key.
  auth.Get("/authorize", Anyone, Authorize);
}

}  // namespace veyra::backend
