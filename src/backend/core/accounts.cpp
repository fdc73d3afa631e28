/*
 * Keeps accounts and sessions in the database and issues the tokens that stand for them. Opening
 * and refreshing a session both end in IssueTokens, which writes the session's row and signs an
 * access token naming it. Authenticate goes the other way, from the token back to that row, so
 * deleting the row ends both of the session's tokens. SetUp has to run before the other calls,
 * since they need its tables.
 */
#include "backend/core/accounts.h"

#include "backend/core/backend.h"
#include "backend/core/crypto.h"
#include "backend/core/http_message.h"
#include "backend/core/text.h"

namespace veyra::backend {
namespace {

constexpr std::int64_t kAccessSeconds = 60 * 60;
// Counted from the latest refresh, not from the sign-in, because each refresh writes the expiry
// anew.
constexpr std::int64_t kRefreshSeconds = 180 * 24 * 60 * 60;
constexpr const char* kRole = "authenticated";

}  // namespace

// NOCASE on the code makes both the UNIQUE rule and the lookup in FindByCode ignore letter case.
// An email is unique only within its provider, so one address can have an account with each of
// them.
void Accounts::SetUp() {
  backend_.db.Script(R"(
    CREATE TABLE IF NOT EXISTS accounts (
      id TEXT PRIMARY KEY, provider TEXT NOT NULL, email TEXT NOT NULL, password_hash TEXT NOT NULL DEFAULT '',
      code TEXT NOT NULL UNIQUE COLLATE NOCASE, created_at INTEGER NOT NULL, signed_in_at INTEGER,
      UNIQUE (provider, email));
    CREATE TABLE IF NOT EXISTS sessions (
      id TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts, refresh_hash TEXT NOT NULL UNIQUE,
      expires_at INTEGER NOT NULL))");
}

std::string Accounts::Create(const std::string& provider, const std::string& email, const std::string& passwordHash) {
  const std::string id = RandomUuid();
  // Draws again until the code is free, since the column is UNIQUE and the insert would fail on a
  // taken one.
  std::string code = RandomCode();
  while (FindByCode(code)) code = RandomCode();
  backend_.db.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, NULL)", id, provider, email, passwordHash, code,
                  backend_.Now());
  // The row is in place before the callbacks run, so they can look the new account up. They run in
  // the order in which they were registered.
  for (const auto& welcome : welcomes_) welcome(id);
  return id;
}

void Accounts::OnCreated(std::function<void(const std::string&)> welcome) { welcomes_.push_back(std::move(welcome)); }

// Repeated calls with one code give the same id. The insert goes past Create, so no welcome runs
// for a sample player.
std::string Accounts::Sample(const std::string& code) {
  if (auto id = FindByCode(code)) return *id;
  const std::string id = RandomUuid();
  // ?3 stands in two columns: the code also serves as the email, which keeps the pair of provider
  // and email unique among the samples.
  backend_.db.Run("INSERT INTO accounts VALUES (?1, ?2, ?3, '', ?3, ?4, NULL)", id, kSampleProvider, code,
                  backend_.Now());
  return id;
}

std::string Accounts::CodeOf(const std::string& accountId) {
  return backend_.db.Value("SELECT code FROM accounts WHERE id = ?", accountId).String();
}

std::optional<std::string> Accounts::FindByCode(const std::string& code) {
  // Trim takes off the blanks here; the letter case is left to the column's collation.
  const Json id = backend_.db.Value("SELECT id FROM accounts WHERE code = ?", Trim(code));
  return id.IsNull() ? std::nullopt : std::optional(id.String());
}

