/*
 * Translates between the service's JSON and the records of user-made games.
 * ResponseFromServer::Read checks that a body is an object, reads its status, and fills the nested
 * content through ReadMetadata and ReadContent, whose accessors throw on a wrong type.
 * GetItemsResponse uses the lenient accessors instead, so a malformed item reads as empty. The
 * ToJson methods and WriteRewards build the outgoing side.
 */
#include "minigames/user_games/ugc_records.h"

#include "engine/strings.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

using Status = ResponseFromServer::Status;

Status ReadStatus(const Json& status) {
  if (!status.IsString()) return static_cast<Status>(status.AsInt());
  for (const Status known : {Status::Success, Status::Error, Status::Failed}) {
    const std::string text = status.String();
    // A text may hold the name or the number: "success" and "0" both give Success, as the enum
    // counts from 0.
    if (EqualsIgnoreCase(text, GetNameOfEnum(known)) || text == std::to_string(static_cast<int>(known))) return known;
  }
  throw JsonError("The reply has an unknown status");
}

UGCMetaDataModel ReadMetadata(const Json& json) {
  UGCMetaDataModel metadata;
  for (const Json& text : json["contents"].AsArray()) metadata.contents.push_back(text.AsString());
  return metadata;
}

UGCContentModel ReadContent(const Json& json) {
  // Designated initializers have to follow the order in which UGCContentModel declares its fields.
  return {
      .id = json["id"].AsString(),
      .created_at = json["created_at"].AsString(),
      .shorten_id = json["shorten_id"].AsString(),
      .author_id = json["author_id"].AsString(),
      .minigame = json["minigame"].AsString(),
      .game_id = json["game_id"].AsString(),
      .tags = json["tags"].AsString(),
      .metadata = ReadMetadata(json["metadata"]),
      .max_players = json["max_players"].AsInt(),
      .cost = json["cost"].AsInt(),
  };
}

}  // namespace

bool IsCoin(std::string_view itemId) { return Contains(itemId, kCoinItemId); }

Json UGCContentForm::ToJson() const {
  Json offered = Json::Array();
  for (const UGCRewardForm& reward : rewards) {
    offered.Push(Json::Object({{"item_id", reward.item_id}, {"amount", reward.amount}, {"win_rate", reward.win_rate}}));
  }
  // The texts go out nested as metadata.contents, the shape that ReadMetadata takes apart.
  return Json::Object({{"minigame", minigame},
                       {"game_id", game_id},
                       {"tags", tags},
                       {"metadata", Json::Object({{"contents", Json::ArrayOf(metadata.contents)}})},
                       {"cost", cost},
                       {"rewards", offered}});
}

Json UGCTrackingModel::ToJson() const {
  return Json::Object({{"user_id", user_id}, {"content_id", content_id}, {"action", action}, {"rate", rate}});
}

ResponseFromServer ResponseFromServer::Read(std::string_view body) {
  const Json json = Json::ParseOrNull(body);
  if (!json.IsObject()) throw JsonError("The reply is no JSON object");
  ResponseFromServer reply{ReadStatus(json["status"]), std::nullopt, json["messge"].AsString()};
  // Without a data object reply.data stays empty, so callers must test it before use.
  if (const Json& data = json["data"]; data.IsObject()) {
    // The reply's own metadata lies under "content", while each entry of "contents" carries its
    // own under "metadata".
    reply.data = {data["id"].AsString(), ReadMetadata(data["content"]), {}};
    for (const Json& content : data["contents"].AsArray()) reply.data->contents.push_back(ReadContent(content));
  }
  return reply;
}

GetItemsResponse::GetItemsResponse(const Json& json) : PlainResponse(json) {
  for (const Json& item : json["data"]["items"].Items()) {
    items.push_back({item["item_id"].String(), item["in_game_id"].String(), item["amount"].Int()});
  }
}

// Text that is not empty must be valid JSON, or this throws.
Json ParseMetadataText(std::string_view text) { return text.empty() ? Json() : Json::ParseOrThrow(text); }

// These keys differ from the item_id, amount and win_rate of UGCContentForm::ToJson. ReadRewards
// looks up the same three, so a key must change in both places.
Json WriteRewards(const std::vector<RewardData>& rewards) {
  Json list = Json::Array();
  for (const RewardData& reward : rewards) {
    list.Push(Json::Object(
        {{"rewardId", reward.rewardId}, {"rewardAmount", reward.rewardAmount}, {"rewardChance", reward.rewardChance}}));
  }
  return list;
}

std::vector<RewardData> ReadRewards(const Json& json) {
  std::vector<RewardData> rewards;
  for (const Json& reward : json.AsArray()) {
    rewards.push_back(
        {reward["rewardId"].AsString(), reward["rewardAmount"].AsInt(), reward["rewardChance"].AsFloat()});
  }
  return rewards;
}

}  // namespace veyra
