// Sprites that are thrown out and fade away. Distances are in the units of the node's space.
#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace veyra {

/// A value drawn anew for each particle.
struct Between {
  float min = 0;
  float max = min;
};

struct ParticleStyle {
  std::vector<Sprite> sprites;
  std::vector<Color> colors;  ///< One is drawn for each particle; none leaves the sprites as they are.
  int burst = 12;             ///< Thrown at once by Play.
  float rate = 0;             ///< Thrown each second after that…
  float duration = 1;         ///< …for this long.
  bool looping = false;       ///< Plays whenever it is shown, and never ends.
  Vec2 area;                  ///< The size of the box they start in.
  float radius = 0;           ///< How far along their direction they start.
  Between direction{0, 360};
  Between speed{40, 90};
  Between life{0.6f, 1.1f};
  Between size{12, 20};
  Between rotation{0, 0};
  Between spin{0, 0};
  float endScale = 1;
  Vec2 gravity;
  float drag = 0;
  bool additive = false;
  bool unscaledTime = false;
};

class Particles : public Placeable<Particles, Graphic> {
 public:
  explicit Particles(ParticleStyle style) : style(std::move(style)) {}

  ParticleStyle style;
  bool playOnShow = false;

  void Play();
  /// Throws no more; those in the air live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool playing() const { return emitting_ || !particles_.empty(); }

  void OnShow() override;
  void OnHide() override;
  void OnAnimate() override;
  void OnDraw(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Sprite sprite;
    Color color;
  };

  void Throw();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace veyra
