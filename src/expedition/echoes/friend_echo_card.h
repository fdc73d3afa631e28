// The echo card as a friend's row shows it.
#pragma once

#include "expedition/echoes/echo_banner.h"

namespace veyra {

inline void ShowFriendEchoCard(Node& place, const EchoSO& echo, int star) {
  place.Spawn("EchoBanner", BuildSmallEchoCard).Fill().Require<EchoBanner>().InitFriendEchoItem(echo, star);
}

}  // namespace veyra
