/*
 * Converts chosen skins to a JSON list of objects and back, under the same two member names in
 * both directions.
 */
#include "shell/catalogue/minigame_records.h"

#include "engine/log.h"

#include "engine/json.h"

namespace veyra {

Json WriteSkins(const std::vector<ChangableSkinObject>& skins) {
  Json list = Json::Array();
  for (const auto& skin : skins) list.Push(Json::Object({{"skinType", skin.skinType}, {"SkinId", skin.SkinId}}));
  return list;
}

std::vector<ChangableSkinObject> ReadSkins(const Json& json) {
  std::vector<ChangableSkinObject> skins;
  for (const Json& skin : json.AsArray()) {
    if (skin.IsNull()) LogError("changableSkinObject is null!");
    // This test, not the log line above, drops a null entry; an empty object is dropped too,
    // without a log.
    if (!skin.AsObject().empty()) skins.push_back({skin["skinType"].AsString(), skin["SkinId"].AsString()});
  }
  return skins;
}

}  // namespace veyra
