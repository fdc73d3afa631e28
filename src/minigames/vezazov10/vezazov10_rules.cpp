/*
 * Computes the racing counter's next number and draws a reward by weight, keeping no state besides
 * the generator passed in.
 */
#include "minigames/vezazov10/vezazov10_rules.h"

#include <cmath>

namespace veyra {

int NextCounter(int counter, int goal, float frameSeconds) {
  constexpr int kStride = 3;
  // From 0, a frame of 0.02 seconds gives 3 / 0.02 = 150; the next gives 153 / 0.02 = 7650, which
  // a goal of 999 wraps to 650.
  const float leap = static_cast<float>(counter + kStride) / frameSeconds;
  // A frame of no length, as while time stands still, moves nothing.
  return std::isfinite(leap) ? static_cast<int>(std::fmod(leap, static_cast<float>(goal + 1))) : counter;
}

const RewardData* GetRandomReward(const std::vector<RewardData>& rewardDatas, Random& random) {
  if (rewardDatas.empty()) return nullptr;
  float sum = 0;
  for (const RewardData& reward : rewardDatas) sum += reward.rewardChance;
  if (sum > 0 && std::isfinite(sum)) {
    const float roll = random.Float(0, sum);
    float total = 0;
    for (const RewardData& reward : rewardDatas) {
      total += reward.rewardChance;
      // With chances 1 and 3 the roll goes up to 4: up to 1 takes the first reward, anything above
      // the second.
      if (total >= roll) return &reward;
    }
  }
  return &rewardDatas[random.Int(0, static_cast<int>(rewardDatas.size()))];
}

}  // namespace veyra
