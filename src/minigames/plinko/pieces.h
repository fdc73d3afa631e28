// What stands on Plinko's board: the ball, the baskets, and two decorations.
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace veyra {

inline constexpr const char* kBallName = "Ball";
inline constexpr int kPegLayer = 2;

class BallScript : public Component {
 public:
  bool _started = false;  ///< A bet is paid.
  bool dropped = false;
  Ref<Node> border1;  ///< The left limit; its scale is the distance that the ball keeps from both.
  Ref<Node> border2;
  Ref<Animator> _animator;
  std::vector<std::string> looks;  ///< The animator's clips.
  float margin = 0.31f;
  /// The most sideways speed that the drop and each peg add. Without it a spot that won once would win every time.
  float scatter = 0;

  bool aiming() const { return _started && !dropped; }
  void StartGame() { _started = true; }
  void DropTheBall();
  void RestartGame();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Scatter();

  Ref<RigidBody> body_;
};

class BasketScript : public Component {
 public:
  float Score = 0;         ///< The multiplier, in whole hundredths.
  bool _finished = false;  ///< It has paid for this drop.
  Ref<Label> _textScore;
  Ref<Node> cup;
  Ref<Particles> splash;

  void SetScore(float score);

  void OnCreate() override;

 private:
  void Catch(RigidBody& other);
};

/// Shows one of several pictures in its node's image.
class RandomSpriteChoosing : public Component {
 public:
  explicit RandomSpriteChoosing(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {}

  void ChooseSprite();

  void OnCreate() override { _renderer = node().Require<Image>(); }
  void OnFirstFrame() override { ChooseSprite(); }

 private:
  Ref<Image> _renderer;
  std::vector<Sprite> _sprites;
};

/// Turns at a speed of its own: slow ones clockwise, fast ones the other way.
class SpinningAround : public Component {
 public:
  int spinSpeed = 0;
  int direction = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace veyra
