/*
 * Builds and fills the tile of a costume pack and carries its purchase through to the wallet.
 * PackTile makes the widgets, then Setup or SetupVeyra fills them through Show, which also stores
 * what a press on the purchase button will do. In the shop that action leads to
 * AskToBuyForCredits, whose yes starts BuyForCredits as a task of the wallet.
 */
#include "commerce/shop/shop_order_costume.h"

#include "commerce/credits/credit_manager.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "commerce/shop/stall.h"
#include "engine/log.h"
#include "platform/analytics.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

// The ID is taken by value because the coroutine goes on after its caller has returned, and a
// reference could dangle across the wait.
Task<> BuyForCredits(std::string itemID) {
  const std::optional<std::string> result = co_await CreditManager::Instance->BuyItem(itemID, 1);
  LogInfo("Purchase result: {}", result.value_or(""));
  // Whatever the outcome, as the log line.
  LogAppEvent("order_costume_purchased", 1, itemID, "Player purchased an item from the Tailor Shop");
}

}  // namespace

// The Christmas pack ignores the usual wording but keeps the price. With a price of 300, both
// wordings put 300 where {0} stands.
std::string CreditPackQuestion(const ClothingGroup& pack, fmt::format_string<int&> usual, int price) {
  if (pack.packID == kChristmasPackID) {
    return fmt::format("Purchase Christmas Pack (5 skins ) for {0}<sprite name=veyo-coin2> ?", price);
  }
  return fmt::format(usual, price);
}

void AskToBuyForCredits(std::string question, std::string itemID) {
  // The task belongs to the wallet, so the purchase goes on even if the shop rebuilds its tiles
  // meanwhile.
  UIPopup::Instance->OpenPopupWarning(std::move(question),
                                      [itemID] { CreditManager::Instance->StartTask(BuyForCredits(itemID)); });
}

void ShopOrderCostume::Setup(const ClothingGroup& pack, const CostumeOrderPublicInfo& publicInfo, Action purchase) {
  Show(pack, fmt::format("Purchase this custom skin for {0}<sprite name=orvel-coin>?", publicInfo.price),
       fmt::format("{}<sprite name=orvel-coin>", publicInfo.price), std::move(purchase));
}

void ShopOrderCostume::SetupVeyra(const ClothingGroup& pack, const TailorAPIHandler::CreditPackInfo& publicInfo,
                                  Action purchase) {
  Show(pack, CreditPackQuestion(pack, "Purchase this skin for {0}<sprite name=veyo-coin2> ?", publicInfo.price),
       fmt::format("{}<sprite name=veyo-coin>", publicInfo.price), std::move(purchase));
}

void ShopOrderCostume::Show(const ClothingGroup& pack, std::string question, std::string price, Action purchase) {
  previewButton = node().Require<Button>();
  // Bound before the check for ownership, so an owned pack can still be looked at.
  previewButton->Bind(*this, [question, picture = pack.icon] {
    ShopProductPreviewPanel::Instance->SetupDescription(question, picture);
  });
  icon->sprite = pack.icon;
  ownerText->SetText("");
  if (const auto look = looks.find(pack.packID); look != looks.end()) {
    previewButton->label->SetText(look->second.name);
    PaintProductTile(*previewButton, look->second.colour);
  }

  if (AssetsManager::Instance->AlreadyObtainedClothingGroup(pack)) {
    priceText->SetText("Obtained").SetColor(theme::kSuccess);
    purchaseButton->SetInteractable(false);
    purchaseButton->Hide();
    obtainedText->Show();
    // Leaves purchaseEvent empty, which makes Purchase do nothing for an owned pack.
    return;
  }
  priceText->SetText(std::move(price));
  clothingGroup = &pack;
  purchaseEvent = std::move(purchase);
}

void ShopOrderCostume::Purchase() {
  // Show sets the action and clothingGroup together, so this one check also guards the pointer
  // used below.
  if (!purchaseEvent) return;
  purchaseEvent();
  // Counts the press, not a sale: the player may still answer no.
  LogAppEvent("order_costume_purchase_clicked", 1, clothingGroup->packID,
              "Player pressed on the purchase button of an item in Tailor Shop");
}

Template PackTile(float width, PackLooks looks) {
  // The looks are captured by value, as the template is kept and run for each tile long after this
  // call. Every tile gets its own copy, which Show searches by packID.
  return [width, looks](Node& node) {
    constexpr float kFooter = 42;
    auto& tile = node.SetWidth(width).Add<ShopOrderCostume>();
    Button& frame = MakeProductTile(node, kFooter);
    // This name and the colour below remain for a pack that has no entry in the looks.
    frame.label->SetText("Costume pack");
    PaintProductTile(frame, theme::kSky);
    tile.looks = looks;
    tile.icon = frame.icon;
    tile.ownerText = kit::Caption(node, "ownerText").At(kTop, {0, -16});
    tile.priceText = kit::Body(node, "priceText").SetFontSize(16).SetAlign(kLeft).At(kBottomLeft, {12, 24});
    tile.purchaseButton = kit::PrimaryButton(node, "purchaseButton", "Buy", {62, 36})
                              .Dock(kBottomRight, {-6, 6})
                              .Bind(tile, &ShopOrderCostume::Purchase);
    tile.obtainedText = kit::Panel(node, "obtainedText", theme::kSuccess, Box::kPill)
                            .SetSize({28, 28})
                            .At(kBottomRight, {-24, 24})
                            .Hide()
                            .node();
    kit::Icon(*tile.obtainedText, "Check", "check", 18, kWhite);
  };
}

}  // namespace veyra
