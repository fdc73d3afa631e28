/*
 * Layers the picture from back to front in the order of the calls: sky, rays, two small tilted
 * copies of the goods, a large one, then the sparkles.
 */
#include "shell/ui/showcase.h"

#include "engine/tween.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kRaysTurnSeconds = 24;

}  // namespace

void BuildShowcase(Node& stage, const Sprite& goods) {
  // The rays are 420 units square, far larger than the stage, so the mask has to cut them off.
  stage.Add<Mask>(14);
  kit::Panel(stage, "Sky", theme::kDusk, 14).SetGradient(theme::kDusk, theme::kHorizon).Fill();
  auto& rays = kit::Art(stage, "Rays", "ui/rays", {420, 420}).SetColor(theme::kGold.WithAlpha(0.35f));
  // A full turn ends where it began, so with linear easing the endless loop shows no jump or
  // pause.
  tween::RotateBy(rays, 360, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
  kit::Art(stage, "Left", goods, {58, 58}).At(kCenter, {-48, -26}).node().SetRotation(14);
  kit::Art(stage, "Right", goods, {58, 58}).At(kCenter, {48, -26}).node().SetRotation(-14);
  kit::Art(stage, "Goods", goods, {98, 98});
  for (const Vec2 place : {Vec2{-58, 52}, Vec2{60, 40}, Vec2{8, -74}}) {
    kit::Art(stage, "Sparkle", "ui/sparkle", {20, 20}).SetColor(theme::kGold).At(kCenter, place);
  }
}

}  // namespace veyra
