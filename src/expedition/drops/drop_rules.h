// The chances of a farming, and the table that collects what it finds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/catalogue/echo_records.h"

namespace veyra {

enum class FieldReward { Echo, Lumion, Prismalt };

struct RewardSO {
  FieldReward Reward = FieldReward::Echo;
  Sprite RewardSprite;
  int Droprate = 0;  ///< Pays on the draws from 0 up to this, of 0 to 99.
};

/// An echo's name to its best star, and the two keys below to the amounts won.
using RewardDrop = OrderedMap<std::string, int>;
inline constexpr const char* kLumionDrop = "Lumion";
inline constexpr const char* kPrismaltDrop = "Prismalt";

bool IsEchoDrop(std::string_view key);
/// Of one appear chance, from 0 to 1.
float EchoChance(const DataBankLevelSO& level);
/// The star that a draw between 0 and the weights' sum, in hundreds, lands on; none without weights.
std::optional<int> StarAt(const SerializableDictionary<int, int>& weights, float draw);
std::optional<int> DrawStar(const SerializableDictionary<int, int>& weights);
/// Banks a copy for the player and notes it in the table.
void BankDrop(RewardDrop& table, const std::string& echoName, int star);
/// Adds every currency that the one draw pays.
void AddExtraRewards(RewardDrop& table, std::vector<RewardSO> rewards, int draw, int lumionAmount);
/// The echoes by descending name, then Lumion, then Prismalt.
std::vector<RewardDrop::Entry> InPanelOrder(const RewardDrop& table);

}  // namespace veyra
