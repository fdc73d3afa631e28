/*
 * Computes easing curves from one "in" formula for each family. Evaluate splits the enum value
 * into family and shape, and gets the Out and InOut shapes by mirroring EaseIn.
 */
#include "engine/ease.h"

#include "engine/math.h"

namespace veyra {
namespace {

// The families in the order of Ease, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four arcs of one parabola that meet at height 1; the lowest points of the last three are 0.75,
// 0.9375 and 0.984375.
float BounceOut(float t) {
  constexpr float kSpring = 7.5625f;
  auto arc = [t](float middle, float rest) { return kSpring * (t - middle / 2.75f) * (t - middle / 2.75f) + rest; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;
  // clang-format off
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * t - 10);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  // clang-format on
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  // The ends are returned exactly, as Expo would give about 0.001 at 0. Linear has no family and
  // must leave here.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // OutQuad has the value 4, so 4 / 3 gives family 1, Quad, and 4 % 3 gives shape 1, Out. At 0.25
  // it yields 1 - 0.75 * 0.75 = 0.4375.
  auto family = static_cast<Family>(static_cast<int>(ease) / 3);
  int shape = static_cast<int>(ease) % 3;
  if (shape == 0) return EaseIn(family, t);
  if (shape == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace veyra
