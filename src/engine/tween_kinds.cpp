// What tweens move. The lambdas may hold plain references, since a tween never runs once its target is gone.
#include "engine/lifecycle.h"
#include "engine/tween_state.h"
#include "engine/widgets/graphic.h"

namespace veyra::tween {
namespace {

using detail::TweenState;

// Works in two stages. The outer lambda is the tween's `begin`, which asks `get` once and freezes
// the answer as `from`; the inner one then runs for each step and only blends. Reading `from` any
// earlier would miss what moved the value during the delay. With `from` 20 and `to` 100, an eased
// progress of 0.5 sets 60.
template <class Get, class Set, class T>
Tween Towards(const Object& target, Get get, Set set, T to, float seconds) {
  return TweenState::Start(target, seconds, [=]() -> TweenState::Apply {
    return [=, from = T(get())](float t) { set(Lerp(from, to, t)); };
  });
}

/// One of a node's values, seen as a pair.
struct Property {
  // Plain function pointers suffice, since the lambdas below capture nothing. A Property can thus
  // be constexpr and be copied cheaply into every closure.
  Vec2 (*get)(const Node&);
  void (*set)(Node&, Vec2);
};

constexpr Property kPosition{[](const Node& node) { return node.position(); },
                             [](Node& node, Vec2 v) { node.SetPosition(v); }};
constexpr Property kWorldPosition{[](const Node& node) { return node.WorldPosition(); },
                                  [](Node& node, Vec2 v) { node.SetWorldPosition(v); }};
constexpr Property kSize{[](const Node& node) { return node.size(); }, [](Node& node, Vec2 v) { node.SetSize(v); }};
constexpr Property kScale{[](const Node& node) { return node.scale(); }, [](Node& node, Vec2 v) { node.SetScale(v); }};
// A single number travels in x. The getter answers 0 for y and the setter ignores it.
constexpr Property kRotation{[](const Node& node) { return Vec2(node.rotation(), 0); },
                             [](Node& node, Vec2 v) { node.SetRotation(v.x); }};
constexpr Property kYaw{[](const Node& node) { return Vec2(node.yaw, 0); }, [](Node& node, Vec2 v) { node.yaw = v.x; }};

Tween Change(Node& node, Property property, Vec2 to, float seconds) {
  return Towards(
      node, [&node, property] { return property.get(node); }, [&node, property](Vec2 v) { property.set(node, v); }, to,
      seconds);
}

Tween ChangeAxis(Node& node, Property property, int axis, float to, float seconds) {
  auto set = [&node, property, axis](float value) {
    // The pair is read afresh at every step and only one axis is replaced, so MoveX and MoveY can
    // run together on one node. A pair remembered from the start would undo the other axis's
    // progress.
    Vec2 pair = property.get(node);
    pair[axis] = value;
    property.set(node, pair);
  };
  return Towards(
      node, [&node, property, axis] { return property.get(node)[axis]; }, set, to, seconds);
}

/// Angles are kept within one turn, so that a later turn to 0 does not unwind them all.
Tween Turn(Node& node, Property property, std::function<float(float from)> degrees, float seconds) {
  // `degrees` is asked once, with the angle at which the turn begins. The sum stays unwrapped
  // while it is blended and is wrapped only when written: from 170 by 40 ends at 210, stored as
  // -150.
  return TweenState::Start(node, seconds, [&node, property, degrees]() -> TweenState::Apply {
    float from = property.get(node).x;
    return [&node, property, from, by = degrees(from)](float t) {
      property.set(node, {std::remainder(from + by * t, 360.0f), 0});
    };
  });
}

/// Adds a path of offsets, which starts and ends at zero, to whatever else moves the value meanwhile.
Tween Jolt(Node& node, Property property, std::vector<Vec2> path, float seconds) {
  // The zeros at both ends make the jolt begin and end without an offset. They also guarantee two
  // points, without which `path.size() - 2` below could wrap round.
  path.insert(path.begin(), Vec2{});
  path.emplace_back();
  auto begin = [&node, property, path]() -> TweenState::Apply {
    Vec2 start = property.get(node);
    return [&node, property, path, base = start, written = start](float t) mutable {
      // Spreads the progress evenly over the legs: four points make three legs, so 0.5 gives place
      // 1.5, half way along leg 1. At progress 1 the cap on `leg` keeps `leg + 1` inside the path.
      float place = Clamp01(t) * (path.size() - 1);
      std::size_t leg = std::min(static_cast<std::size_t>(place), path.size() - 2);
      // Whatever differs from the last value written here was done by others and moves the base.
      // If 13 was written on a base of 10 and a move has made it 15, the base becomes 12. This
      // must come before `written` is replaced.
      base += property.get(node) - written;
      written = base + Lerp(path[leg], path[leg + 1], Evaluate(Ease::InOutSine, place - leg));
      property.set(node, written);
    };
  };
  // Each leg is eased on its own, so the whole runs linearly; the usual OutQuad would crowd the
  // jolts towards the start.
  Tween tween = TweenState::Start(node, seconds, begin).SetEase(Ease::Linear);
  // Counts on the tween just started being the last in the list, so no other may be started in
  // between. The flag is for a jolt that is killed half way, when its offset is still part of the
  // value.
  Lifecycle::Current().tweens.back()->undoneWhenKilled = true;
  return tween;
}

int JoltCount(int vibrato, float seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

// The path is rolled when the tween is made, not when it begins, so its jolts are already settled
// during a delay.
std::vector<Vec2> ShakePath(float seconds, const Shake& shake) {
  Random& random = Lifecycle::Current().effectsRandom;
  std::vector<Vec2> path;
  float angle = random.Float(0, 360);
  for (int i = 0, count = JoltCount(shake.vibrato, seconds); i < count; ++i) {
    // With fadeOut, five jolts have 1, 0.8, 0.6, 0.4 and 0.2 of the strength. The cast prevents an
    // integer division, which would give 0 for every `i`.
    path.push_back(Direction(angle) * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1));
    angle += 180 + random.Float(-shake.randomness, shake.randomness);
  }
  return path;
}

// Swings alternately along the punch and against it, ever weaker. A count of 5 and an elasticity
// of 1 give 1, -0.8, 0.6 and -0.4 times the punch, and Jolt adds the closing zero. An elasticity
// of 0 never swings past the resting place.
std::vector<Vec2> PunchPath(Vec2 punch, float seconds, int vibrato, float elasticity) {
  std::vector<Vec2> path;
  for (int i = 0, count = JoltCount(vibrato, seconds); i < count - 1; ++i) {
    path.push_back(punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -elasticity));
  }
  return path;
}

// Keeps a reference to `value`, which must therefore live as long as the target. Both callers pass
// a field of the target itself.
Tween ChangeFloat(const Object& target, float& value, float to, float seconds) {
  return Towards(
      target, [&value] { return value; }, [&value](float next) { value = next; }, to, seconds);
}

}  // namespace

Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return Towards(target, std::move(get), std::move(set), to, seconds);
}

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween After(const Object& owner, float seconds, Action action) {
  // Without a `begin` there is nothing to show, and the tween serves as a mere timer. The owner is
  // its target too, so tween::Kill(owner) ends it as well.
  return TweenState::Start(owner, seconds, nullptr).OnComplete(owner, std::move(action));
}