Json Accounts::UserRecord(const std::string& accountId) {
  const Json account = backend_.db.Row("SELECT * FROM accounts WHERE id = ?", accountId);
  const std::string created = IsoTime(account["created_at"].Int64());
  const std::string signedIn = IsoTime(account["signed_in_at"].Int64());
  const Json& provider = account["provider"];
  return Json::Object({
      {"id", accountId},
      {"aud", kRole},
      {"role", kRole},
      {"email", account["email"]},
      {"email_confirmed_at", created},
      {"phone", ""},
      {"confirmed_at", created},
      {"last_sign_in_at", signedIn},
      {"app_metadata", Json::Object({{"provider", provider}, {"providers", Json::Array().Push(provider)}})},
      {"user_metadata", Json::Object()},
      {"identities", Json::Array()},
      {"created_at", created},
      {"updated_at", signedIn},
  });
}

Json Accounts::OpenSession(const std::string& accountId) {
  // Sessions are cleared out only at a sign-in. Until then an expired row may remain, so
  // RefreshSession checks the expiry for itself.
  backend_.db.Run("DELETE FROM sessions WHERE expires_at <= ?", backend_.Now());
  // Has to come before IssueTokens, whose user record reads this time back as the last sign-in.
  backend_.db.Run("UPDATE accounts SET signed_in_at = ? WHERE id = ?", backend_.Now(), accountId);
  return IssueTokens(RandomUuid(), accountId);
}

Json Accounts::RefreshSession(const std::string& refreshToken) {
  const Json session = backend_.db.Row("SELECT id, account FROM sessions WHERE refresh_hash = ? AND expires_at > ?",
                                       HashSecret(refreshToken), backend_.Now());
  if (session.IsNull()) {
    throw Refusal(kBadRequest, "Invalid Refresh Token: Refresh Token Not Found", "refresh_token_not_found");
  }
  // The session keeps its id, so its row is replaced and the hash of the token just used is gone.
  // A second use of that token finds nothing and is refused.
  return IssueTokens(session["id"].String(), session["account"].String());
}

void Accounts::CloseSession(const std::string& sessionId) {
  backend_.db.Run("DELETE FROM sessions WHERE id = ?", sessionId);
}

Caller Accounts::Authenticate(const std::string& accessToken) {
  // A token that cannot be read leaves an empty Json in place of the claims, and so meets the same
  // refusal as an expired one.
  const Json claims = ReadToken(accessToken, backend_.keys.signing).value_or(Json());
  Caller caller{claims["sub"].String(), claims["email"].String(), claims["session_id"].String()};
  // The token is already refused in the second named by exp: issued at 1000, it works up to 4599
  // and not at 4600. The session must also belong to the account that the token names.
  if (claims["exp"].Int64() <= backend_.Now() ||
      !backend_.db.Exists("SELECT 1 FROM sessions WHERE id = ? AND account = ?", caller.sessionId, caller.id)) {
    throw Refusal(kUnauthorized, "Please sign in again", "bad_jwt");
  }
  return caller;
}

Json Accounts::IssueTokens(const std::string& sessionId, const std::string& accountId) {
  // Read once, so that the row, the claims and the answer agree on the time. With 1000 the access
  // token ends at 4600 and the session at 15553000.
  const std::int64_t now = backend_.Now();
  const std::string refreshToken = RandomSecret();
  // The id decides between the two uses: a fresh one from OpenSession adds a row, a known one from
  // RefreshSession replaces its own.
  backend_.db.Run("INSERT OR REPLACE INTO sessions VALUES (?, ?, ?, ?)", sessionId, accountId, HashSecret(refreshToken),
                  now + kRefreshSeconds);
  const Json user = UserRecord(accountId);
  const Json claims = Json::Object({
      {"sub", accountId},
      {"email", user["email"]},
      {"aud", kRole},
      {"role", kRole},
      {"session_id", sessionId},
      {"jti", RandomUuid()},
      {"iat", now},
      {"exp", now + kAccessSeconds},
  });
  // The refresh token leaves in plain form only here; the table has just its hash, so it cannot be
  // given out again later.
  return Json::Object({
      {"access_token", SignToken(claims, backend_.keys.signing)},
      {"token_type", "bearer"},
      {"expires_in", kAccessSeconds},
      {"expires_at", now + kAccessSeconds},
      {"refresh_token", refreshToken},
      {"user", user},
  });
}

}  // namespace veyra::backend
