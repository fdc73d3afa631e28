// The operations by which the expedition changes the saved state.
#include <algorithm>

#include "engine/log.h"
#include "engine/math.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

constexpr const char* kBadSlot = "Index out of range or invalid.";

void Save() { DataPersistenceManager::instance->SaveToLocal(); }

// What one level is worth. AddEchoToBank asks once for each newly reached level, so a first
// four-star copy earns 20, 20 and 30 in turn.
int FirstTimeExperience(StarLevel level) {
  switch (level) {
    case StarLevel::TwoStar:
    case StarLevel::ThreeStar:
      return 20;
    case StarLevel::FourStar:
      return 30;
    case StarLevel::FiveStar:
      return 40;
  }
  // An enum variable can hold a number that matches no named level, and that earns nothing.
  return 0;
}

}  // namespace

void GameData::AddPrismalt(int amount) { Prismalt = SaturatingAdd(Prismalt, amount); }

void GameData::AddExp(int exp) {
  DataBankManager& bank = *DataBankManager::Instance;
  const DataBankLevelSO& level = bank.LevelAt(currentDataBankLevel);
  currentDataBankExp = SaturatingAdd(currentDataBankExp, exp);
  // The last level is recognised by its address, so LevelAt has to return a reference into
  // Levels(). At that level the experience keeps adding up without a rise.
  if (currentDataBankExp < level.ExpForNextLevel || &level == &bank.Levels().back()) return;
  currentDataBankLevel = level.Level + 1;
  // The surplus is dropped: with 100 needed, 90 held and 30 gained, the new level starts at 0 and
  // not at 20.
  currentDataBankExp = 0;
  // Invoked after both fields are set, so listeners see the new level with its experience already
  // reset.
  bank.onLevelUp.Invoke(currentDataBankLevel);
}

void GameData::AddExp(StarLevel level, std::string_view /*name*/) {
  AddExp(FirstTimeExperience(level));
  Save();
}

Echo* GameData::FindEcho(std::string_view name) { return FindBy(echoList, &Echo::name, name); }

int GameData::GetEchoLevelByName(std::string_view name) const {
  const Echo* echo = FindBy(echoList, &Echo::name, name);
  return echo ? std::ranges::count_if(echo->starAchieve, [](const auto& level) { return level.second; }) : 0;
}

void GameData::AddEchoToBank(std::string name, StarLevel starLevel) {
  if (!FindEcho(name)) echoList.emplace_back(name);
  // Counted first, so that no save below holds the experience without the copy that earned it.
  FindEcho(name)->AddEchoToInventory(name, starLevel);
  // Goes from the lowest star up to the one obtained, so a high copy also marks the levels beneath
  // it.
  for (const StarLevel level : kStarLevels) {
    if (level > starLevel) break;
    // Looked up afresh each round, since AddExp below can run level-up listeners, and a reference
    // kept across them would dangle if echoList moved.
    Echo& echo = *FindEcho(name);
    // A loaded echo has only the levels its save listed, so one may be absent here.
    if (!echo.starAchieve.contains(level)) {
      LogInfo("StarLevel {0} not found for Echo {1}", GetNameOfEnum(level), name);
    } else if (!echo.starAchieve[level]) {
      // Marked before AddExp, which saves: a save with the experience but no mark would let the
      // same level pay again after a load.
      echo.AddEcho(name, level);
      AddExp(level, name);
    }
  }
}

void GameData::RemoveEchoFromBank(std::string_view name, StarLevel star) {
  // Takes away a copy but not the reached level, so getting the echo again pays no second
  // first-time experience.
  if (Echo* echo = FindEcho(name)) echo->RemoveEchoFromInventory(name, star);
}

// Slot 2 gives "null3". The number keeps the keys of several empty slots distinct within one map.
std::string GameData::EmptySlotKey(int slot) { return fmt::format("null{}", SaturatingAdd(slot, 1)); }

void GameData::EquipEchoToTeam(const std::string& name, StarLevel star) {
  PlayerEquippedEchoes[name] = static_cast<int>(star);
}

void GameData::RemoveEchoFromTeam(int replaceIndex) {
  if (!PlayerEquippedEchoes.ReplaceAt(replaceIndex, EmptySlotKey(replaceIndex), 0)) return LogError(kBadSlot);
  Save();
}

void GameData::EquipEchoToTeamWithRemoval(std::string name, int star, int replaceIndex) {
  if (!PlayerEquippedEchoes.ReplaceAt(replaceIndex, std::move(name), star)) LogError(kBadSlot);
  Save();
}

// Only the top is limited here: 230 plus 20 is stored as 240. SetKelvane stores what it is given.
void GameData::AddKelvane(float amount) { SetKelvane(std::min(Kelvane + amount, kMaxKelvane)); }

void GameData::SetKelvane(float amount) {
  Kelvane = amount;
  Save();
}

int GameData::GetCatchItem() const {
  const ObtainedItem* stack = FindBy(obtainedItems, &ObtainedItem::itemID, std::string_view(kCatchItemID));
  return stack ? stack->quantity : 0;
}

void GameData::AddCatchItem(int amount) {
  if (ObtainedItem* stack = GetObtainedItem(kCatchItemID)) {
    stack->quantity = SaturatingAdd(stack->quantity, amount);
  } else {
    // Sets the quantity on the new entry, replacing the 1 that an ObtainedItem starts with.
    obtainedItems.emplace_back(kCatchItemID, ItemType::CatchItem).quantity = amount;
  }
}

}  // namespace veyra
