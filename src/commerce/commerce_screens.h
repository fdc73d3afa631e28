// Puts the shop, the tailor and the credit clients together.
#pragma once

#include "commerce/shop/shop_tuning.h"
#include "shell/hub/hub.h"

namespace veyra {

class ShopHandler;
class TailorShopHandler;

/// The wallet and the expedition's client; after the session.
void BuildCreditClients(Node& persistent);
/// The shop with its two ways in, the tailor and the reward popup; after the character screen.
void BuildCommerce(Hub& hub);

// Its parts, which bind their widgets to the handlers they are given.
void BuildShopScreen(Node& parent, ShopHandler& shop, TailorShopHandler& tailor);
void BuildTailorScreen(Node& parent, TailorShopHandler& tailor, const PackLooks& looks);

}  // namespace veyra
