/*
 * Converts GameData to JSON and back. ForEachField lists each record's keys once; Writer and
 * Reader walk that list with a visitor and pick an overload by the type of each field, calling
 * themselves again for lists, maps and nested records. Map keys pass through Keys, since JSON
 * object keys are text. A new field needs one visit line, plus an overload if its type is not yet
 * handled.
 */
#include "shell/state/game_data_json.h"

#include "engine/numbers.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

// Each record's fields are listed once, in the order of its keys, for writing and reading alike.

template <class Record, class Wanted>
concept Is = std::same_as<std::remove_const_t<Record>, Wanted>;

// The constrained auto deduces a const record when writing and a mutable one when reading, so one
// list serves both.
void ForEachField(Is<ObtainedItem> auto& item, auto visit) {
  visit("itemID", item.itemID);
  visit("quantity", item.quantity);
  visit("itemType", item.itemType);
}

void ForEachField(Is<GachaHistoryItem> auto& item, auto visit) {
  visit("itemName", item.itemName);
  visit("rarity", item.rarity);
}

void ForEachField(Is<CharacterEquippedClothing> auto& outfit, auto visit) {
  visit("characterID", outfit.characterID);
  visit("clotheIDs", outfit.clotheIDs);
}

void ForEachField(Is<MiniGameSetting> auto& setting, auto visit) {
  visit("minigameID", setting.minigameID);
  visit("data", setting.data);
}

void ForEachField(Is<Echo> auto& echo, auto visit) {
  visit("name", echo.name);
  visit("starAchieve", echo.starAchieve);
  visit("starCounts", echo.starCounts);
}

// These strings are the save format. If one is renamed, the value stored under the old key is no
// longer found and the field keeps its default.
void ForEachField(Is<GameData> auto& data, auto visit) {
  visit("hasReceivedFirstTimeLoginReward", data.hasReceivedFirstTimeLoginReward);
  visit("skyloopPass", data.skyloopPass);
  visit("skyloopSpecialPass", data.skyloopSpecialPass);
  visit("moonpearl", data.moonpearl);
  visit("goldenTrash", data.goldenTrash);
  visit("fiveStarPityCounter", data.fiveStarPityCounter);
  visit("fourStarPityCounter", data.fourStarPityCounter);
  visit("guaranteedLimitedFiveStar", data.guaranteedLimitedFiveStar);
  visit("guaranteedLimitedFourStar", data.guaranteedLimitedFourStar);
  visit("totalPulls", data.totalPulls);
  visit("fiveStarsPulled", data.fiveStarsPulled);
  visit("fourStarsPulled", data.fourStarsPulled);
  visit("threeStarsPulled", data.threeStarsPulled);
  visit("numberOfWins", data.numberOfWins);
  visit("obtainedItems", data.obtainedItems);
  visit("gachaHistory", data.gachaHistory);
  visit("characterEquippedClothings", data.characterEquippedClothings);
  visit("obtainedItemsDict", data.obtainedItemsDict);
  visit("suikaHighscores", data.suikaHighscores);
  visit("Lumion", data.Lumion);
  visit("Silverflow", data.Silverflow);
  visit("Prismalt", data.Prismalt);
  visit("currentDataBankLevel", data.currentDataBankLevel);
  visit("currentDataBankExp", data.currentDataBankExp);
  visit("DatabankRewardClaimed", data.DatabankRewardClaimed);
  visit("currentTamrelPhase", data.currentTamrelPhase);
  visit("PlayerEquippedEchoes", data.PlayerEquippedEchoes);
  visit("echoList", data.echoList);
  visit("Kelvane", data.Kelvane);
  visit("CharacterHeartsLevel", data.CharacterHeartsLevel);
  visit("IsNewEchoGame", data.IsNewEchoGame);
  visit("listContent", data.listContent);
  visit("miniGameSettings", data.miniGameSettings);
}

/// Turns the keys of maps into text and back.
struct Keys {
  static std::string Write(const std::string& key) { return key; }
  static std::string Write(int key) { return std::to_string(key); }
  // Star levels are written by name as map keys, unlike ItemType values, which Writer stores as
  // numbers.
  static std::string Write(StarLevel key) { return GetNameOfEnum(key); }

  static void Read(const std::string& text, std::string& key) { key = text; }
  static void Read(const std::string& text, int& key) {
    const auto number = ParseNumber<int>(text);
    // Fails the whole load, because a skipped key would silently lose its entry.
    if (!number) throw JsonError("a key is not a number");
    key = *number;
  }
  static void Read(const std::string& text, StarLevel& key) {
    int number = 0;
    const auto named = ParseEnum<StarLevel>(text);
    // Text that names no level has to be a number, otherwise the int overload throws. "FiveStar"
    // and "5" both give StarLevel::FiveStar.
    if (!named) Read(text, number);
    key = named.value_or(static_cast<StarLevel>(number));
  }
};

