/*
 * Turns the level table's JSON into records and looks levels up in it. Reading forces each entry's
 * Level to its position in the list, and LevelAt relies on that when it uses a level as an index.
 * The player's level comes from the live game data at each call, so it is not cached here.
 */
#include "shell/catalogue/data_bank_manager.h"

#include <fmt/core.h>

#include "shell/catalogue/catalogue_value.h"
#include "shell/state/game_data.h"

namespace veyra {
namespace {

constexpr float kWholePercent = 100;

SerializableDictionary<int, int> ReadStarWeights(const CatalogueValue& table) {
  const auto keys = table["keys"].Items(1);
  const auto values = table["values"].Items();
  SerializableDictionary<int, int> weights;
  // Lists of unequal length cannot be paired, so the weights stay empty then.
  if (!table.Check(keys.size() == values.size(),
                   fmt::format("there are {} keys and {} values after deserialization. Make sure that both key and "
                               "value types are serializable.",
                               keys.size(), values.size()))) {
    return weights;
  }
  for (std::size_t index = 0; index < keys.size(); ++index) {
    // A star outside the known levels is reported and moved to the nearest end, where it may meet
    // another key; the later weight then wins.
    const int star = keys[index].Int(static_cast<int>(kStarLevels.front()), static_cast<int>(kStarLevels.back()));
    weights[star] = values[index].Int(0);
  }
  return weights;
}

Reward ReadReward(const CatalogueValue& entry) { return {entry["Type"].Enum<RewardType>(), entry["Amount"].Int(0)}; }

}  // namespace

std::vector<DataBankLevelSO> ReadDataBankLevels(const CatalogueValue& file) {
  std::vector<DataBankLevelSO> levels;
  for (const CatalogueValue& entry : file.Items(1)) {
    const int position = static_cast<int>(levels.size());
    // Both limits of Level are the position, so a third entry that says 5 is reported and stored
    // as 2.
    levels.push_back({
        .Level = entry["Level"].Int(position, position),
        .Rewards = entry["Rewards"].List(ReadReward),
        .ExpForNextLevel = entry["ExpForNextLevel"].Int(0),
        .TamrelPhaseRankRequired = entry.Has("TamrelPhaseRankRequired") ? entry["TamrelPhaseRankRequired"].Int(0) : 0,
        .BaseDropRate = entry["BaseDropRate"].Float(0, kWholePercent),
        .EnhancedDropRate = entry["EnhancedDropRate"].Float(0),
        .EchoDropRateByRarity = ReadStarWeights(entry["EchoDropRateByRarity"]),
        .MaximumCostLimit = entry["MaximumCostLimit"].Int(0),
    });
  }
  return levels;
}

const DataBankLevelSO& DataBankManager::LevelAt(int level) const {
  // With ten levels, 12 gives index 9 and -1 gives 0. An empty table gives index 0 too, and at
  // throws.
  return _levels.at(std::max(0, std::min(level, static_cast<int>(_levels.size()) - 1)));
}

const DataBankLevelSO& DataBankManager::CurrentLevel() const { return LevelAt(LiveGameData().currentDataBankLevel); }

}  // namespace veyra
