/*
 * Keeps the waiting rewards and the time of last play in the preferences, as a JSON object and an
 * ISO time. StoreOfflineState writes both at once, so MinutesAway has to be asked before it, or
 * the absence is lost.
 */
#include "expedition/drops/offline_rules.h"

#include "platform/platform.h"

namespace veyra {

std::optional<int> MinutesAway() {
  const auto lastPlayed = ParseIso(Prefs().GetString(kLastPlayDateKey));
  if (!lastPlayed) return std::nullopt;
  // The cast drops the part of a minute: 119 seconds count as 1.
  return Saturate(std::chrono::duration_cast<std::chrono::minutes>(Now() - *lastPlayed).count());
}

std::optional<RewardDrop> StoredOfflinePool() {
  const auto stored = Json::Parse(Prefs().GetString(kOfflinePoolKey));
  if (!stored || !stored->IsObject()) return std::nullopt;
  RewardDrop pool;
  for (const auto& [key, value] : stored->Members()) {
    // One bad value rejects the whole pool, not just its entry.
    if (!value.IsInteger() || value.Int() < 0) return std::nullopt;
    pool[key] = value.Int();
  }
  return pool;
}

void StoreOfflineState(const RewardDrop& pool) {
  Json stored = Json::Object();
  for (const auto& [key, value] : pool) stored.Set(key, value);
  Prefs().SetString(kLastPlayDateKey, FormatIso(Now()));
  Prefs().SetString(kOfflinePoolKey, stored.Dump());
}

std::optional<RewardDrop::Entry> BestEcho(const RewardDrop& pool) {
  std::optional<RewardDrop::Entry> best;
  for (const auto& entry : pool) {
    // The >= lets a later echo replace an equal one.
    if (IsEchoDrop(entry.first) && (!best || entry.second >= best->second)) best = entry;
  }
  return best;
}

}  // namespace veyra
