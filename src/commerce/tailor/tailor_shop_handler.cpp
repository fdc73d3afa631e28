/*
 * Runs the tailor's shop: it checks the sign-in, fetches the order records, joins them to the
 * designs in the game and shows a tile for each match. Open leads through RefreshOrdersInfo, which
 * fills `clothingGroupsInfo` and `shopItems`, to ChangeFilter, which sorts and spawns.
 * `orderRefreshed` records that a fetch succeeded, so later openings reuse its result.
 */
#include "commerce/tailor/tailor_shop_handler.h"

#include "commerce/credits/credit_manager.h"
#include "commerce/credits/credit_requests.h"
#include "commerce/shop/shop_order_costume.h"
#include "engine/log.h"
#include "platform/analytics.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/lists.h"

namespace veyra {

void TailorShopHandler::OnCreate() {
  // A design may be delivered by its purchase, or late.
  AssetsManager::OnClothePurchased.Subscribe(*this, &TailorShopHandler::SpawnOrders);
  // The next player to pass the gate may be a guest.
  SessionListener::Instance->OnSignedOut.Subscribe(*this, [this] { panel->Hide(); });
}

// The balance is read afresh each frame, so the labels need no notice when it changes.
void TailorShopHandler::OnFrame() { UpdateCreditUI(CreditManager::Instance->CurrentBalance); }

void TailorShopHandler::UpdateCreditUI(int balance) {
  creditAmountText->SetText(std::to_string(balance));
  creditAmountBannerText->SetText(creditAmountText->text());
}

Task<> TailorShopHandler::Open() {
  LogAppEvent("tailor_shop_clicked");
  if (!SignedIn()) {
    LogWarning("User is not signed in");
    UIPopup::Instance->OpenPopup(
        "This is a special shop where you can purchase unique costumes\n"
        " You must login and have internet connection to access this feature");
    co_return;
  }
  if (!orderRefreshed) {
    // Lives just for this block, so the overlay is gone before a popup or the panel appears.
    BusyOverlay busy;
    co_await RefreshOrdersInfo();
  }
  // RefreshOrdersInfo reports failure through this flag alone, hence the second look. The next
  // opening tries again.
  if (!orderRefreshed) {
    UIPopup::Instance->OpenPopup("The tailor's designs could not be loaded. Please try again.");
    co_return;
  }
  CreditManager::Instance->CheckBalance();
  CreditManager::Instance->DeliverMissedPacks();
  panel->Show();
  shop->Show();
  // Also spawns the tiles, so each opening starts from the best sellers, whatever filter was
  // chosen before.
  ChangeFilter(FilterOption::BestSeller);
  LogAppEvent("tailor_shop_open_successfully");
}

Task<> TailorShopHandler::RefreshOrdersInfo() {
  // Lowered before the wait, so the early return leaves it false. In that case the earlier records
  // and `shopItems` stay as they were.
  orderRefreshed = false;
  const auto orders = co_await tailorAPIHandler.GetAllCompletedOrders(kCreditTimeout);
  if (!orders) co_return;
  for (const ClothingGroup* pack : AssetsManager::Instance->orderClothingGroups) {
    const CostumeOrderPublicInfo* info = FindBy(*orders, &CostumeOrderPublicInfo::inGameID, pack->packID);
    // Copies the record, since `info` points into `orders`, which ends with this function. A
    // design without a record gets an empty entry and is not listed.
    clothingGroupsInfo[pack] = info ? std::optional(*info) : std::nullopt;
  }
  // AppendListedPacks only adds, so without this a second fetch would list the designs twice.
  shopItems.clear();
  AppendListedPacks();
  orderRefreshed = true;
}

void TailorShopHandler::AppendListedPacks() {
  for (const ClothingGroup* pack : AssetsManager::Instance->orderClothingGroups) {
    if (const auto& info = clothingGroupsInfo[pack]) shopItems.push_back({pack, *info});
  }
}

void TailorShopHandler::ChangeFilter(FilterOption filterOption) {
  currentFilterOption = filterOption;
  // The sort is stable and works on the list as the last filter left it, so designs with equal
  // sales keep the order they had under that filter.
  if (SortShopItems(shopItems, filterOption)) {
    const auto mark = [filterOption](Button& tab, FilterOption option) {
      tab.SetInteractable(option != filterOption);
      tab.node().greyed = false;  // The chosen tab is lit, not unavailable.
      kit::SetSelected(tab, option == filterOption);
    };
    mark(*filterButtonBestSeller, FilterOption::BestSeller);
    mark(*filterButtonLatest, FilterOption::Latest);
    mark(*filterButtonOldest, FilterOption::Oldest);
  }
  SpawnOrders();
}

// Destroys and respawns the tiles from `shopItems` in its present order, without fetching or
// sorting. It also runs after a purchase.
void TailorShopHandler::SpawnOrders() {
  for (Node* child : costumesHolder->children()) {
    if (child->tag != kFixedEntryTag) child->Destroy();
  }
  AddTiles();
}

void TailorShopHandler::SpawnOrderPacks() {
  AppendListedPacks();
  AddTiles();
}

void TailorShopHandler::AddTiles() {
  for (const auto& [pack, info] : shopItems) {
    // The action copies the pack's pointer and the price, so sorting `shopItems` later cannot
    // change what a tile sells.
    costumesHolder->Spawn(pack->packID, packTile)
        .Require<ShopOrderCostume>()
        .Setup(*pack, info, [this, pack = pack, price = info.price] { PurchaseItem(*pack, price); });
  }
}

void TailorShopHandler::PurchaseItem(const ClothingGroup& clothingGroup, int price) {
  // The price goes into the question alone; the purchase itself is identified by the `packID`.
  AskToBuyForCredits(fmt::format("Purchase this item for {0}<sprite name=veyo-coin2>?", price), clothingGroup.packID);
}

}  // namespace veyra
