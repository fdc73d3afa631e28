// Puts the advert managers and their screens together.
#pragma once

#include "engine/widgets/controls.h"
#include "services/adverts/admob_manager_quorbit.h"
#include "services/adverts/watch_ads_panel.h"

namespace veyra {

struct Hub;

/// The long-lived manager, with the desktop's consent dialog and placeholder adverts.
void BuildAdverts(Node& persistent);
/// A hidden dialog for kLumionAdUnit or kCatcherAdUnit; open it with `SetShown(true)`.
WatchAdsPanel& BuildWatchAdsPanel(Node& parent, const std::string& adUnitName);
/// The offer behind the plus of the hub's Lumion wallet.
WatchAdsPanel& BuildLumionOffer(Hub& hub);
/// Opens the privacy options.
Button& BuildPrivacyButton(Node& parent, Vec2 size);

}  // namespace veyra
