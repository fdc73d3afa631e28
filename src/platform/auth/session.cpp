/*
 * Reads sessions and their users from JSON, writes them back, and measures how much of a token's
 * life is spent. ToJson writes the keys that FromJson reads, created_at included, so a session
 * keeps its age when it is stored and loaded again.
 */
#include "platform/auth/session.h"

namespace veyra {

AuthUser AuthUser::FromJson(const Json& json) {
  AuthUser user{.id = json["id"].AsString(), .record = Json::Object()};
  if (user.id.empty()) throw JsonError("the user has no id");
  if (!json["email"].IsNull()) user.email = json["email"].AsString();
  // Either of the two timestamps is enough to confirm the user.
  user.confirmed = !json["confirmed_at"].IsNull() || !json["email_confirmed_at"].IsNull();
  // Only the keys listed here are kept; others in the service's record are dropped.
  for (const char* key : {"app_metadata", "aud", "confirmation_sent_at", "confirmed_at", "created_at", "email",
                          "email_confirmed_at", "id", "identities", "invited_at", "last_sign_in_at", "phone",
                          "phone_confirmed_at", "recovery_sent_at", "role", "updated_at", "user_metadata"}) {
    user.record.Set(key, json[key]);
  }
  return user;
}

Session Session::FromJson(const Json& json, Instant now) {
  Session session{.accessToken = json["access_token"].AsString(),
                  .expiresIn = json["expires_in"].AsInt64(),
                  .refreshToken = json["refresh_token"].AsString(),
                  .tokenType = json["token_type"].AsString(),
                  .createdAt = ParseIso(json["created_at"].String()).value_or(now)};
  if (session.accessToken.empty()) throw JsonError("the session has no access token");
  if (!json["user"].IsNull()) session.user = AuthUser::FromJson(json["user"]);
  return session;
}

Json Session::ToJson() const {
  return Json::Object({{"access_token", accessToken},
                       {"expires_in", expiresIn},
                       {"refresh_token", refreshToken},
                       {"token_type", tokenType},
                       {"user", user ? user->record : Json()},
                       {"created_at", FormatIso(createdAt)}});
}

// With expiresIn at 3600, a session made at 12:00 gives 2880 / 3600 = 0.8 at 12:48. A lifetime of
// zero or less counts as expired, which also keeps the division from a zero divisor.
double Session::SpentShare(Instant now) const {
  // A session from the future was made before the clock was set back, so its age is unknown.
  if (expiresIn <= 0 || now < createdAt) return 1;
  return SecondsBetween(createdAt, now) / static_cast<double>(expiresIn);
}

}  // namespace veyra
