// The tailor's list of designs, and the three orders it can be put in.
#pragma once

#include <vector>

#include "commerce/tailor/tailor_api_handler.h"
#include "shell/catalogue/records.h"

namespace veyra {

enum class FilterOption { BestSeller, Latest, Oldest };

/// A design that the service lists.
struct ShopItem {
  const ClothingGroup* clothingGroup = nullptr;
  CostumeOrderPublicInfo publicInfo;
};

/// Ties keep their order, and a date that cannot be read goes last. Latest compares the dates as they are written,
/// Oldest the moments they stand for. False, with nothing moved, for a value outside the enumeration.
bool SortShopItems(std::vector<ShopItem>& items, FilterOption filter);

}  // namespace veyra
