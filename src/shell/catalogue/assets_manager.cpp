/*
 * Copies the store's shelves into public lists and answers questions about them. Skins and
 * minigames are read on creation; the other seven labels follow in LoadAll, one step a frame, each
 * setting its own progress to 1 when it had no bad record. OnFrame averages the seven and sets
 * allAssetsLoaded, which Loaded() waits for. The lists point at records that the store owns, so
 * they are valid only as long as this component.
 */
#include "shell/catalogue/assets_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/strings.h"
#include "shell/state/game_data.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

// The number of progress values that OnFrame adds up. A further label needs its term in the sum
// and this count raised.
constexpr float kStartUpLoads = 7;

/// Hands a label's records to their list and, when none was bad, completes the load's progress.
template <class Record>
bool Deliver(const Shelf<Record>& shelf, std::vector<const Record*>& list, float& progress, std::string_view failure,
             std::string_view success = {}) {
  // Good records are delivered even when others of the label were refused. The progress then stays
  // at 0, which keeps allAssetsLoaded false.
  list = shelf.records;
  if (!shelf.failed) progress = 1;
  // An empty success text means silence: echoes log a line only when they fail, items in both
  // cases.
  if (const auto line = shelf.failed ? failure : success; !line.empty()) Log(LogLevel::Info, line);
  return !shelf.failed;
}

}  // namespace

AssetsManager::AssetsManager(CatalogueFiles files) : store_(std::move(files)) {}

void AssetsManager::OnCreate() {
  // A duplicate leaves before it reads anything.
  if (!ClaimInstance(Instance)) return LogInfo("Destroying duplicate AssetsManager");
  LogInfo("AssetsManager created");
  Deliver(store_.Skins(), GameObjectSkins, miniGameSkinsLoadingProgress, "Failed to load mini game skins");
  Deliver(store_.MiniGames(), miniGameData, miniGameDataLoadingProgress, "Failed to load mini game data");
}

void AssetsManager::OnFirstFrame() {
  exceptionClothingGroupIDs = {"costume_pack_toothless"};
  // The panel is shown before the task starts.
  if (loadingPanel) loadingPanel->Show();
  StartTask(LoadAll());
}

// A label a frame, so that the start-up screen keeps moving. Those that others refer to come first.
Routine AssetsManager::LoadAll() {
  Deliver(store_.Items(), allItems, itemLoadingProgress, "Failed to load items", "Successfully loaded all items");
  co_await NextFrame();

  const bool clothesLoaded = Deliver(store_.Clothes(), allClothes, clotheLoadingProgress, "Failed to load clothes",
                                     "Successfully loaded all clothes");
  // The two lists part ways on a failure: costumes are still collected, but the dictionary stays
  // empty, so FindClothing then answers null for every id.
  for (const CharacterClothing* clothe : allClothes) {
    if (Contains(clothe->itemID, "costume")) allNonDefaultClothes.push_back(clothe);
    if (clothesLoaded) characterClothingDict[clothe->itemID] = clothe;
  }
  co_await NextFrame();

  Deliver(store_.Characters(), characters, charactersLoadingProgress, "Failed to load characters",
          "Successfully loaded all characters");
  co_await NextFrame();

  // Banners refer to characters, clothes and items. Those shelves are open by now, so this step
  // reads only the banner files.
  Deliver(store_.Banners(), banners, bannersLoadingProgress, "Failed to load banners",
          "Successfully loaded all banners");
  // With files holding [a, b] and [c], the list becomes c, b, a.
  std::ranges::reverse(banners);
  co_await NextFrame();

  Deliver(store_.Packs(), shopClothingGroups, shopClothingGroupLoadingProgress,
          "Failed to load clothing groups for shop", "Successfully loaded all shop clothing groups");
  // Filters the packs that were read just above, so no file is opened again.
  orderClothingGroups = store_.TailorPacks();
  co_await NextFrame();

  std::vector<const OverloadGiftResponsesDialogue*> tables;
  if (Deliver(store_.OverloadResponses(), tables, giftResponeseOverloadLoadingProgress,
              "Failed to load gift responese when overloaded")) {
    // front() needs a record, and a load without failure has exactly one. After a failure the
    // pointer stays null.
    overloadGiftResponsesDialogue = tables.front();
  }
  co_await NextFrame();

  Deliver(store_.Echoes(), allEchoes, EchoLoadingProgress, "Failed to load echoes");
}

void AssetsManager::OnFrame() {
  if (allAssetsLoaded) return;
  // With five labels done the mean is 5 / 7, about 0.71. One failed label holds it at 6 / 7 at
  // most, so the flag needs all seven.
  loadingProgress = (charactersLoadingProgress + bannersLoadingProgress + itemLoadingProgress + clotheLoadingProgress +
                     shopClothingGroupLoadingProgress + giftResponeseOverloadLoadingProgress + EchoLoadingProgress) /
                    kStartUpLoads;
  allAssetsLoaded = loadingProgress >= 1;
}

