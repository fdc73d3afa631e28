// The slot machine's odds.
#pragma once

#include <optional>
#include <span>

namespace veyra {

struct SlotMachineReward {
  int tier = 0;    ///< From 1, the best prize, to 3.
  float rate = 0;  ///< Percent.
};

/// The tier that a draw in [0, 1] lands on; none when the rates add up to less than the draw.
std::optional<int> DrawTier(std::span<const SlotMachineReward> table, float draw);

}  // namespace veyra
