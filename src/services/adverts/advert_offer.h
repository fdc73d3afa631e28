// What an advert unit's free claim and its advert give, as catalogue/adverts.json has it.
#pragma once

#include <optional>
#include <string>

#include "engine/sprite.h"

namespace veyra {

struct AdvertOffer {
  enum class Goods { Lumion, Catchers };

  /// None for a unit that has no fixed reward.
  static std::optional<AdvertOffer> Of(const std::string& adUnitName);

  Goods goods;
  Sprite art;
  int freeAmount;
  int advertAmount;
  int reminderId;
  std::string reminderTitle;
  std::string reminderText;
};

/// Saves at once: the claim's time is stored and the advert is spent, so a kill must not lose the goods.
void GrantAdvertGoods(AdvertOffer::Goods goods, int amount);

}  // namespace veyra
