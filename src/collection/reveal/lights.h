// The glows, rays and sparkles of the banner view and the reveal.
#pragma once

#include "engine/clip.h"
#include "engine/widgets/particles.h"

namespace veyra {

/// A square sprite that adds its light to what lies behind it.
Image& AddLight(Node& parent, std::string name, Sprite sprite, float size, Color color = kWhite);
/// Loops the clip whenever the node is shown.
void PlayForever(Node& node, Clip clip);
/// Clockwise; a negative time turns the other way.
void Spin(Node& node, float secondsPerTurn);
/// A steady drift, all over an area.
void AddRisingSparkles(Node& parent, Vec2 area);
/// Thrown out from the middle by Play.
Particles& AddSparkBurst(Node& parent, int count);
Particles& AddConfetti(Node& parent);

}  // namespace veyra
