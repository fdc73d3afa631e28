// The expedition's authored content under catalogue/expedition: its fields, its farming rates and its tutorial.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "expedition/drops/drop_rules.h"

namespace veyra {

class CatalogueValue;

enum class MapType { HushveilField, Boss };

struct FieldData {
  std::string name;
  Sprite island;
  Vec2 position;  ///< From the sea's bottom left corner.
  MapType type = MapType::HushveilField;
  int levelRequire = 0;
  int baseHealth = 0;
  std::vector<std::string> echoNames;
};

struct FarmingTuning {
  int NumberOfAppearChance = 0;
  /// Six times this comes back for each minute of play, and twice this for each minute away.
  float KelvaneRestorePerMinutes = 0;
  int MaxKelvane = 0;
  int MinutesForEachFarming = 30;
  int MaxOfflineFarming = 5;
  std::vector<veyra::RewardSO> RewardSO;  ///< At least one of each kind.

  const veyra::RewardSO& RewardOfKind(FieldReward kind) const;
};

struct ClassTutorialList {
  std::string title;
  std::string description;
  Sprite image;
};

std::vector<FieldData> ReadFields(const CatalogueValue& file);
FarmingTuning ReadFarmingTuning(const CatalogueValue& file);
std::vector<ClassTutorialList> ReadTutorial(const CatalogueValue& file);

}  // namespace veyra
