// Vezazov10's arithmetic: the racing counter, and the draw among a published game's rewards.
#pragma once

#include <vector>

#include "engine/time.h"
#include "shell/catalogue/minigame_records.h"

namespace veyra {

/// The counter one frame later, from 0 to `goal`. At a steady frame rate it soon repeats itself, and only a few goals
/// lie on every such cycle, so a new goal must be tried out.
int NextCounter(int counter, int goal, float frameSeconds);
/// Weighted by the chances, or evenly when they add up to nothing. Null for no rewards.
const RewardData* GetRandomReward(const std::vector<RewardData>& rewardDatas, Random& random);
/// A win pays a tenth of a coin reward.
constexpr int CoinsWon(int rewardAmount) { return rewardAmount / 10; }

}  // namespace veyra
