// The running engine's time and chance. Whoever steps the engine decides the first, and seeds the second.
#pragma once

#include <cstdint>
#include <memory>

namespace veyra {

struct Time {
  static constexpr float kPhysicsStep = 0.02f;

  float scale = 1;          ///< 0 stops game time, and physics with it.
  float delta = 0;          ///< Game seconds of this frame.
  float unscaledDelta = 0;  ///< Real seconds of this frame.
  double now = 0;           ///< Game seconds since the start.
  double unscaledNow = 0;
  float physicsBlend = 0;  ///< How far this frame lies between the last physics step and the next, 0 to 1.
  std::int64_t frame = 0;
};

class Random {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();

  void Seed(std::uint64_t seed);
  /// In [from, to); `from` when the range is empty.
  int Int(int from, int to);
  /// In [from, to].
  float Float(float from, float to);
  /// In [0, 1].
  float Value();

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

Time& GameTime();
/// The generator for the game's rules. The engine's own effects draw from another, so they never shift a seeded run.
Random& Rng();

}  // namespace veyra
