// The fruits of each level, and the draw of those that the player is given.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace veyra {

struct SuikaFruitSkin {
  int index = 0;
  Sprite normalSprite;
  Sprite cuteSprite;
};

struct SuikaSkinPack {
  std::vector<SuikaFruitSkin> fruitSkins;  ///< By level.
};

struct FruitTemplate {
  Template build;
  float scale = 1;  ///< The fruit's diameter in world units.
};

class FruitSelector : public Component {
 public:
  static constexpr int kLevels = 11;
  static inline Ref<FruitSelector> Instance;

  SuikaSkinPack skinPack;
  std::vector<FruitTemplate> fruits;           ///< Those that fall, by level.
  std::vector<FruitTemplate> noPhysicsFruits;  ///< Those that are held, by level.
  int highestStartingIndex = 3;
  const FruitTemplate* nextFruit = nullptr;

  const Sprite& GetNormalSprite(int fruitIndex) const { return skinPack.fruitSkins.at(fruitIndex).normalSprite; }
  const Sprite& GetCuteSprite(int fruitIndex) const { return skinPack.fruitSkins.at(fruitIndex).cuteSprite; }

  /// Picks the fruit after it as well. None when the level drawn has no fruit.
  const FruitTemplate* PickRandomFirstFruit();
  void PickNextFruit();
  Node& SpawnPhysicsFruit(int level, Node& parent, Vec2 worldPosition) const;

  void OnCreate() override { Instance = this; }
};

}  // namespace veyra
