/*
 * Adds glows, endless clips and particle effects to nodes that the caller supplies. Spin is a
 * one-turn clip handed to PlayForever, which gives the node an Animator of its own. The sparkles
 * loop by themselves and return nothing, while the spark burst and the confetti are returned for
 * the caller to set off.
 */
#include "collection/reveal/lights.h"

#include "shell/kit/kit.h"

namespace veyra {

Image& AddLight(Node& parent, std::string name, Sprite sprite, float size, Color color) {
  Image& light = kit::Art(parent, std::move(name), std::move(sprite), {size, size}).SetColor(color);
  light.additive = true;
  return light;
}

void PlayForever(Node& node, Clip clip) {
  // Copied before the clip is moved into the animator, after which its name can no longer be
  // relied on. The default clip must carry the same name as the one added.
  std::string name = clip.name();
  node.Add<Animator>().Add(std::move(clip.Looping())).defaultClip = std::move(name);
}

// The time must not be zero, or both keys would fall on the same moment.
void Spin(Node& node, float secondsPerTurn) {
  const float seconds = std::abs(secondsPerTurn);
  // Positive angles turn anticlockwise, hence the minus: 9 gives -360 degrees in 9 seconds, and -9
  // gives 360 in the same time.
  const float turn = std::copysign(360.0f, -secondsPerTurn);
  // A whole turn ends as it began, and the linear ease keeps the speed even, so the loop shows no
  // seam.
  PlayForever(node, Clip("Spin", seconds).Rotate(node, {{0, 0}, {seconds, turn, Ease::Linear}}));
}

// The burst puts sparkles in the area at once, before the slower steady rate has built up.
void AddRisingSparkles(Node& parent, Vec2 area) {
  parent.AddChild("Sparkles")
      .Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle"},
                                    .colors = {kWhite, Color::Hex(0xFFE29A)},
                                    .burst = 10,
                                    .rate = 7,
                                    .looping = true,
                                    .area = area,
                                    .direction = {80, 100},
                                    .speed = {6, 22},
                                    .life = {1.6f, 3},
                                    .size = {7, 20},
                                    .endScale = 0.3f});
}

// There is no rate and no loop, so one Play throws out the given count and no more.
Particles& AddSparkBurst(Node& parent, int count) {
  return parent.AddChild("Sparks").Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle"},
                                                                .colors = {kWhite, Color::Hex(0xFFE29A)},
                                                                .burst = count,
                                                                .radius = 30,
                                                                .speed = {160, 560},
                                                                .life = {0.7f, 1.5f},
                                                                .size = {10, 32},
                                                                .spin = {-160, 160},
                                                                .endScale = 0.2f,
                                                                .drag = 1.8f});
}

// The directions span the upper half, from 10 to 170 degrees. Drag slows the pieces and the
// downward gravity then brings them back.
Particles& AddConfetti(Node& parent) {
  return parent.AddChild("Confetti")
      .Add<Particles>(ParticleStyle{.sprites = {"reveal/confetti", "reveal/confetti", "ui/sparkle"},
                                    .colors = {theme::kGold, theme::kCoral, theme::kTeal, theme::kViolet, kWhite},
                                    .burst = 130,
                                    .radius = 40,
                                    .direction = {10, 170},
                                    .speed = {220, 800},
                                    .life = {2, 3.6f},
                                    .size = {11, 20},
                                    .rotation = {0, 360},
                                    .spin = {-420, 420},
                                    .gravity = {0, -240},
                                    .drag = 1.6f});
}

}  // namespace veyra
