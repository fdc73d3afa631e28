#include "expedition/effects.h"

#include "shell/util/utils.h"

namespace veyra {

Tween ShakeRefusal(Node& node) { return tween::ShakeScale(node, 0.5f, {.strength = 0.4f}); }

void PulseForever(Node& node) { tween::Scale(node, 1.08f, 1).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo); }

void ShowEchoPicture(Image& image, const EchoSO& echo) {
  image.node().SetPivot(Utils::GetSpritePivot(echo.EchoSprite));
  image.sprite = echo.EchoSprite;
}

}  // namespace veyra
