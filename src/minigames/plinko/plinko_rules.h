// Plinko's arithmetic: what a bet costs and what a basket pays.
#pragma once

#include <optional>
#include <string_view>

namespace veyra {

inline constexpr int kLumionPerBetUnit = 100;

/// The Lumion that a typed bet stakes. None for anything but a whole number from 0 up to what a wallet can hold.
std::optional<int> ParseBet(std::string_view text);
/// Highest in the middle, and one step lower for each basket away from it.
float BasketMultiplier(int basket, int width, float highestRate, float step);
/// A multiplier in hundredths; a half goes to the even neighbour.
int ToHundredths(float multiplier);
/// Truncated toward zero.
int Payout(int hundredths, int bet);

}  // namespace veyra
