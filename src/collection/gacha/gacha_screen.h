// Puts the gacha together on the hub's first panel, with its reveal above the hub.
#pragma once

namespace veyra {

struct Hub;
class WatchAdsPanel;

/// `lumionOffer` is opened for a player who can neither pull nor buy a pass.
void BuildGacha(Hub& hub, WatchAdsPanel& lumionOffer);

}  // namespace veyra
