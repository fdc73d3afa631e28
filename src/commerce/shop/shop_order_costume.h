// The tile of a costume pack that is sold for credits, in the shop and at the tailor's, and the purchase behind it.
#pragma once

#include <fmt/core.h>

#include <string>

#include "commerce/shop/shop_tuning.h"
#include "commerce/tailor/tailor_api_handler.h"
#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"

namespace veyra {

inline constexpr std::string_view kChristmasPackID = "com.orvelnest.veyra.costume.xmaspack.items_94";

class ShopOrderCostume : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> ownerText;
  Ref<Label> priceText;
  Ref<Button> purchaseButton;
  Ref<Node> obtainedText;
  Ref<Button> previewButton;
  PackLooks looks;

  /// A tile is set up once: by the tailor, or with SetupVeyra by the shop.
  void Setup(const ClothingGroup& pack, const CostumeOrderPublicInfo& publicInfo, Action purchase);
  void SetupVeyra(const ClothingGroup& pack, const TailorAPIHandler::CreditPackInfo& publicInfo, Action purchase);
  void Purchase();

 private:
  void Show(const ClothingGroup& pack, std::string question, std::string price, Action purchase);

  const ClothingGroup* clothingGroup = nullptr;  ///< Only of a pack that is not owned.
  Action purchaseEvent;
};

Template PackTile(float width, PackLooks looks);

/// The question before a pack is bought: the usual one, with the price, unless it is the Christmas pack.
std::string CreditPackQuestion(const ClothingGroup& pack, fmt::format_string<int&> usual, int price);
/// Asks, and on a yes has the wallet buy one of the service's item.
void AskToBuyForCredits(std::string question, std::string itemID);

}  // namespace veyra
