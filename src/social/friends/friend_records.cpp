/*
 * Turns the friend service's JSON into records. A reply is read whole or not at all: one bad
 * record throws out of ReadList, and the client that called Read treats the reply as failed.
 */
#include "social/friends/friend_records.h"

#include "shell/state/game_data.h"

namespace veyra {
namespace {

// For members that a record cannot do without; a missing or null one throws like a number would.
std::string RequiredText(const Json& record, const std::string& key) {
  if (!record[key].IsString()) throw JsonError("\"" + key + "\" is no text");
  return record[key].String();
}

Profile ReadProfile(const Json& json) {
  Profile profile;
  profile.CurrentDataBankLevel = json["currentDataBankLevel"].AsInt();
  for (const auto& [name, star] : json["PlayerEquippedEchoes"].AsObject()) {
    // Checked before adding, so entries beyond the team's slots are ignored and the first ones
    // keep their order.
    if (profile.PlayerEquippedEchoes.size() == GameData::kTeamSlots) break;
    profile.PlayerEquippedEchoes[name] = star.AsInt();
  }
  return profile;
}

template <class Record>
std::vector<Record> ReadList(const Json& reply) {
  // An empty list passes and means no entries, which the panel words differently from a failure.
  if (!reply["data"].IsArray()) throw JsonError("\"data\" is no list");
  std::vector<Record> records;
  for (const Json& item : reply["data"].Items()) records.push_back(Record::Read(item));
  return records;
}

}  // namespace

FriendData FriendData::Read(const Json& json) {
  FriendData data;
  data.FriendCode = RequiredText(json, "friend_code");
  // A missing or null profile is no error: the friend is listed without a team.
  if (json["profile"].IsObject()) data.Profile = ReadProfile(json["profile"]);
  return data;
}

FriendRequest FriendRequest::Read(const Json& json) {
  return {RequiredText(json, "friend_code"), json["status"].AsString()};
}

ResponseFromServerV2 ResponseFromServerV2::Read(const Json& json) { return {ReadList<FriendData>(json)}; }

FriendRequestResponse FriendRequestResponse::Read(const Json& json) { return {ReadList<FriendRequest>(json)}; }

IDResponse IDResponse::Read(const Json& json) { return {RequiredText(json, "data")}; }

}  // namespace veyra
