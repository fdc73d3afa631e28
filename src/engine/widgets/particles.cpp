/*
 * Throws, moves and draws short-lived sprites. Play throws the burst and starts the steady flow,
 * which OnAnimate continues while it ages and moves the particles already in the air. OnDraw only
 * reads their state and derives fading and scaling from the share of life that has passed. Hiding
 * ends the flow and drops the particles.
 */
#include "engine/widgets/particles.h"

#include "engine/lifecycle.h"

namespace veyra {

void Particles::Play() {
  // Particles from an earlier Play stay in the air, so repeated calls add up.
  emitting_ = style.rate > 0;
  elapsed_ = owed_ = 0;
  for (int i = 0; i < style.burst; ++i) Throw();
}

void Particles::OnShow() {
  if (playOnShow || style.looping) Play();
}

void Particles::OnHide() {
  Stop();
  Clear();
}

void Particles::Throw() {
  constexpr std::size_t kMostAlive = 400;
  // Beyond the limit a throw is dropped, not postponed.
  if (style.sprites.empty() || particles_.size() >= kMostAlive) return;
  Random& random = Lifecycle::Current().effectsRandom;
  auto draw = [&](Between range) { return random.Float(range.min, range.max); };
  auto pick = [&](const auto& list) { return list[random.Int(0, static_cast<int>(list.size()))]; };
  Vec2 direction = Direction(draw(style.direction));
  // The same direction sets both start and velocity, so with a radius the particles fly outwards
  // from a ring.
  Vec2 start = style.area * (Vec2{random.Value(), random.Value()} - kCenter) + direction * style.radius;
  particles_.push_back({start, direction * draw(style.speed), 0, draw(style.life), draw(style.size),
                        draw(style.rotation), draw(style.spin), pick(style.sprites),
                        style.colors.empty() ? kWhite : pick(style.colors)});
}

void Particles::OnAnimate() {
  if (!playing()) return;
  float seconds = style.unscaledTime ? GameTime().unscaledDelta : GameTime().delta;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // The exponential makes drag independent of the frame rate: a drag of 1 leaves about 61% of
    // the speed after half a second.
    particle.velocity = (particle.velocity + style.gravity * seconds) * std::exp(-style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // Fractions carry over. A rate of 6 with a frame of 0.25 seconds owes 1.5: one is thrown now,
  // and two in the next frame.
  for (owed_ += style.rate * seconds; owed_ >= 1; --owed_) Throw();
  elapsed_ += seconds;
  emitting_ = style.looping || elapsed_ < style.duration;
}

void Particles::OnDraw(Painter& painter, const Rect& rect) {
  // The shares of a life spent on appearing and on fading.
  constexpr float kAppearing = 0.1f;
  constexpr float kFading = 0.35f;
  for (const Particle& particle : particles_) {
    float progress = particle.age / particle.life;
    Color tint = particle.color * color;
    // Full strength lasts from 0.1 to 0.65 of the life. At 0.05 and again at 0.825 the factor is
    // one half.
    tint.a *= Clamp01(std::min(progress / kAppearing, (1 - progress) / kFading));
    // Scales the longer side to 1 and keeps the proportions; the lower bound of 1 avoids dividing
    // by zero for a sprite without size.
    Vec2 shape = particle.sprite.size() / std::max({particle.sprite.size().x, particle.sprite.size().y, 1.0f});
    Vec2 half = shape * (particle.size * Lerp(1, style.endScale, progress) / 2);
    painter.PushTransform(Transform::Of(rect.center() + particle.position, particle.rotation, {1, 1}));
    painter.DrawSprite(particle.sprite, {-half, half}, {.color = tint, .additive = style.additive});
    painter.PopTransform();
  }
}

}  // namespace veyra
