// Small helpers for showing how rare an item is.
#pragma once

#include "engine/node.h"
#include "shell/catalogue/kinds.h"

namespace veyra {

inline constexpr int kFewestStars = 3;  ///< Of anything that a banner is meant to hold.

constexpr bool IsBannerRarity(int rarity) { return rarity >= kFewestStars && rarity <= kMostStars; }

/// Any rarity but 4 and 5 gets the three-star choice.
template <class T>
T ByRarity(int rarity, const T& threeStar, const T& fourStar, const T& fiveStar) {
  return rarity == 5 ? fiveStar : rarity == 4 ? fourStar : threeStar;
}

/// Shows the first so many of a row's stars, and hides the others.
inline void ShowStars(Node& row, int rarity) {
  for (int i = 0; i < row.childCount(); ++i) row.child(i).SetShown(i < rarity);
}

}  // namespace veyra
