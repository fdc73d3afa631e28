/*
 * Posts the save to the storage service and reads it back as JSON. Both calls build their body
 * with APIRequest, send it with the account's bearer token, and turn a failed response into a
 * CloudError. Load then leaves it to ReadCopy to tell a record from no record and from a malformed
 * answer.
 */
#include "shell/state/cloud_save_handler.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "shell/state/game_data_json.h"

namespace veyra {
namespace {

HttpRequest StorageRequest(const char* path, const CloudSaveHandler::APIRequest& body, std::string_view accessToken) {
  return HttpRequest::Post(Setting("RestServiceBaseUrl") + path, body.ToJson()).Bearer(accessToken);
}

std::optional<GameData> ReadCopy(const Json& copies) {
  if (!copies.IsArray() || copies.Items().size() > 1) throw CloudError("The answer is not a list of one save");
  // An empty list and a null "data" both mean that there is no copy, which is not an error.
  if (copies.Items().empty()) return std::nullopt;
  const Json& copy = copies.At(0);
  if (!copy.IsObject()) throw CloudError("The answer holds no record");
  if (copy["data"].IsNull()) return std::nullopt;
  try {
    return ReadGameData(copy["data"]);
  } catch (const JsonError& error) {
    // Callers catch CloudError alone, so a JsonError must not get past here.
    throw CloudError(error.what());
  }
}

}  // namespace

CloudSaveHandler::APIRequest::APIRequest() : app_id(AppId()) {}

// Members are initialised in the order of their declaration, so item must stay declared before
// data, which copies it.
CloudSaveHandler::APIRequest::APIRequest(const GameData& save)
    : app_id(AppId()), item(WriteGameData(save)), data(item) {}

Json CloudSaveHandler::APIRequest::ToJson() const {
  // A load sets neither item nor data, so its body carries app_id alone.
  return Json::Object({{"app_id", app_id}, {"item", item}, {"data", data}}).WithoutNulls();
}

Task<> CloudSaveHandler::Save(GameData gameData, std::string accessToken) const {
  const HttpRequest request = StorageRequest("/v1/storage/save", APIRequest(gameData), accessToken);
  LogInfo("{}", request.body);
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) throw CloudError(response.error);
  LogInfo("save sucessfully");
}

Task<std::optional<GameData>> CloudSaveHandler::Load(std::string accessToken) const {
  const HttpRequest request = StorageRequest("/v1/storage/load", APIRequest(), accessToken);
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) throw CloudError(response.error);
  const Json copies = response.json();
  std::optional<GameData> copy = ReadCopy(copies);
  if (copy) LogInfo("{}", Json(copies.At(0).Dump()).Dump());
  co_return copy;
}

}  // namespace veyra
