/*
 * Prices an echo by using its class as an index, so the cost table must follow the enum's order.
 */
#include "shell/catalogue/echo_records.h"

#include <array>

#include "engine/math.h"

namespace veyra {

int EchoSO::Cost() const {
  constexpr std::array kCostByClass{1, 3, 4, 4};
  return kCostByClass.at(static_cast<std::size_t>(EchoClass));
}

int EchoSO::CalculateDPS(int Star) const { return SaturatingMultiply(Star, Cost()); }

}  // namespace veyra
