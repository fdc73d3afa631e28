// What a designable minigame offers its creators, and what they choose.
#pragma once

#include <string>
#include <vector>

namespace veyra {

class Json;
struct Item;

enum class ChangeableObjectType { MainObject, Quilly, Background, Wall };

struct ChangeableObjectData {
  ChangeableObjectType objectType = ChangeableObjectType::MainObject;
  std::vector<const Item*> changeableSkins;
};

struct MiniGameData {
  std::string gameId;
  std::vector<ChangeableObjectData> gameObjects;
};

/// The skin chosen for one changeable object.
struct ChangableSkinObject {
  std::string skinType;  ///< The name of a ChangeableObjectType.
  std::string SkinId;

  bool operator==(const ChangableSkinObject&) const = default;
};

/// One reward that a creator offers.
struct RewardData {
  std::string rewardId;
  int rewardAmount = 0;
  float rewardChance = 0;  ///< Its weight in the draw, a fraction.

  bool operator==(const RewardData&) const = default;
};

Json WriteSkins(const std::vector<ChangableSkinObject>& skins);
/// Skips null entries, and throws JsonError for a wrong type.
std::vector<ChangableSkinObject> ReadSkins(const Json& json);

}  // namespace veyra
