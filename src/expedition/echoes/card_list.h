// What the team's and the merge's lists of echo cards have in common.
#pragma once

#include "expedition/echoes/echo_banner.h"

namespace veyra {

/// The options of a list's sort control, in their order.
enum class CardOrder { Default, Stars, Cost };

/// A list with more cards than this scrolls.
inline constexpr int kCardsInSight = 9;

/// Highest first, keeping the present order among equals. Any order but Stars and Cost changes nothing.
void SortCards(Node& content, CardOrder order);
/// The first card of the echo at that star, or none.
EchoBanner* FindCard(const Node& content, std::string_view echoName, int star);

}  // namespace veyra
