/*
 * Lays out the shop once and leaves ShopHandler holding references to the parts that change later.
 * BuildShopScreen makes the frame and the wallet chips, BuildShelves fills the stall with six
 * offers and an empty row for costume packs, and BuildCorner adds the shopkeeper and the ways to
 * the tailor and the converter. Amounts and prices are copied out of `shop.tuning` into the
 * labels, so the tuning has to be read first. The two character offers get their click actions
 * here; the buttons of the other four are just stored in the handler.
 */
#include <fmt/core.h>

#include "commerce/commerce_screens.h"
#include "commerce/credits/credit_manager.h"
#include "commerce/credits/lumion_converter.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_order_costume.h"
#include "commerce/shop/stall.h"
#include "commerce/tailor/tailor_shop_handler.h"
#include "engine/strings.h"
#include "engine/tween.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

// The contents are 772 wide: 626 for the stall on the right and 134 for the corner on the left
// leave a gap of 12.
constexpr float kStallWidth = 626;
constexpr float kCornerWidth = 134;
constexpr float kShelfMargin = 10;
constexpr float kPackTileWidth = 147;

struct Offer {
  std::string name;  ///< Its buttons are called this, followed by "PreviewButton" and "PurchaseButton".
  std::string title;
  Sprite picture;
  Color colour;
  Currency price;
};

// The whole tile is the preview button, and the purchase button is a child lying in its footer.
// Both references are set here, but neither button gets an action.
void BuildOffer(Node& shelf, const Offer& offer, Ref<Button>& preview, Ref<Button>& purchase) {
  constexpr float kFooter = 42;
  Node& node = shelf.AddChild(offer.name + "PreviewButton").SetFlex(1);
  preview = MakeProductTile(node, kFooter);
  preview->icon->sprite = offer.picture;
  preview->label->SetText(offer.title);
  PaintProductTile(*preview, offer.colour);
  // No reference to this label is kept, so code that shows it has to find it by name under the
  // preview button.
  kit::Body(node, "ObtainedText", "Obtained").At(kBottom, {0, 24}).Hide();

  // 36 high with 6 below it, the button fills exactly the 42 that the tile keeps free.
  purchase = kit::SecondaryButton(node, offer.name + "PurchaseButton", std::to_string(offer.price.amount))
                 .Strip(kBottom, 36, {.all = 5, .bottom = 6});
  kit::Art(*purchase, "Currency", CurrencyIcon(offer.price.currencyType), {24, 24}).At(kLeft, {18, 2});
  purchase->label->Fill({.left = 29, .right = 8, .bottom = 4});
}

// Node names and the portrait's path use the id in lower case, the title and the purchase use it
// as given: "Avrena" makes "avrenaPreviewButton" and "characters/avrena/portrait", but is bought
// as "Avrena".
void BuildCharacterOffer(Node& shelf, ShopHandler& shop, const std::string& id, Color colour, Ref<Button>& preview,
                         Ref<Button>& purchase) {
  const Currency price(CurrencyType::GoldenTrash, shop.tuning.goldenTrashRequiredForMC);
  BuildOffer(shelf, {ToLower(id), id, Sprite("characters/" + ToLower(id) + "/portrait"), colour, price}, preview,
             purchase);
  // `id` is captured by copy because the callers pass a literal, and the temporary string made
  // from it is gone when this function returns.
  purchase->Bind(shop, [&shop, id] { shop.BuyMainCharacter(id); });
  preview->Bind(shop, [preview, id, price] {
    PreviewOffer(*preview, fmt::format("Consume {} Korrit to get the five-star character {}!", price.amount, id), id);
  });
}

// The tiles share the row equally: 626 less two margins of 10 and five gaps of 6 leaves 576, or 96
// for each of the six.
void BuildOffers(Node& shelf, ShopHandler& shop) {
  const ShopTuning& tuning = shop.tuning;
  const auto korrit = [](int amount) { return Currency(CurrencyType::GoldenTrash, amount); };
  // The one offer priced in Lumion. The other five cost GoldenTrash, which the player reads as
  // Korrit.
  BuildOffer(shelf,
             {"gachaCostume",
              fmt::format("{} costumes", tuning.costumesAmount),
              "shop/costume_box",
              Color::Hex(0x8CC8FF),
              {CurrencyType::Lumion, tuning.LumionRequired}},
             shop.gachaCostumePreviewButton, shop.gachaCostumePurchaseButton);
  BuildOffer(shelf,
             {"exchangeTicket", fmt::format("{} pulls", tuning.pullsAmount), "shop/pass_bundle", Color::Hex(0xFFD27A),
              korrit(tuning.goldenTrashRequiredForTickets)},
             shop.exchangeTicketPreviewButton, shop.exchangeTicketPurchaseButton);
  BuildOffer(
      shelf,
      {"trashSkin", "Trash can", "packs/trash", Color::Hex(0x7FE3D6), korrit(tuning.goldenTrashRequiredForTrashSkin)},
      shop.trashSkinPreviewButton, shop.trashSkinPurchaseButton);
  BuildOffer(shelf,
             {"goldenTrashSkin", "Golden can", "packs/goldentrash", Color::Hex(0xBFA0FF),
              korrit(tuning.goldenTrashRequiredForGoldenTrashSkin)},
             shop.goldenTrashSkinPreviewButton, shop.goldenTrashSkinPurchaseButton);
  BuildCharacterOffer(shelf, shop, "Avrena", Color::Hex(0xFFB58A), shop.avrenaPreviewButton, shop.avrenaPurchaseButton);
  BuildCharacterOffer(shelf, shop, "Doriak", Color::Hex(0x9FA8FF), shop.doriakPreviewButton, shop.doriakPurchaseButton);
}

