/*
 * Works out what a farming drops and collects it in a RewardDrop. Rates and weights come in
 * percent and become fractions here. DrawStar picks a star through StarAt, BankDrop and
 * AddExtraRewards write to the table, and InPanelOrder lists it. Echo names and the two currency
 * keys share that table, so IsEchoDrop tells them apart.
 */
#include "expedition/drops/drop_rules.h"

#include <algorithm>

#include "engine/time.h"
#include "shell/state/game_data.h"

namespace veyra {
namespace {

constexpr float kPercent = 100;

}  // namespace

bool IsEchoDrop(std::string_view key) { return key != kLumionDrop && key != kPrismaltDrop; }

float EchoChance(const DataBankLevelSO& level) {
  // The enhancement scales the base rate and is not added to it: 20 with 50 gives 0.2 * 1.5 = 0.3.
  return level.BaseDropRate / kPercent * (1 + level.EnhancedDropRate / kPercent);
}

std::optional<int> StarAt(const SerializableDictionary<int, int>& weights, float draw) {
  float sum = 0;
  for (const auto& [star, weight] : weights) {
    sum += weight / kPercent;
    // With weights of 70 for star 2 and then 30 for star 3, a draw of 0.65 gives 2 and a draw of
    // 0.8 gives 3.
    if (draw <= sum) return star;
  }
  return std::nullopt;
}

std::optional<int> DrawStar(const SerializableDictionary<int, int>& weights) {
  float total = 0;
  // Adds the same fractions in the same order as StarAt, so rounding cannot push a draw past its
  // last sum.
  for (const auto& [star, weight] : weights) total += weight / kPercent;
  return StarAt(weights, Rng().Float(0, total));
}

void BankDrop(RewardDrop& table, const std::string& echoName, int star) {
  // The table keeps the best star, but each copy is banked: drops of 2 and 4 stars note 4 and bank
  // both.
  table[echoName] = std::max(table.Get(echoName), star);
  LiveGameData().AddEchoToBank(echoName, static_cast<StarLevel>(star));
}

void AddExtraRewards(RewardDrop& table, std::vector<RewardSO> rewards, int draw, int lumionAmount) {
  std::ranges::stable_sort(rewards, std::greater(), &RewardSO::Droprate);
  for (const RewardSO& reward : rewards) {
    // One draw is held against each rate: with rates 40 and 10, a draw of 25 pays the first alone,
    // and 10 pays both.
    if (reward.Reward == FieldReward::Echo || reward.Droprate < draw) continue;
    const bool isLumion = reward.Reward == FieldReward::Lumion;
    int& amount = table[isLumion ? kLumionDrop : kPrismaltDrop];
    amount = SaturatingAdd(amount, isLumion ? lumionAmount : 1);
  }
}

std::vector<RewardDrop::Entry> InPanelOrder(const RewardDrop& table) {
  std::vector<RewardDrop::Entry> entries(table.begin(), table.end());
  std::ranges::sort(entries, [](const auto& a, const auto& b) {
    if (IsEchoDrop(a.first) != IsEchoDrop(b.first)) return IsEchoDrop(a.first);
    return IsEchoDrop(a.first) ? a.first > b.first : a.first < b.first;
  });
  return entries;
}

}  // namespace veyra
