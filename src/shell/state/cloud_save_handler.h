// The client of the storage service, which keeps one copy of the save for each account.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json.h"
#include "engine/task.h"
#include "shell/state/game_data.h"

namespace veyra {

struct CloudError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CloudAccount {
  std::string id;
  std::string accessToken;
};

/// What asking for the cloud copy came to.
struct CloudCopy {
  enum class Status { Found, None, Unreadable, SignedOut };

  Status status = Status::SignedOut;
  std::optional<GameData> data;  ///< When it was found.
};

class CloudSaveHandler {
 public:
  /// The body of a request.
  struct APIRequest {
    APIRequest();
    explicit APIRequest(const GameData& save);
    /// Without its null members.
    Json ToJson() const;

    std::string app_id;
    Json item;
    Json data;
  };

  /// Throws CloudError unless the service took it.
  Task<> Save(GameData gameData, std::string accessToken) const;
  /// None when the account has no copy. Throws CloudError.
  Task<std::optional<GameData>> Load(std::string accessToken) const;
};

}  // namespace veyra
