// A signed-in player's session, as the auth service gives it and as it is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json.h"
#include "platform/wall_clock.h"

namespace veyra {

struct AuthUser {
  std::string id;
  std::optional<std::string> email;
  bool confirmed = false;
  /// The service's whole record, with every key in its stored order.
  Json record;

  /// Throws JsonError.
  static AuthUser FromJson(const Json& json);
};

struct Session {
  std::string accessToken;
  std::int64_t expiresIn = 0;  ///< Seconds.
  std::string refreshToken;
  std::string tokenType;
  std::optional<AuthUser> user;
  Instant createdAt;

  /// A record without a time of its own was created `now`. Throws JsonError, also for one without an access token.
  static Session FromJson(const Json& json, Instant now);
  Json ToJson() const;
  /// How much of the access token's life has passed; it has expired from 1 on.
  double SpentShare(Instant now) const;
};

/// Where the auth client keeps its session between runs.
class SessionStore {
 public:
  virtual ~SessionStore() = default;
  virtual void SaveSession(const std::optional<Session>& session) = 0;
  virtual void DestroySession() = 0;
  virtual std::optional<Session> LoadSession() = 0;
  /// Blocks until what was saved or destroyed is on disk, for a store that writes beside the frame loop.
  virtual void AwaitWrites() {}
};

}  // namespace veyra
