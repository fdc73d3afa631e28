/*
 * Runs a panel with two ways to a reward: a free claim, and the unit's advert while that claim
 * cools down. CanGetFreeRoll compares the stored claim time with the present and writes the
 * labels; OnFrame calls it every frame and then adjusts the button to whether an advert is loaded.
 * A press checks both again before acting. Free goods are granted here, while an advert's reward
 * comes through the manager.
 */
#include "services/adverts/watch_ads_panel.h"

#include <cmath>

#include "engine/log.h"
#include "platform/platform.h"
#include "services/adverts/ad_mob_manager.h"
#include "services/adverts/consent_form_manager.h"
#include "services/notifications/notification_manager.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kCooldownSeconds = static_cast<int>(WatchAdsPanel::FREE_ROLLs_COOLDOWN_HOURS * kHour);
// The reminder is due 43,200 + 600 = 43,800 seconds after a claim, ten minutes after the next one
// opens.
constexpr std::chrono::seconds kReminderDelay(kCooldownSeconds + 10 * kMinute);
constexpr float kOfferFontSize = 13;
constexpr float kRefusalFontSize = 10;

}  // namespace

std::string FormatCountdown(int seconds) {
  // 11,229 seconds give 3 hours, 7 minutes and 9 seconds. Minutes are dropped only when the hours
  // are zero too, so 3,605 seconds read "01h 00m 05s".
  const int h = seconds / kHour, m = seconds % kHour / kMinute, s = seconds % kMinute;
  if (h != 0) return fmt::format("{:02}h {:02}m {:02}s", h, m, s);
  return m != 0 ? fmt::format("{:02}m {:02}s", m, s) : fmt::format("{:02}s", s);
}

void WatchAdsPanel::OnFirstFrame() {
  confirmButton->Bind(*this, &WatchAdsPanel::ConfirmButtonClicked);
  // The event carries no unit name, so a reward from another unit's advert closes this panel too.
  AdMobManager::instance->OnUserEarnedRewardEvent.Subscribe(*this, [this] { SetShown(false); });
}

void WatchAdsPanel::OnShow() {
  // The load may finish while the panel is open; OnFrame keeps asking and changes the button once
  // the advert is there.
  if (!AdMobManager::instance->AdAvailable(adUnitName)) AdMobManager::instance->ReloadRewardedAd(adUnitName);
  LogAppEvent("ads_panel_open", 1, adUnitName, "Player opened the ads panel");
  if (Prefs().GetString(PreferenceKey()).empty()) LogInfo("notification time is empty {}", adUnitName);
  OnFrame();
}

void WatchAdsPanel::OnFrame() {
  const bool isFree = CanGetFreeRoll();
  const bool onOffer = isFree || AdMobManager::instance->AdAvailable(adUnitName);
  buttonText->SetFontSize(onOffer ? kOfferFontSize : kRefusalFontSize);
  // Must come after CanGetFreeRoll, which has just written "Watch video" to the same label.
  if (!onOffer) buttonText->SetText("Try again later");
  confirmButton->node().greyed = !onOffer;
  const bool allowed = AdMobManager::instance->consentFormManager->CanRequestAds();
  termsText->SetText(fmt::format("A gift washes ashore every 12 hours. {}",
                                 allowed ? "Until the next, a short advert brings even more."
                                         : "For more in between, allow adverts under Account."));
  if (!offer) return;
  const int amount = onOffer && !isFree ? offer->advertAmount : offer->freeAmount;
  rewardText->SetText(fmt::format("+{} {}", amount, GetNameOfEnum(offer->goods)));
}

bool WatchAdsPanel::CanGetFreeRoll() {
  // A time that cannot be read counts as none, or the claim would stay shut for ever.
  const auto lastDailyFreeRollTime = ParseIso(Prefs().GetString(PreferenceKey()));
  // Two hours after a claim, 43,200 - 7,200 = 36,000 seconds remain, shown as "10h 00m 00s". With
  // no stored time the result is 0 and the claim is open.
  const double timeRemaining =
      lastDailyFreeRollTime ? kCooldownSeconds - SecondsBetween(*lastDailyFreeRollTime, Now()) : 0;
  if (timeRemaining <= 0) {
    cooldownText->SetText("");
    buttonText->SetText("Free rolls");
    return true;
  }
  cooldownText->SetText("Free rolls in: \n" + FormatCountdown(static_cast<int>(std::fmod(timeRemaining, kDay))));
  buttonText->SetText("Watch video");
  return false;
}

void WatchAdsPanel::ConfirmButtonClicked() {
  if (CanGetFreeRoll()) {
    ClaimFreeReward();
  } else if (AdMobManager::instance->AdAvailable(adUnitName)) {
    AdMobManager::instance->ShowAds(adUnitName);
    LogAppEvent("watch_ads_for_free_rolls", 1, "Watched ads for free rolls", "Player watched an ads to get free rolls");
  } else {
    // With nothing to give, the panel stays open.
    return;
  }
  SetShown(false);
}

void WatchAdsPanel::ClaimFreeReward() {
  if (offer) {
    NotificationManager::instance->ScheduleNotification(offer->reminderTitle, offer->reminderText,
                                                        Now() + kReminderDelay, NotificationPriority::LowPrior,
                                                        offer->reminderId);
    GrantAdvertGoods(offer->goods, offer->freeAmount);
  }
  ResetFreeRollsCooldown();
  LogAppEvent("get_free_rolls", 1, "Daily free rolls obtained", "Player obtained the daily free rolls");
}

void WatchAdsPanel::ResetFreeRollsCooldown() { Prefs().SetString(PreferenceKey(), FormatIso(Now())); }

}  // namespace veyra
