// The layers that a player dresses. The others hold a character's own face, hair and spectacles, and back pieces.
#pragma once

#include <algorithm>
#include <array>

#include "shell/catalogue/records.h"

namespace veyra {

inline constexpr std::array kChangeableLayers{ClotheType::Head, ClotheType::Body, ClotheType::Leg};

inline bool IsChangeable(ClotheType layer) { return std::ranges::count(kChangeableLayers, layer) > 0; }

}  // namespace veyra
