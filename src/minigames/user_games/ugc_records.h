// What the user-made-game service reads and writes. The fields are named as its keys are. A reader leaves a missing
// key's field empty, and throws JsonError for a wrong type.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "shell/catalogue/minigame_records.h"

namespace veyra {

inline constexpr const char* kCoinItemId = "items_70";
inline constexpr const char* kCoinSprite = "currency/coin";
inline constexpr const char* kVezazov10Key = "vezazov10";

/// Any item whose id holds the coin's.
bool IsCoin(std::string_view itemId);

struct UserUGCCreditItem {
  std::string item_id;
  std::string in_game_id;
  int amount = 0;
};

struct UGCMetaDataModel {
  /// What each of the texts is. The skins and the rewards are JSON arrays.
  enum Text { kName, kSkins, kRewards, kDescription, kTextCount };

  std::vector<std::string> contents;
};

/// One published game.
struct UGCContentModel {
  std::string id;
  std::string created_at;
  std::string shorten_id;
  std::string author_id;
  std::string minigame;
  std::string game_id;
  std::string tags;
  UGCMetaDataModel metadata;
  int max_players = 0;
  int cost = 0;
};

struct UGCRewardForm {
  std::string item_id;
  int amount = 0;
  float win_rate = 0;
};

struct UGCContentForm {
  std::string minigame;
  std::string game_id;
  std::string tags;
  UGCMetaDataModel metadata;
  int cost = 10;
  std::vector<UGCRewardForm> rewards;

  Json ToJson() const;
};

struct UGCTrackingModel {
  std::string user_id;
  std::string content_id;
  std::string action;
  int rate = 0;

  Json ToJson() const;
};

struct UGCResponseFormModel {
  std::string id;
  UGCMetaDataModel content;
  std::vector<UGCContentModel> contents;
};

/// The envelope of the replies about content.
struct ResponseFromServer {
  enum class Status { Success, Error, Failed };

  Status status = Status::Success;
  std::optional<UGCResponseFormModel> data;
  std::string messge;

  /// The status may be a number or a name in any case. A body that is no object throws too.
  static ResponseFromServer Read(std::string_view body);
};

/// What the replies about items, coins, sessions and claims share. They never throw: a wrong type reads as empty.
struct PlainResponse {
  explicit PlainResponse(const Json& json) : status(json["status"].String()), message(json["message"].String()) {}
  bool succeeded() const { return status == "success"; }

  std::string status;
  std::string message;
};

using BuyCoinsResponse = PlainResponse;
using ClaimRewardResponse = PlainResponse;

struct GetItemsResponse : PlainResponse {
  explicit GetItemsResponse(const Json& json);

  std::vector<UserUGCCreditItem> items;
};

struct ResponseDataDetails {
  std::string session_id;
};

/// The reply that opens a session.
struct ResponseData : PlainResponse {
  explicit ResponseData(const Json& json) : PlainResponse(json), data{json["data"]["session_id"].String()} {}

  ResponseDataDetails data;
};

/// None for a body that is no object.
template <std::derived_from<PlainResponse> Reply>
std::optional<Reply> ReadPlain(std::string_view body) {
  const Json json = Json::ParseOrNull(body);
  return json.IsObject() ? std::optional(Reply(json)) : std::nullopt;
}

/// One of the metadata's JSON texts; an empty text reads as null.
Json ParseMetadataText(std::string_view text);
Json WriteRewards(const std::vector<RewardData>& rewards);
std::vector<RewardData> ReadRewards(const Json& json);

}  // namespace veyra
