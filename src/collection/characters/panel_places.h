// The anchored x of each sliding part of the character panel, in and out of use.
#pragma once

namespace veyra::panel_places {

struct Slide {
  float in;
  float out;

  constexpr float When(bool inUse) const { return inUse ? in : out; }
};

// From the left edge. The name and the eidolons are "in" while the list is.
inline constexpr Slide kList{360, 20};
inline constexpr Slide kName{55, 100};
inline constexpr Slide kEidolons{330, 35};
inline constexpr Slide kOpenButton{33, -50};
// From the right edge.
inline constexpr Slide kCostumeButton{-75, 80};
inline constexpr Slide kShopButton{-180, 80};
inline constexpr Slide kCostumes{0, 200};
inline constexpr Slide kChat{-360, 300};

}  // namespace veyra::panel_places
