// The shop's prices, lists and lines, as assets/catalogue/shop.json gives them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace veyra {

class CatalogueValue;

/// How a pack's tile presents it.
struct PackLook {
  std::string name;
  Color colour;
};
using PackLooks = std::map<std::string, PackLook>;

struct KeeperLines {
  std::string greeting;
  std::string guestGreeting;
  std::string shortOfLumion;
  std::string shortOfGoldenTrash;
};

struct ShopTuning {
  int costumesAmount = 10;
  int LumionRequired = 10000;
  int pullsAmount = 100;
  int goldenTrashRequiredForTickets = 1;
  int goldenTrashRequiredForMC = 3;
  int goldenTrashRequiredForTrashSkin = 3;
  int goldenTrashRequiredForGoldenTrashSkin = 5;
  std::vector<std::string> expectionShopItem;  ///< Packs that the shop does not sell for credits.
  PackLooks packLooks;                         ///< By `packID`.
  KeeperLines keeper;
};

ShopTuning ReadShopTuning(const CatalogueValue& file);

}  // namespace veyra
