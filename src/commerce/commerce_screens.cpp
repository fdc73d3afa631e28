/*
 * Attaches the shop, tailor and credit components to their nodes, then builds the screens around
 * the handlers, which therefore have to exist first.
 */
#include "commerce/commerce_screens.h"

#include "collection/characters/character_panel.h"
#include "commerce/credits/credit_manager.h"
#include "commerce/credits/credit_system_manager.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "commerce/tailor/tailor_shop_handler.h"
#include "shell/catalogue/catalogue_value.h"

namespace veyra {

void BuildCreditClients(Node& persistent) {
  persistent.AddChild("CreditManager").Add<CreditManager>();
  Node& client = persistent.AddChild("CreditSystemManager");
  // CreditSystemManager binds this button in its OnCreate, so the field has to be filled before
  // that runs.
  client.Add<CreditSystemManager>().TestButton = kit::TextButton(client, "TestButton", "Test purchase").Hide();
}

void BuildCommerce(Hub& hub) {
  auto& shop = hub.root.AddChild("ShopHandler").Add<ShopHandler>();
  auto& tailor = hub.root.AddChild("TailorShopHandler").Add<TailorShopHandler>();
  // Has to come before the screens are built, because BuildTailorScreen is given the pack looks
  // out of this tuning.
  shop.tuning = ReadShopTuning(CatalogueValue::Open("shop.json"));
  BuildShopScreen(hub.BannerCanvas, shop, tailor);
  BuildTailorScreen(hub.BannerCanvas, tailor, shop.tuning.packLooks);
  BuildProductPreview(hub.root);

  hub.AddNavigation("OpenShop", "shop", "Shop").Bind(shop, &ShopHandler::OpenShop);
  hub.charactersPanel.Require<CharacterPanel>().shopButton->Bind(shop, &ShopHandler::OpenShop);
}

}  // namespace veyra