// Heights count down from the stall's top: the offers take 40 to 182, the two headings sit around
// 195, and the packs start below 204. Moving one means moving those under it.
void BuildShelves(Node& stall, ShopHandler& shop) {
  BuildOffers(
      kit::Row(stall, "Offers", {.spacing = 6, .stretch = true}).Strip(kTop, 142, {.all = kShelfMargin, .top = 40}),
      shop);

  kit::Body(stall, "PacksHeading", "Costume packs").SetColor(theme::kHeader).SetAlign(kLeft).At(kTopLeft, {16, -195});
  kit::Caption(stall, "PacksHint", "Bought with credits, and kept with your account")
      .SetAlign(kRight)
      .At(kTopRight, {-16, -196});
  ScrollView& packs = kit::ScrollRow(stall, "shopContentHolder", 6, {.all = kShelfMargin, .top = 4}).Fill({.top = 204});
  packs.content().Require<Stack>().options.stretch = true;
  // No pack tile is made here. The handler gets the empty holder and the template to fill it with.
  shop.shopContentHolder = packs.content();
  shop.packTile = PackTile(kPackTileWidth, shop.tuning.packLooks);
}

/// The shopkeeper, over the ways to the tailor and the converter.
void BuildCorner(Node& corner, ShopHandler& shop, TailorShopHandler& tailor, LumionConverter& converter) {
  Node& bubble = kit::Card(corner, "Greeting").Strip(kTop, 100, {.top = 10});
  kit::SpeechTail(bubble, theme::kCard, 18).At(kBottom, {-12, 1});
  shop.keeperWords = kit::Body(bubble, "keeperWords").SetFontSize(13).Fill({.all = 9});
  Node& keeper = kit::Art(corner, "Shopkeeper", "mascot/happy", {140, 140}).At(kBottom, {0, 184});
  // The keeper rests at 184, so this is a gentle bob of 6 units.
  tween::BackAndForth(tween::MoveY(keeper, 190, 1.4f));

  // The converter's button reaches from 2 to 46 above the bottom and this one from 54 to 100,
  // which leaves 8 between them.
  kit::IconTextButton(corner, "OpenTailorShop", "shirt", "Tailor", kit::Tone::Violet, {kCornerWidth, 46})
      .Dock(kBottom, {0, 54})
      .Bind(tailor, &TailorShopHandler::OpenShop);
  kit::TextButton(corner, "OpenLumionConverter", "<sprite name=moonpearl> Get Lumion", kit::Tone::Cream,
                  {kCornerWidth, 44})
      .Dock(kBottom, {0, 2})
      .Bind(converter, [&converter] { converter.SetShown(true); });
}

}  // namespace

// CreditManager::Instance must exist by now, since the credit chip is handed straight to it.
void BuildShopScreen(Node& parent, ShopHandler& shop, TailorShopHandler& tailor) {
  const StallScreen screen = BuildStallScreen(parent, "shopPanel", "Shop", "CloseShop");
  shop.shopPanel = screen.root;
  screen.back.Bind(shop, &ShopHandler::CloseShop);
  kit::IconButton(screen.wallets, "refreshShop", "refresh", kit::Tone::Night, 36).Bind(shop, &ShopHandler::refreshShop);

  const auto credits = kit::Chip(screen.wallets, "CreditText", "currency/credit");
  CreditManager::Instance->CreditPanel = credits.root;
  CreditManager::Instance->AddCreditText(credits.amount.SetColor(kBlack));
  shop.moonpearlCount = WalletChip(screen.wallets, "moonpearlCount", CurrencyType::Lumion, 120).amount.SetColor(kBlack);
  shop.goldenTrashCount =
      WalletChip(screen.wallets, "goldenTrashCount", CurrencyType::GoldenTrash, 80).amount.SetColor(kBlack);

  BuildShelves(BuildStall(screen.contents, kStallWidth), shop);
  // The converter hangs from the root rather than from the contents, so it is not tied to their
  // 772 by 380 room.
  BuildCorner(screen.contents.AddChild("Corner").Strip(kLeft, kCornerWidth), shop, tailor,
              BuildLumionConverter(screen.root));
}

}  // namespace veyra
