// The shop: its fixed offers for Lumion and golden trash, and its list of the packs that are sold for credits.
#pragma once

#include <string>
#include <vector>

#include "commerce/shop/shop_tuning.h"
#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"
#include "shell/wallet/money_manager.h"

namespace veyra {

/// It stands on a node that is never hidden, since it also pays the reward of a redeemed code.
class ShopHandler : public Component {
 public:
  static inline Ref<ShopHandler> Instance;

  ShopTuning tuning;
  Ref<Node> shopPanel;
  Ref<Label> goldenTrashCount;
  Ref<Label> moonpearlCount;
  Ref<Label> keeperWords;  ///< The shopkeeper's greeting, or where to get what the player is short of.
  Ref<Node> shopContentHolder;
  Template packTile;
  Ref<Button> gachaCostumePreviewButton, gachaCostumePurchaseButton;
  Ref<Button> exchangeTicketPreviewButton, exchangeTicketPurchaseButton;
  Ref<Button> trashSkinPreviewButton, trashSkinPurchaseButton;
  Ref<Button> goldenTrashSkinPreviewButton, goldenTrashSkinPurchaseButton;
  // The screen binds these.
  Ref<Button> avrenaPreviewButton, avrenaPurchaseButton;
  Ref<Button> doriakPreviewButton, doriakPurchaseButton;

  void OpenShop();
  void CloseShop();
  void refreshShop();
  void RefreshCreditItems() { SpawnShopItems(); }
  /// Makes the fixed offers' buttons follow the inventory.
  void InitializeShopItems();

  void GachaCostume(int amount);
  void ExchangeGoldenTrashForTickets();
  void PurchaseTrashCanSkin(const std::string& costumePackID);
  /// An owned character may be bought again, as another copy.
  void BuyMainCharacter(const std::string& characterID);
  void PurchaseItem(const ClothingGroup& clothingGroup, int price);
  void ObtainedRedeemCodeReward();

  void NotEnoughMoonpearlNotification();
  void NotEnoughGoldenTrashNotification();

  void OnCreate() override { ClaimInstance(Instance); }
  void OnFirstFrame() override;

 private:
  void InitializeCostumeGachaButton();
  void InitializeExchangeForTicketsButton();
  void InitializeTrashSkinsButtons();
  void InitializeOneTimePurchaseItem(Button& previewButton, Button& purchaseButton, std::string description,
                                     std::string_view itemObtainedID, std::string fbAppEventID, Action OnPurchase);
  void BindOffer(Button& previewButton, Button& purchaseButton, std::string description, std::string fbAppEventID,
                 Action OnPurchase);
  void Say(std::string words);
  void SpawnShopItems();
  void DestroyShopProducts();
  /// Takes the price, or shakes the wallet that is short.
  bool Pay(Currency price);

  std::vector<Ref<Node>> shopProductsList;
};

/// Shows an offer's picture and description in the popup.
void PreviewOffer(const Button& previewButton, std::string description, std::string fbAppEventID);

}  // namespace veyra
