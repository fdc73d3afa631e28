// Endless small motions for scenery. Those that fade or scroll need an Image on their node.
#pragma once

#include "engine/widgets/graphic.h"

namespace veyra {

/// Trembles slightly.
class Floating : public Component {
 public:
  void OnFirstFrame() override;
};

/// Wanders around its place.
class floatingv2 : public Component {
 public:
  float duration = 2;
  float strength = 3;
  int vibrato = 20;
  float randomness = 180;

  void OnFirstFrame() override;
};

/// Pulses.
class GlowImage : public Component {
 public:
  float fadeDuration = 1;

  void OnFirstFrame() override;
};

/// A motion with a generator of its own, so that its endless draws never shift a seeded game's luck.
class RestlessDecoration : public Component {
 protected:
  /// Gives the image a random alpha, and answers whether that is in the dimmer half of the range.
  bool StartsDim(float least, float most);
  void FadeTo(float alpha, float seconds);

  Random chance_{static_cast<std::uint64_t>(Rng().Int(0, INT32_MAX))};
};

/// Circles around its place, and now and then fades away and back.
class MoveCircle : public RestlessDecoration {
 public:
  float speed = 0.1f;  ///< Radians a second.
  float radius = 2;
  float fadeDuration = 4;
  float minDelay = 4;
  float maxDelay = 8;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine FadeForever();

  Vec2 centre_;
  bool fadingIn = false;
};

/// Swings like a beam of light, and brightens and dims.
class MovePingPong : public RestlessDecoration {
 public:
  float range = 0;  ///< Degrees to either side.
  float duration = 5;
  float fadeDuration = 4;
  float minDelay = 4;
  float maxDelay = 6;

  void OnFirstFrame() override;

 private:
  Routine FadeForever(bool fadingIn);
};

/// Slides a tiled image.
class ScrollingBackground : public Component {
 public:
  float x = 0;  ///< Tiles a second.
  float y = 0;

  void OnFrame() override;
};

}  // namespace veyra
