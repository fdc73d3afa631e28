// The player's whole saved state. It is replaced at every load and its lists move as they grow, so keep ids across
// frames, never a pointer into it. Only the operations that say so write the save file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/catalogue/kinds.h"
#include "shell/catalogue/minigame_records.h"
#include "shell/state/echo.h"
#include "shell/util/ordered_map.h"

namespace veyra {

struct Character;
struct CharacterClothing;
struct ClothingGroup;

struct ObtainedItem {
  ObtainedItem(std::string itemID, ItemType itemType) : itemID(std::move(itemID)), itemType(itemType) {}

  std::string itemID;
  int quantity = 1;
  ItemType itemType;
};

struct GachaHistoryItem {
  std::string itemName;
  int rarity = 0;
};

struct CharacterEquippedClothing {
  CharacterEquippedClothing() = default;
  CharacterEquippedClothing(std::string characterID, const ClothingGroup& group);
  CharacterEquippedClothing(const Character& character, const std::vector<const CharacterClothing*>& clothes);

  std::string characterID;
  std::vector<std::string> clotheIDs;  ///< In the order they were put on.
};

struct MiniGameSetting {
  std::string minigameID;
  std::vector<ChangableSkinObject> data;
};

/// The fields stand in the order of the save file's keys.
struct GameData {
  static constexpr int GACHA_HISTORY_MAX = 300;
  static constexpr int kHeartLevelLimit = 100;
  static constexpr float kMaxKelvane = 240;
  static constexpr int kTeamSlots = 5;
  static constexpr const char* kCatchItemID = "Catcher";

  bool hasReceivedFirstTimeLoginReward = false;
  int skyloopPass = 0;
  int skyloopSpecialPass = 100;
  int moonpearl = 0;
  int goldenTrash = 0;
  int fiveStarPityCounter = 0;
  int fourStarPityCounter = 0;
  bool guaranteedLimitedFiveStar = false;
  bool guaranteedLimitedFourStar = false;
  int totalPulls = 0;
  int fiveStarsPulled = 0;
  int fourStarsPulled = 0;
  int threeStarsPulled = 0;
  int numberOfWins = 0;
  std::vector<ObtainedItem> obtainedItems;
  std::vector<GachaHistoryItem> gachaHistory;  ///< Oldest first.
  std::vector<CharacterEquippedClothing> characterEquippedClothings;
  OrderedMap<std::string, bool> obtainedItemsDict;
  std::vector<int> suikaHighscores;
  int Lumion = 10000;  ///< As last saved; the live amount is MoneyManager's.
  int Silverflow = 100;
  int Prismalt = 0;
  int currentDataBankLevel = 0;
  int currentDataBankExp = 0;
  OrderedMap<int, bool> DatabankRewardClaimed;
  int currentTamrelPhase = 1;
  /// Echo name to star, in slot order. An empty slot holds EmptySlotKey and 0.
  OrderedMap<std::string, int> PlayerEquippedEchoes;
  std::vector<Echo> echoList;
  float Kelvane = kMaxKelvane;
  OrderedMap<std::string, int> CharacterHeartsLevel;
  bool IsNewEchoGame = true;
  std::vector<std::string> listContent;
  std::vector<MiniGameSetting> miniGameSettings;

  // --- The inventory
  /// One more. A character obtained for the first time is dressed in its own outfit.
  void AddItemObtained(ObtainedItem item);
  void AddItemObtained(ObtainedItem item, int quantity);
  /// An entry that runs out is removed.
  void RemoveItemObtained(const ObtainedItem& item, int quantity);
  bool HasObtainedItem(std::string_view itemID) const;
  ObtainedItem* GetObtainedItem(std::string_view itemID);
  int GetNumerOfObtainedCharacters() const;
  int GetNumerOfObtainedCostumes() const;
  CharacterEquippedClothing* GetCharacterEquippedClothing(std::string_view characterID);
  /// Empty for a character without a record.
  std::vector<const CharacterClothing*> GetEquippedClothings(std::string_view characterID) const;

  void AddItemToGachaHistory(GachaHistoryItem item);
  void AddLumion(int amount);
  /// A level that reaches 100 or falls below 0 starts again at 0.
  void AddHeartLevel(const std::string& characterID, int level);
  int GetHeartLevel(const std::string& characterID) const;

  MiniGameSetting* FindMiniGameSetting(std::string_view minigameID);
  void InitGameSetting(std::string minigameID, std::vector<ChangableSkinObject> data);
  void UpdateMiniGameSetting(std::string_view minigameID, std::vector<ChangableSkinObject> data);

  // --- The expedition
  void AddPrismalt(int amount);
  /// Raises the level by one at most, and never past DataBankManager's last.
  void AddExp(int exp);
  /// The experience for reaching a star level for the first time. Saves.
  void AddExp(StarLevel level, std::string_view name);
  Echo* FindEcho(std::string_view name);
  /// How many star levels the echo has reached.
  int GetEchoLevelByName(std::string_view name) const;
  /// Saves when the copy reaches a new star level.
  void AddEchoToBank(std::string name, StarLevel starLevel);
  void RemoveEchoFromBank(std::string_view name, StarLevel star);
  /// "null1" for slot 0.
  static std::string EmptySlotKey(int slot);
  void EquipEchoToTeam(const std::string& name, StarLevel star);
  /// Saves.
  void RemoveEchoFromTeam(int replaceIndex);
  /// Saves.
  void EquipEchoToTeamWithRemoval(std::string name, int star, int replaceIndex);
  /// Saves.
  void AddKelvane(float amount);
  /// Saves.
  void SetKelvane(float amount);
  int GetCatchItem() const;
  void AddCatchItem(int amount);
};

/// Short for `DataPersistenceManager::instance->gameData`.
GameData& LiveGameData();

}  // namespace veyra
