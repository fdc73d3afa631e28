// The holder above the box: it slides from side to side, and drops the fruit that it carries.
#pragma once

#include "engine/physics.h"
#include "minigames/fruit_merge/fruit_selector.h"

namespace veyra {

class SuikaPlayerController : public Component {
 public:
  float moveSpeed = 0;            ///< World units a second.
  Ref<RigidBody> boundaries;      ///< Spans the inside of the box.
  Ref<Node> fruitThrowTransform;  ///< The point that fruits drop from.
  float leftBound = 0;
  float rightBound = 0;

  /// Narrows the range so that the held fruit keeps so far from both walls.
  void ChangeBoundary(float extraWidth);

  void OnCreate() override;
  void OnFrame() override;

 private:
  float startLeftBound = 0;
  float startRightBound = 0;
};

class ThrowFruitController : public Component {
 public:
  static constexpr float EXTRA_WIDTH = 0.03f;
  static inline Ref<ThrowFruitController> Instance;

  Ref<Node> fruitTransform;  ///< The hand.
  Ref<Node> parentAfterThrow;
  Ref<SuikaPlayerController> playerController;
  Collider circleCollider;  ///< Of the held fruit.
  bool canThrow = true;
  Ref<Node> currentFruit;

  void SpawnFruit(const FruitTemplate& fruit);
  /// The hand stays empty until the fruit touches something.
  void DropFruit();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Shows where the fruit will fall, until the game is over.
class SuikaAimLine : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace veyra
