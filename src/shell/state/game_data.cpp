/*
 * Implements the inventory, outfit, history, heart level and minigame setting operations on the
 * saved state. They change memory only, so the caller decides when to save. Items live in a list,
 * with a parallel map of ids that answers HasObtainedItem, and adding or removing here updates
 * both. Outfits and items hold ids, which are resolved through AssetsManager when the catalogue's
 * record is needed.
 */
#include "shell/state/game_data.h"

#include <algorithm>

#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/lists.h"

namespace veyra {

CharacterEquippedClothing::CharacterEquippedClothing(std::string characterID, const ClothingGroup& group)
    : characterID(std::move(characterID)), clotheIDs(IdsOf(group.clothes)) {}

CharacterEquippedClothing::CharacterEquippedClothing(const Character& character,
                                                     const std::vector<const CharacterClothing*>& clothes)
    : characterID(character.itemID), clotheIDs(IdsOf(clothes)) {}

void GameData::AddItemObtained(ObtainedItem item) {
  // A new entry takes the quantity the item carries, while a held one grows by one: an item
  // carrying 5 gives 5 the first time and 6 the second. This is worked out before the move below
  // empties the item.
  const int quantity = GetObtainedItem(item.itemID) ? 1 : item.quantity;
  AddItemObtained(std::move(item), quantity);
}

void GameData::AddItemObtained(ObtainedItem item, int quantity) {
  if (ObtainedItem* held = GetObtainedItem(item.itemID)) {
    held->quantity = SaturatingAdd(held->quantity, quantity);
    return;
  }
  // Reached only when the item has no entry yet, so further copies of a character leave the
  // player's chosen outfit as it is.
  if (item.itemType == ItemType::Character) {
    if (const Character* character = AssetsManager::Instance->FindCharacter(item.itemID)) {
      characterEquippedClothings.emplace_back(character->itemID, character->defaultClothes);
      LogInfo("Created default clothings for: {}", character->itemName);
    }
  }
  item.quantity = quantity;
  // The id is copied into the map before the next line moves the item away.
  obtainedItemsDict[item.itemID] = true;
  obtainedItems.push_back(std::move(item));
}

void GameData::RemoveItemObtained(const ObtainedItem& item, int quantity) {
  ObtainedItem* held = GetObtainedItem(item.itemID);
  if (!held) return LogWarning("Trying to remove an item that the player doesn't have");
  // Widened to 64 bits because the difference of two ints may not fit in one. Holding 3 and
  // removing 5 gives -2, which drops the entry just as 0 does.
  held->quantity = Saturate(std::int64_t{held->quantity} - quantity);
  if (held->quantity > 0) return;
  // The map goes first, because held points into the list and the erase below ends its use.
  obtainedItemsDict.erase(held->itemID);
  obtainedItems.erase(obtainedItems.begin() + (held - obtainedItems.data()));
}

bool GameData::HasObtainedItem(std::string_view itemID) const { return obtainedItemsDict.Get(std::string(itemID)); }

ObtainedItem* GameData::GetObtainedItem(std::string_view itemID) {
  return FindBy(obtainedItems, &ObtainedItem::itemID, itemID);
}

int GameData::GetNumerOfObtainedCharacters() const {
  return std::ranges::count(obtainedItems, ItemType::Character, &ObtainedItem::itemType);
}

int GameData::GetNumerOfObtainedCostumes() const {
  return std::ranges::count(obtainedItems, ItemType::Costume, &ObtainedItem::itemType);
}

CharacterEquippedClothing* GameData::GetCharacterEquippedClothing(std::string_view characterID) {
  return FindBy(characterEquippedClothings, &CharacterEquippedClothing::characterID, characterID);
}

std::vector<const CharacterClothing*> GameData::GetEquippedClothings(std::string_view characterID) const {
  std::vector<const CharacterClothing*> clothes;
  const auto* outfit = FindBy(characterEquippedClothings, &CharacterEquippedClothing::characterID, characterID);
  if (!outfit) return clothes;
  // An id the catalogue no longer knows is skipped with a warning, so the result can be shorter
  // than the saved outfit, in the same order.
  for (const std::string& id : outfit->clotheIDs) {
    if (const CharacterClothing* clothe = AssetsManager::Instance->FindClothing(id)) {
      clothes.push_back(clothe);
    } else {
      LogWarning("Clothing ID {} not found in characterClothingDict for character {}", id, characterID);
    }
  }
  return clothes;
}

void GameData::AddItemToGachaHistory(GachaHistoryItem item) {
  gachaHistory.push_back(std::move(item));
  if (std::ssize(gachaHistory) > GACHA_HISTORY_MAX) {
    // Drops as many of the oldest entries as needed, not just one: 351 entries lose the first 51.
    gachaHistory.erase(gachaHistory.begin(), gachaHistory.end() - GACHA_HISTORY_MAX);
  }
}

void GameData::AddLumion(int amount) { Lumion = SaturatingAdd(Lumion, amount); }

void GameData::AddHeartLevel(const std::string& characterID, int level) {
  // Asked before the indexing below, which creates the entry and would make every character look
  // known.
  const bool first = !CharacterHeartsLevel.contains(characterID);
  int& stored = CharacterHeartsLevel[characterID];
  stored = SaturatingAdd(stored, level);
  // For a character with an entry, 95 plus 10 makes 105 and is stored as 0; the excess is not
  // carried over.
  if (!first && (stored >= kHeartLevelLimit || stored < 0)) stored = 0;
}

int GameData::GetHeartLevel(const std::string& characterID) const {
  LogInfo("GetHeartLevel {}", characterID);
  return CharacterHeartsLevel.Get(characterID);
}

MiniGameSetting* GameData::FindMiniGameSetting(std::string_view minigameID) {
  return FindBy(miniGameSettings, &MiniGameSetting::minigameID, minigameID);
}

void GameData::InitGameSetting(std::string minigameID, std::vector<ChangableSkinObject> data) {
  LogInfo("ugc init game setting {}", minigameID);
  // Appends without looking for the same id; UpdateMiniGameSetting is the one that replaces
  // existing data.
  miniGameSettings.push_back({std::move(minigameID), std::move(data)});
}

void GameData::UpdateMiniGameSetting(std::string_view minigameID, std::vector<ChangableSkinObject> data) {
  MiniGameSetting* setting = FindMiniGameSetting(minigameID);
  if (!setting) return LogError("MiniGameSetting not found for minigameID: {}", minigameID);
  setting->data = std::move(data);
}

}  // namespace veyra
