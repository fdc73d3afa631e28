/*
 * Draws the fruits that the player is handed and spawns those that fall. Drawing the first fruit
 * also draws the one after it, whose picture goes to the game manager's preview.
 */
#include "minigames/fruit_merge/fruit_selector.h"

#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/suika_game_manager.h"

namespace veyra {

const FruitTemplate* FruitSelector::PickRandomFirstFruit() {
  const int level = Rng().Int(0, highestStartingIndex);
  if (level >= std::ssize(noPhysicsFruits)) return nullptr;
  PickNextFruit();
  return &noPhysicsFruits[level];
}

void FruitSelector::PickNextFruit() {
  const int level = Rng().Int(0, highestStartingIndex + 1);
  // This points into the vector, so noPhysicsFruits must not grow or be replaced while nextFruit
  // is in use.
  if (level < std::ssize(fruits)) nextFruit = &noPhysicsFruits.at(level);
  if (nextFruit) SuikaGameManager::Instance->UpdateNextFruitUI(GetNormalSprite(level), nextFruit->scale);
}

Node& FruitSelector::SpawnPhysicsFruit(int level, Node& parent, Vec2 worldPosition) const {
  Node& fruit = parent.Spawn("Fruit", fruits.at(level).build).SetWorldPosition(worldPosition);
  fruit.Require<FruitAnimation>().Setup(level, false);
  return fruit;
}

}  // namespace veyra
