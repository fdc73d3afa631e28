// What the friend service answers with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "shell/util/ordered_map.h"

namespace veyra {

/// Echo name to star, in slot order.
using EquippedEchoes = OrderedMap<std::string, int>;

/// What a friend's saved game tells of their expedition.
struct Profile {
  int CurrentDataBankLevel = 0;
  EquippedEchoes PlayerEquippedEchoes;  ///< No more entries than a team has slots.
};

// Each Read throws a JsonError for a member of the wrong type.
struct FriendData {
  std::string FriendCode;
  std::optional<veyra::Profile> Profile;

  static FriendData Read(const Json& json);
};

struct FriendRequest {
  std::string friend_code;
  std::string status;

  static FriendRequest Read(const Json& json);
};

struct ResponseFromServerV2 {
  std::vector<FriendData> Data;

  static ResponseFromServerV2 Read(const Json& json);
};

struct FriendRequestResponse {
  std::vector<FriendRequest> data;

  static FriendRequestResponse Read(const Json& json);
};

struct IDResponse {
  std::string data;  ///< The player's own friend code.

  static IDResponse Read(const Json& json);
};

}  // namespace veyra
