// The tailor's shop, which sells other players' designs for credits. The designs come with the game; their prices and
// sales come from the credit service, once.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "commerce/tailor/order_filter.h"
#include "engine/widgets/controls.h"

namespace veyra {

class TailorShopHandler : public Component {
 public:
  /// The tag of a fixed entry of the list, which no rebuild removes.
  static constexpr const char* kFixedEntryTag = "NonDestroyShopItem";

  Template packTile;
  Ref<Node> costumesHolder;
  Ref<Node> panel;
  Ref<Node> form;
  Ref<Node> shop;
  Ref<Button> filterButtonBestSeller;
  Ref<Button> filterButtonLatest;
  Ref<Button> filterButtonOldest;
  Ref<Label> creditAmountText;
  Ref<Label> creditAmountBannerText;
  TailorAPIHandler tailorAPIHandler;
  std::vector<ShopItem> shopItems;  ///< In the order they are shown.
  std::map<const ClothingGroup*, std::optional<CostumeOrderPublicInfo>> clothingGroupsInfo;
  bool orderRefreshed = false;
  FilterOption currentFilterOption = FilterOption::BestSeller;

  void OpenShop() { StartTask(Open()); }
  void ChangeFilter(FilterOption filterOption);
  /// Rebuilds the tiles.
  void SpawnOrders();
  /// Appends every listed design to `shopItems`, and adds a tile for each entry to those already there.
  void SpawnOrderPacks();
  void PurchaseItem(const ClothingGroup& clothingGroup, int price);
  /// Leaves `orderRefreshed` false when the query fails.
  Task<> RefreshOrdersInfo();
  void UpdateCreditUI(int balance);

  void OnCreate() override;
  void OnFrame() override;

 private:
  Task<> Open();
  void AppendListedPacks();
  void AddTiles();
};

}  // namespace veyra