// Writes both axes at every step, so it competes with a MoveX or MoveY on the same node.
Tween Move(Node& node, Vec2 to, float seconds) { return Change(node, kPosition, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return ChangeAxis(node, kPosition, 0, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return ChangeAxis(node, kPosition, 1, to, seconds); }
Tween MoveInWorld(Node& node, Vec2 to, float seconds) { return Change(node, kWorldPosition, to, seconds); }
Tween Resize(Node& node, Vec2 to, float seconds) { return Change(node, kSize, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Change(node, kScale, {to, to}, seconds); }
Tween Scale(Node& node, Vec2 to, float seconds) { return Change(node, kScale, to, seconds); }
Tween ScaleX(Node& node, float to, float seconds) { return ChangeAxis(node, kScale, 0, to, seconds); }

Tween Rotate(Node& node, float toDegrees, float seconds) {
  // The remainder lies between -180 and 180: from 170 to -170 the difference of -340 becomes 20,
  // and the node turns on through 180.
  return Turn(
      node, kRotation, [toDegrees](float from) { return std::remainder(toDegrees - from, 360.0f); }, seconds);
}

Tween RotateBy(Node& node, float degrees, float seconds) {
  return Turn(
      node, kRotation, [degrees](float) { return degrees; }, seconds);
}

Tween YawBy(Node& node, float degrees, float seconds) {
  return Turn(
      node, kYaw, [degrees](float) { return degrees; }, seconds);
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
  return ChangeFloat(graphic, graphic.color.a, toAlpha, seconds);
}
Tween Fade(Group& group, float toAlpha, float seconds) { return ChangeFloat(group, group.alpha, toAlpha, seconds); }

Tween Tint(Graphic& graphic, Color to, float seconds) {
  // Writes the whole colour, alpha included, so a Fade of the same graphic at the same time
  // competes with it.
  return Towards(
      graphic, [&graphic] { return graphic.color; }, [&graphic](Color color) { graphic.color = color; }, to, seconds);
}

Tween ShakePosition(Node& node, float seconds, const Shake& shake) {
  return Jolt(node, kPosition, ShakePath(seconds, shake), seconds);
}
Tween ShakeScale(Node& node, float seconds, const Shake& shake) {
  return Jolt(node, kScale, ShakePath(seconds, shake), seconds);
}

Tween ShakeRotation(Node& node, float seconds, const Shake& shake) {
  std::vector<Vec2> path = ShakePath(seconds, shake);
  // Matches the 0 that kRotation's getter answers for y, so that Jolt reads back the same pair it
  // wrote.
  for (Vec2& jolt : path) jolt.y = 0;
  return Jolt(node, kRotation, std::move(path), seconds);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Jolt(node, kPosition, PunchPath(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(Node& node, float punch, float seconds, int vibrato, float elasticity) {
  return Jolt(node, kScale, PunchPath({punch, punch}, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  return Jolt(node, kRotation, PunchPath({degrees, 0}, seconds, vibrato, elasticity), seconds);
}

}  // namespace veyra::tween
