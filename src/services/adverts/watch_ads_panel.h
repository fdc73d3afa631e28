// Offers one advert unit's free claim every twelve hours, and in between its rewarded advert.
#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "services/adverts/advert_offer.h"

namespace veyra {

/// "03h 07m 09s", without the leading fields that are zero.
std::string FormatCountdown(int seconds);

class WatchAdsPanel : public Component {
 public:
  static constexpr float FREE_ROLLs_COOLDOWN_HOURS = 12;

  Ref<Label> cooldownText;
  Ref<Label> buttonText;
  Ref<Button> confirmButton;
  /// What the button would give now or, when it has nothing to give, the next free claim.
  Ref<Label> rewardText;
  Ref<Label> termsText;
  std::string adUnitName;
  std::optional<AdvertOffer> offer;

  /// Also writes the labels.
  bool CanGetFreeRoll();
  void ConfirmButtonClicked();
  void ResetFreeRollsCooldown();

  void OnShow() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::string PreferenceKey() const { return "LastFreeRollTime" + adUnitName; }
  void ClaimFreeReward();
};

}  // namespace veyra
