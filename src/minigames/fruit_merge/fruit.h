// The components of one fruit: what it is, its faces, its first landing, merging, and the timer that ends the game.
#pragma once

#include "engine/object_pool.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/widgets/graphic.h"

namespace veyra {

inline constexpr const char* kFruitTag = "SuikaFruit";
inline constexpr const char* kLoseZoneTag = "SuikaGameOverTrigger";
inline constexpr int kFruitLayer = 1;

class FruitInfo : public Component {
 public:
  int fruitIndex = 0;          ///< The level.
  int pointWhenDestroyed = 1;  ///< For one merge of two such fruits, before the multiplier.
  float fruitMass = 1;
  Collider circle;
  Ref<RigidBody> rb;  ///< A held fruit has none.

  void OnCreate() override;
};

class FruitAnimation : public Component {
 public:
  Sprite normalSprite;
  Sprite cuteSprite;
  Ref<Image> spriteRenderer;
  bool isNonPhysicsFruit = false;

  /// Takes the faces of a level from the skin pack.
  void Setup(int index, bool isNonPhysicsFruit);
  void Setup(Sprite normalSprite, Sprite cuteSprite);
  /// The cute face, for so long in game time.
  Routine MakeFace(float seconds);
  void ShakeCutely();
  /// Nothing for a held fruit.
  void ShakeGameOver();

  void OnCreate() override { spriteRenderer = node().Require<Image>(); }
  void OnFirstFrame() override;

 private:
  Routine Fidget();
  Routine Tremble();

  Tween sequence;
};

/// Brings the next fruit into the hand when a dropped one first touches something.
class ColliderInformer : public Component {
 public:
  bool wasCombinedIn = false;  ///< Made by a merge, so never dropped.
  bool hasCollided = false;
  bool enable = true;

  void Land();

  void OnCreate() override;
  void OnShow() override { enable = true; }
};

class FruitCombiner : public Component {
 public:
  Ref<ObjectPool> explosions;
  Ref<ObjectPool> particles;
  int layerIndex = kFruitLayer;
  Ref<FruitInfo> fruitInfo;

  void OnCreate() override;

 private:
  void Touch(RigidBody& other);
  void MergeWith(Node& other);
};

/// Ends the game when its fruit stays in the lose zone for too long.
class SuikaGameOverTrigger : public Component {
 public:
  float timer = 0;

  void OnCreate() override;

 private:
  void SetTimer(float seconds);
};

}  // namespace veyra
