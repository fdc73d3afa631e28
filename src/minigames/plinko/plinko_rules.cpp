/*
 * Turns typed bets into stakes and basket positions into payouts, with results kept within an int.
 */
#include "minigames/plinko/plinko_rules.h"

#include "engine/math.h"

#include "engine/numbers.h"

namespace veyra {

std::optional<int> ParseBet(std::string_view text) {
  const auto units = ParseNumber<int>(text);
  // Limits the units to 21474836, so that the product, at most 2147483600, fits an int.
  if (!units || *units < 0 || *units > INT32_MAX / kLumionPerBetUnit) return std::nullopt;
  return *units * kLumionPerBetUnit;
}

float BasketMultiplier(int basket, int width, float highestRate, float step) {
  // Width 5, rate 3 and step 0.5 give 2, 2.5, 3, 2.5, 2; an even width peaks just left of the
  // centre.
  return highestRate - step * std::abs((width + 1) / 2 - 1 - basket);
}

int ToHundredths(float multiplier) { return Saturate(std::llrint(multiplier * 100)); }

// The product is formed in 64 bits, so it cannot overflow before Saturate narrows it.
int Payout(int hundredths, int bet) { return Saturate(std::int64_t{hundredths} * bet / 100); }

}  // namespace veyra