Routine AssetsManager::Loaded() {
  // Instance is tested inside the condition, so a caller may wait before the manager exists.
  return Until([] { return Instance && Instance->allAssetsLoaded; });
}

const Item* AssetsManager::GetItemByID(std::string_view itemID) const {
  const Item* item = FindBy(allItems, &Item::itemID, itemID);
  if (!item) LogInfo("Couldn't find item with ID: {}", itemID);
  return item;
}

const ClothingGroup* AssetsManager::GetClothingGroupByID(std::string_view packID) const {
  const ClothingGroup* pack = FindBy(shopClothingGroups, &ClothingGroup::packID, packID);
  if (!pack) LogWarning("Can't find clothing group with pack ID: {}", packID);
  return pack;
}

const ClothingGroup* AssetsManager::GetClothingGroupByItemID(std::string_view itemID) const {
  for (const ClothingGroup* pack : shopClothingGroups) {
    // This is a text search, so an id that is only part of a longer product key matches too, and
    // the first pack in list order wins.
    if (Contains(pack->items_id, itemID)) return pack;
  }
  LogWarning("Can't find clothing group with item ID: {}", itemID);
  return nullptr;
}

const Character* AssetsManager::FindCharacter(std::string_view itemID) const {
  return FindBy(characters, &Item::itemID, itemID);
}

const Character* AssetsManager::FindCharacterByChatName(std::string_view name) const {
  // Only the id is lowered. The name must come in lower case already: "Mira" would not find the id
  // "Mira", but "mira" would.
  const auto chatName = [](const Character* character) { return ToLower(character->itemID); };
  return FindBy(characters, chatName, name);
}

const CharacterClothing* AssetsManager::FindClothing(std::string_view itemID) const {
  const auto found = characterClothingDict.find(itemID);
  return found == characterClothingDict.end() ? nullptr : found->second;
}

const EchoSO* AssetsManager::FindEcho(std::string_view name) const {
  return FindBy(allEchoes, &EchoSO::EchoName, name);
}

const Item* AssetsManager::FindSkin(std::string_view itemID) const {
  return FindBy(GameObjectSkins, &Item::itemID, itemID);
}

Sprite AssetsManager::GetPathIconSprite(AeonPath path) const {
  // The order must follow the enumerators of AeonPath, because the value itself is the index. A
  // value outside the nine, including a negative one, fails the size test and gives an empty
  // sprite.
  const std::array iconByPath{destructionIcon,  huntIcon,      harmonyIcon, nihilityIcon,    abundanceIcon,
                              preservationIcon, eruditionIcon, trashIcon,   HushveilMarkIcon};
  if (const auto index = static_cast<std::size_t>(path); index < iconByPath.size()) return iconByPath[index];
  LogWarning("Can't find icon for path: {}", GetNameOfEnum(path));
  return {};
}

void AssetsManager::AquireCostumes(const ClothingGroup& group) {
  for (const CharacterClothing* clothe : group.clothes) {
    LiveGameData().AddItemObtained({clothe->itemID, ItemType::Costume});
  }
  // Invoked once, after the whole group is granted, so listeners see the complete set.
  OnClothePurchased.Invoke();
}

bool AssetsManager::AlreadyObtainedClothingGroup(const ClothingGroup& group) const {
  // A group without clothes would count as obtained, but ReadPack asks for at least one.
  return std::ranges::all_of(group.clothes,
                             [](const Item* clothe) { return LiveGameData().HasObtainedItem(clothe->itemID); });
}

bool AssetsManager::IsPartOfClothingGroupsFromShop(std::string_view clotheID) const {
  const auto holdsIt = [&](const ClothingGroup* pack) { return pack->HasClothe(clotheID); };
  // IsException runs, and logs, only when no shop pack holds the clothe.
  return std::ranges::any_of(shopClothingGroups, holdsIt) || IsException(clotheID);
}

bool AssetsManager::IsException(std::string_view clotheID) const {
  for (const std::string& packID : exceptionClothingGroupIDs) {
    const ClothingGroup* pack = GetClothingGroupByID(packID);
    // An unknown pack is skipped here; GetClothingGroupByID has logged it.
    if (!pack || !pack->HasClothe(clotheID)) continue;
    LogInfo("Exception found for clothe: {}", clotheID);
    return true;
  }
  return false;
}

std::vector<const CharacterClothing*> AssetsManager::GetAllValidNonDefaultClothes() const {
  // Works on a copy, so the full costume list stays as it was. The result is empty once every
  // remaining costume is owned or belongs to a pack, and callers must allow for that.
  auto clothes = allNonDefaultClothes;
  std::erase_if(clothes, [this](const Item* clothe) {
    return LiveGameData().HasObtainedItem(clothe->itemID) || IsPartOfClothingGroupsFromShop(clothe->itemID);
  });
  return clothes;
}

}  // namespace veyra
