/*
 * Drives the scenery's motions in two ways: endless tweens started on the first frame, and
 * per-frame updates that move a node or an image's tiles. The two restless decorations add a
 * looping task that fades their image at random intervals, beginning from the alpha that StartsDim
 * picked.
 */
#include "shell/ui/decorations.h"

#include "engine/tween.h"

namespace veyra {

void Floating::OnFirstFrame() { tween::ShakePosition(node(), 1, {.strength = 0.5f}).SetLoops(kForever); }

void floatingv2::OnFirstFrame() {
  tween::ShakePosition(node(), duration, {strength, vibrato, randomness})
      .SetLoops(kForever, Loop::Yoyo)
      .SetEase(Ease::InOutQuad);
}

void GlowImage::OnFirstFrame() {
  constexpr float kDimmest = 0.6f;
  Image& image = node().Require<Image>();
  image.SetAlpha(kDimmest);
  tween::Fade(image, 1, fadeDuration).SetLoops(kForever, Loop::Yoyo);
}

bool RestlessDecoration::StartsDim(float least, float most) {
  const float alpha = chance_.Float(least, most);
  node().Require<Image>().SetAlpha(alpha);
  // Between 0.3 and 0.8 the middle is 0.55, so an alpha of 0.4 answers true and the first fade
  // brightens.
  return alpha <= (least + most) / 2;
}

void RestlessDecoration::FadeTo(float alpha, float seconds) { tween::Fade(node().Require<Image>(), alpha, seconds); }

// Chosen before OnFirstFrame starts the task that reads fadingIn.
void MoveCircle::OnCreate() { fadingIn = StartsDim(0.3f, 0.8f); }

void MoveCircle::OnFirstFrame() {
  StartTask(FadeForever());
  // Taken before OnFrame begins to move the node, as every later position is measured from it.
  centre_ = node().position();
  // Scaled once so that neighbouring circles differ: a radius of 2 ends up between 1 and 3.
  radius *= chance_.Float(0.5f, 1.5f);
  speed *= chance_.Float(0.5f, 1.5f);
}

void MoveCircle::OnFrame() { node().SetPosition(centre_ + Direction(Degrees(GameTime().now * speed)) * radius); }

Routine MoveCircle::FadeForever() {
  constexpr float kBrightest = 0.9f;
  const auto fade = [this] { FadeTo(fadingIn ? kBrightest : 0, fadeDuration); };
  fade();
  co_await Seconds(fadeDuration);
  for (;; fadingIn = !fadingIn) {
    co_await Seconds(chance_.Float(minDelay, maxDelay));
    fade();
  }
}

void MovePingPong::OnFirstFrame() {
  tween::Value(*this, range, -range, duration, [this](float degrees) { node().SetRotation(degrees); })
      .SetEase(Ease::Linear)
      .SetLoops(kForever, Loop::Yoyo);
  StartTask(FadeForever(StartsDim(0.3f, 0.6f)));
}

Routine MovePingPong::FadeForever(bool fadingIn) {
  constexpr float kBright = 0.8f;
  constexpr float kDim = 0.2f;
  FadeTo(fadingIn ? 1 : 0, fadeDuration);
  co_await Seconds(fadeDuration);
  for (;; fadingIn = !fadingIn) {
    // The wait below starts along with this fade, so minDelay should not be shorter than
    // fadeDuration; both are 4 by default.
    FadeTo(fadingIn ? kBright : kDim, fadeDuration);
    co_await Seconds(chance_.Float(minDelay, maxDelay));
  }
}

void ScrollingBackground::OnFrame() {
  Vec2& offset = node().Require<Image>().tileOffset;
  offset += Vec2{x, y} * GameTime().delta;
  // Whole tiles make no difference to the picture, and would wear away the float's precision.
  offset = {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)};
}

}  // namespace veyra
