/*
 * Turns the parsed shop catalogue into a ShopTuning value, which keeps no link to the file.
 */
#include "commerce/shop/shop_tuning.h"

#include "shell/catalogue/catalogue_value.h"

namespace veyra {

ShopTuning ReadShopTuning(const CatalogueValue& file) {
  PackLooks looks;
  // Keyed by `packID`, so if an id came up twice the later look would replace the earlier one.
  for (const auto& [packID, look] : file["packLooks"].Members()) {
    looks[packID] = {look["name"].Text(), look["colour"].Colour()};
  }
  const CatalogueValue keeper = file["keeper"];
  // Each field of the struct is given here, so the defaults in the header, such as 10000 for
  // `LumionRequired`, hold only for a ShopTuning made without this function.
  return {.costumesAmount = file["costumesAmount"].Int(1),
          .LumionRequired = file["LumionRequired"].Int(1),
          .pullsAmount = file["pullsAmount"].Int(1),
          .goldenTrashRequiredForTickets = file["goldenTrashRequiredForTickets"].Int(1),
          .goldenTrashRequiredForMC = file["goldenTrashRequiredForMC"].Int(1),
          .goldenTrashRequiredForTrashSkin = file["goldenTrashRequiredForTrashSkin"].Int(1),
          .goldenTrashRequiredForGoldenTrashSkin = file["goldenTrashRequiredForGoldenTrashSkin"].Int(1),
          .expectionShopItem = file["expectionShopItem"].Texts(),
          .packLooks = std::move(looks),
          .keeper = {keeper["greeting"].Text(), keeper["guestGreeting"].Text(), keeper["shortOfLumion"].Text(),
                     keeper["shortOfGoldenTrash"].Text()}};
}

}  // namespace veyra