// The plain overloads win over the templates on an exact match, the list and map templates win
// over the Record one, and Record takes the rest, which must have a ForEachField. Inside the class
// each body sees every overload, so their order does not matter.
struct Writer {
  static Json Write(bool value) { return value; }
  static Json Write(int value) { return value; }
  static Json Write(float value) { return value; }
  static Json Write(const std::string& value) { return value; }
  static Json Write(ItemType value) { return static_cast<int>(value); }
  // Not a template, so it is preferred to the general list overload and skins keep their own
  // format.
  static Json Write(const std::vector<ChangableSkinObject>& skins) { return WriteSkins(skins); }

  template <class T>
  static Json Write(const std::vector<T>& list) {
    Json array = Json::Array();
    for (const T& item : list) array.Push(Write(item));
    return array;
  }
  template <class Key, class Value>
  static Json Write(const OrderedMap<Key, Value>& map) {
    // Gathered in the map's own order, which carries meaning: PlayerEquippedEchoes is kept in slot
    // order.
    std::vector<Json::Member> members;
    for (const auto& [key, value] : map) members.emplace_back(Keys::Write(key), Write(value));
    return Json::Object(std::move(members));
  }
  template <class Record>
  static Json Write(const Record& record) {
    std::vector<Json::Member> members;
    ForEachField(record, [&](const char* key, const auto& field) { members.emplace_back(key, Write(field)); });
    return Json::Object(std::move(members));
  }
};

/// What a list's entry is before its keys are read.
template <class T>
T Blank() {
  // ObtainedItem and Echo have no default constructor, so they are built with placeholder
  // arguments. Fields whose keys are absent keep what is set here, such as a quantity of 1.
  if constexpr (std::same_as<T, ObtainedItem>) {
    return {"", ItemType::Character};
  } else if constexpr (std::same_as<T, Echo>) {
    return Echo("");
  } else {
    return {};
  }
}

/// A null leaves the value as it is.
struct Reader {
  // The current value is passed as the fallback, which is how a field keeps its default when the
  // JSON holds a null.
  static void Read(const Json& json, bool& value) { value = json.AsBool(value); }
  static void Read(const Json& json, int& value) { value = json.AsInt(value); }
  static void Read(const Json& json, float& value) { value = json.AsFloat(value); }
  static void Read(const Json& json, std::string& value) { value = json.AsString(value); }
  static void Read(const Json& json, ItemType& value) { value = static_cast<ItemType>(json.AsInt()); }
  static void Read(const Json& json, std::vector<ChangableSkinObject>& skins) { skins = ReadSkins(json); }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    // Appends and does not clear, which relies on the list being empty beforehand, as the lists of
    // a new GameData are.
    for (const Json& item : json.AsArray()) {
      // The entry is added first and then filled in place. A null adds nothing, so 1, null, 3
      // becomes a list of two.
      if (!item.IsNull()) Read(item, list.emplace_back(Blank<T>()));
    }
  }
  template <class Key, class Value>
  static void Read(const Json& json, OrderedMap<Key, Value>& map) {
    // Replaces the prepared entries and does not merge with them. A new Echo starts with four
    // levels; a saved map with only "FiveStar" leaves one, while a null leaves all four.
    if (!json.IsNull()) map.clear();
    for (const auto& [text, value] : json.AsObject()) {
      // Checked before map[key] below, which would create an entry for the null.
      if (value.IsNull()) continue;
      Key key{};
      Keys::Read(text, key);
      Read(value, map[key]);
    }
  }
  template <class Record>
  static void Read(const Json& json, Record& record) {
    // Null list entries are skipped before they get here, so this rejects other wrong types, and
    // also a null at the top of the document.
    if (!json.IsObject()) throw JsonError("a record is not an object");
    ForEachField(record, [&](const char* key, auto& field) { Read(json[key], field); });
  }
};

}  // namespace

Json WriteGameData(const GameData& data) { return Writer::Write(data); }

GameData ReadGameData(const Json& json) {
  // Starts from the member initialisers, so a save without a "Lumion" key loads with 10000. If
  // reading throws, this half-filled object is discarded and the caller gets nothing.
  GameData data;
  Reader::Read(json, data);
  return data;
}

}  // namespace veyra
