// One request as a route sees it, with readers that refuse whatever is missing, of the wrong type or out of range.
#pragma once

#include <optional>

#include "backend/core/backend.h"
#include "backend/core/http_message.h"

namespace veyra::backend {

inline constexpr std::size_t kMaxIdLength = 128;

struct Call {
  Backend& backend;
  Database& db;
  const Request& request;
  /// The pieces of the path that the route's wildcards stood for.
  std::vector<std::string> args;
  /// Set by the route's guard.
  Caller user;

  /// Empty when absent.
  std::string Query(const std::string& name) const;
  std::string Header(const std::string& lowerCaseName) const;
  std::string BearerToken() const;
  /// The body, which must be a JSON object.
  Json Body() const;
  /// Refuses a request that names a user other than the one who sent it.
  void RequireSelf(const std::string& namedUserId) const;
};

/// A member that must be a text of 1 to `maxLength` bytes.
std::string RequireText(const Json& object, std::string_view key, std::size_t maxLength = kMaxIdLength);
/// A member that must be a whole number from `least` to `most`.
int RequireInt(const Json& object, std::string_view key, int least, int most = kMaxAmount);

// Guards: who may use a route.
void Anyone(Call& call);
void SignedIn(Call& call);

}  // namespace veyra::backend
