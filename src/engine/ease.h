// The curves that tweens and clips follow.
#pragma once

namespace veyra {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
};
// clang-format on

/// 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace veyra
