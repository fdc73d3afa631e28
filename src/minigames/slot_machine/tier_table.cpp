/*
 * Picks a tier by walking up the running total of the rates.
 */
#include "minigames/slot_machine/tier_table.h"

#include <algorithm>
#include <vector>

namespace veyra {

// With rates of 5, 25 and 70 for tiers 1 to 3, a draw of 0.2 looks for 20: the total is 5, then
// 30, so tier 2 wins. Sorting a copy makes the table's own order irrelevant to that.
std::optional<int> DrawTier(std::span<const SlotMachineReward> table, float draw) {
  std::vector<SlotMachineReward> rows(table.begin(), table.end());
  std::ranges::stable_sort(rows, {}, &SlotMachineReward::tier);
  float total = 0;
  for (const auto& row : rows) {
    total += row.rate;
    if (total >= draw * 100) return row.tier;
  }
  return std::nullopt;
}

}  // namespace veyra
