/*
 * Draws random numbers from one seeded generator, with Float built on Value and Value on Int, and
 * hands out the current engine's clock and generator.
 */
#include "engine/time.h"

#include <algorithm>
#include <random>

#include "engine/engine.h"

namespace veyra {

struct Random::Generator {
  std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>()) { Seed(seed); }
Random::~Random() = default;

void Random::Seed(std::uint64_t seed) { generator_->bits.seed(seed); }

int Random::Int(int from, int to) {
  // The distribution includes both its ends: Int(0, 3) gives 0, 1 or 2.
  return to <= from ? from : std::uniform_int_distribution<int>(from, to - 1)(generator_->bits);
}

float Random::Float(float from, float to) {
  // Keeps rounding from stepping past an end, in whichever order the ends come.
  return std::clamp(Lerp(from, to, Value()), std::min(from, to), std::max(from, to));
}

float Random::Value() {
  // As many steps as a float holds exactly, with both ends among them.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Int(0, kSteps + 1)) / kSteps;
}

Time& GameTime() { return Engine::Current().time(); }
Random& Rng() { return Engine::Current().random(); }

}  // namespace veyra
