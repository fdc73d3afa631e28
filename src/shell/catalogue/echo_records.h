// The expedition's authored content: the kinds of echo, and the data bank's levels.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "shell/util/ordered_map.h"

namespace veyra {

enum class EchoClass { Common, Elite, Overlord, Calamity };
enum class SonataEffect { Aero, Electro, Fusion, Frostel, Havoc, Lumenar };
// clang-format off
enum class StatType {
  Attack, Lumion, Prismalt, KelvaneRegen, OfflineReward, LumionDropRate, PrismaltDropRate, EchoDropRate,
};
// clang-format on
enum class RewardType { Lumion, Sunweir, Silverflow };

struct Stat {
  StatType Type = StatType::Attack;
  int Value = 0;  ///< Percentage points for each star of the equipped echo.
};

struct EchoSO {
  std::string EchoName;  ///< The echo's identity everywhere.
  Sprite EchoSprite;
  veyra::EchoClass EchoClass = veyra::EchoClass::Common;
  std::vector<SonataEffect> SonataEffects;
  std::vector<Stat> EchoStats;

  /// What it takes of the team's cost limit. Throws std::out_of_range for a class that is none of the four.
  int Cost() const;
  int CalculateDPS(int Star) const;
};

struct Reward {
  RewardType Type = RewardType::Lumion;
  int Amount = 0;
};

/// Stored as the two parallel lists "keys" and "values".
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

struct DataBankLevelSO {
  int Level = 0;
  std::vector<Reward> Rewards;
  int ExpForNextLevel = 0;
  int TamrelPhaseRankRequired = 0;
  float BaseDropRate = 0;                                 ///< Percent.
  float EnhancedDropRate = 0;                             ///< Percent by which the base rate is raised.
  SerializableDictionary<int, int> EchoDropRateByRarity;  ///< Star level to weight, in percent.
  int MaximumCostLimit = 0;
};

}  // namespace veyra
