/*
 * Turns a watched advert into goods. The doubling unit pays the score of the first source found in
 * Lumion, a unit with a catalogue offer pays its fixed advert amount, and other units pay nothing.
 */
#include "services/adverts/admob_manager_quorbit.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/adverts/advert_offer.h"

namespace veyra {

void AdmobManagerQuorbit::EarnAdReward(const AdMobUnit& unit) {
  if (unit.adUnitName == kDoubleScoreAdUnit) {
    const auto games = Engine::Current().FindAll<DoubledScoreSource>();
    if (!games.empty()) GrantAdvertGoods(AdvertOffer::Goods::Lumion, games.front()->ScoreToDouble());
  } else if (const auto offer = AdvertOffer::Of(unit.adUnitName)) {
    GrantAdvertGoods(offer->goods, offer->advertAmount);
  }
}

void AdmobManagerExample::EarnAdReward(const AdMobUnit& unit) {
  if (unit.adUnitName == "reward_test") LogInfo("EarnAdReward: reward_test");
}

}  // namespace veyra
