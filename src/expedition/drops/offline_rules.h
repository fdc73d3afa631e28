// The pool of rewards that waits for a player who is away, as it is kept among the preferences.
#pragma once

#include <optional>
#include <string_view>

#include "expedition/drops/drop_rules.h"

namespace veyra {

inline constexpr std::string_view kLastPlayDateKey = "LastPlayDate";
inline constexpr std::string_view kOfflinePoolKey = "OfflinePool";

/// Whole minutes since the stored time; none when there is none that can be read.
std::optional<int> MinutesAway();
/// None when there is none that can be read.
std::optional<RewardDrop> StoredOfflinePool();
/// Stores the pool, and starts the absence anew.
void StoreOfflineState(const RewardDrop& pool);
/// The echo with the most stars, and the later one among equals.
std::optional<RewardDrop::Entry> BestEcho(const RewardDrop& pool);

}  // namespace veyra
