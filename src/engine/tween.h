// Tweens move a value over time. One starts by itself with the next animation step, reads its starting value when its
// delay is over, goes on while its target is hidden, and ends with its target.
#pragma once

#include <memory>

#include "engine/ease.h"
#include "engine/event.h"
#include "engine/math.h"

namespace veyra {

class Graphic;
class Group;
class Node;
namespace detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle; dropping it does not stop the tween. Every call on an empty one does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  /// The default is Ease::OutQuad; for a sequence, a shake and a punch it is Ease::Linear.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// A yoyo's way back counts as a loop.
  Tween SetLoops(int loops, Loop kind = Loop::Restart) const;
  /// Runs on while the time scale is 0.
  Tween Unscaled() const;
  /// The action is dropped when its owner is destroyed first, so it may capture `this`.
  Tween OnComplete(const Object& owner, Action action) const;

  /// Neither finished nor killed.
  bool active() const;
  void Kill() const;
  /// Jumps to the end and runs the completion action.
  void Complete() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> state_;
};

/// Tweens in a row and side by side: `Sequence(node()).Append(a).Join(b).Interval(1).Call([this] { … })`.
/// It ends with its target, which is also the owner of its calls.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);
  explicit Sequence(Node& target);

  /// Starts when all before it has ended.
  Sequence& Append(const Tween& tween);
  /// Starts with the one appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& Interval(float seconds);
  Sequence& Call(Action action);
  /// Short for appending a tween::Scale of the target, which must be a node.
  Sequence& Scale(float to, float seconds, Ease ease = Ease::OutQuad);

 private:
  Ref<Node> node_;
  float lastStart_ = 0;
};

namespace tween {

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
/// Like Value, from whatever `get` answers when the tween begins.
Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
/// Runs an action later. Unlike a routine it does so on a hidden owner too.
Tween After(const Object& owner, float seconds, Action action);

/// Of the anchored position.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveInWorld(Node& node, Vec2 to, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
/// Takes the shorter way round.
Tween Rotate(Node& node, float toDegrees, float seconds);
/// May turn many times.
Tween RotateBy(Node& node, float degrees, float seconds);
Tween YawBy(Node& node, float degrees, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Fade(Group& group, float toAlpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

struct Shake {
  float strength = 1;
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
  bool fadeOut = true;
};
// Shakes and punches add to the value and take away what they added, so they combine with each other and with moves.
Tween ShakePosition(Node& node, float seconds, const Shake& shake = {});
Tween ShakeScale(Node& node, float seconds, const Shake& shake = {});
Tween ShakeRotation(Node& node, float seconds, const Shake& shake = {});
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Makes a tween swing gently there and back without end, as what bobs or pulses does.
Tween BackAndForth(const Tween& tween);

/// Ends the tweens of exactly this target (a node, a graphic, a group…) where they stand.
void Kill(const Object& target);
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace veyra
