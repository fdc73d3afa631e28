/*
 * Looks up a unit's offer in the catalogue by name and pays goods out. GrantAdvertGoods plays the
 * purchase sound, adds the amount to the matching balance and then saves.
 */
#include "services/adverts/advert_offer.h"

#include "shell/audio/audio_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/wallet/money_manager.h"

namespace veyra {

std::optional<AdvertOffer> AdvertOffer::Of(const std::string& adUnitName) {
  const CatalogueValue offers = CatalogueValue::Open("adverts.json")["offers"];
  if (!offers.Has(adUnitName)) return std::nullopt;
  const CatalogueValue offer = offers[adUnitName];
  const CatalogueValue reminder = offer["reminder"];
  return AdvertOffer{.goods = offer["goods"].Enum<Goods>(),
                     .art = offer["art"].Art(),
                     .freeAmount = offer["freeAmount"].Int(1),
                     .advertAmount = offer["advertAmount"].Int(1),
                     .reminderId = reminder["id"].Int(),
                     .reminderTitle = reminder["title"].Text(),
                     .reminderText = reminder["text"].Text()};
}

// Goods other than Catchers are paid as Lumion, so a new kind needs a branch of its own here.
void GrantAdvertGoods(AdvertOffer::Goods goods, int amount) {
  PlaySound(&SoundEvents::purchaseComplete);
  if (goods == AdvertOffer::Goods::Catchers) {
    LiveGameData().AddCatchItem(amount);
  } else {
    MoneyManager::Instance->lumion.Add(amount);
  }
  // The save follows the addition because one made before it would store the old balance.
  DataPersistenceManager::instance->SaveToLocal();
}

}  // namespace veyra
