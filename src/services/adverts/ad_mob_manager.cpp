/*
 * Loads, shows and reloads the rewarded and interstitial adverts. After the assets have loaded,
 * StartAdverts asks for initialisation, gathers consent and asks again; once the network reports
 * success, LoadEveryUnit requests an ad for each unit. LoadInto does the loading for both formats
 * and hooks the reload to the ad's closing. A unit's name decides its format, by the word "reward"
 * or "inter" in it.
 */
#include "services/adverts/ad_mob_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/strings.h"
#include "services/adverts/consent_form_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

constexpr std::string_view kRewarded = "reward";
constexpr std::string_view kInterstitial = "inter";
constexpr float kLoadingCoverSeconds = 1;

// The member pointer names the field that holds the ad, so one template serves both kinds of unit.
// A unit counts when its name matches, an ad is loaded and that ad says it can be shown.
template <class Unit>
bool AnyCanShow(const std::vector<Unit>& units, std::shared_ptr<FullScreenAd> Unit::*ad, const std::string& name) {
  return std::ranges::any_of(
      units, [&](const Unit& unit) { return unit.adUnitName == name && unit.*ad && (unit.*ad)->CanShowAd(); });
}

// Compares each name with its next neighbour only, so the list must already be sorted by
// SortAdList for equal names to be found. It logs the first fault and stops there.
template <class Unit>
bool ValidNames(const std::vector<Unit>& units, std::string_view word, const char* faultWithoutWord) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::string& name = units[i].adUnitName;
    const bool duplicated = i + 1 < units.size() && name == units[i + 1].adUnitName;
    if (Contains(name, word) && !duplicated) continue;
    LogError("AdMobManager: Ad unit name: {}{}", name, Contains(name, word) ? " is duplicated" : faultWithoutWord);
    return false;
  }
  return true;
}

}  // namespace

void AdMobManager::OnCreate() {
  // The first manager stays across scenes; one created later with another scene removes itself.
  if (instance) return Remove();
  instance = this;
  node().KeepAcrossScenes();
  consentFormManager = node().Get<ConsentFormManager>();
}

void AdMobManager::OnFirstFrame() { StartRoutine(StartAdverts()); }

Routine AdMobManager::StartAdverts() {
  co_await AssetsManager::Loaded();
  // Consent that already stands lets the adverts start without waiting for the form. The callback
  // below tries again with the player's answer, and also after an error.
  InitializeIfAllowed();
  consentFormManager->GatherConsent([self = Ref(this)](const std::optional<std::string>& error) {
    if (error) LogError("Failed to gather consent: {}", *error);
    if (self) self->InitializeIfAllowed();
  });
  SortAdList();
  if (!ValidAdUnitName()) LogError("AdMobManager: Ad unit name is not valid");
}

void AdMobManager::SortAdList() {
  // The exact name is the second key so that equal names end up side by side. By the lower-case
  // key alone, "Reward", "reward", "Reward" would keep that order, and ValidNames would miss the
  // duplicate.
  const auto sortKey = [](const AdMobUnit& unit) { return std::pair(ToLower(unit.adUnitName), unit.adUnitName); };
  std::ranges::stable_sort(rewardedAdUnits, {}, sortKey);
  std::ranges::stable_sort(interstitialAdUnits, {}, sortKey);
}

bool AdMobManager::ValidAdUnitName() const {
  return ValidNames(rewardedAdUnits, kRewarded, " should contain \"reward\" prefix") &&
         ValidNames(interstitialAdUnits, kInterstitial, " should contain \"inter\"");
}

void AdMobManager::InitializeIfAllowed() {
  if (consentFormManager->CanRequestAds()) InitializeGoogleMobileAds();
}

void AdMobManager::InitializeGoogleMobileAds() {
  if (isInitialized) return;
  LogInfo("Initializing google mobile ads");
  network->Initialize([self = Ref(this)](const AdNetwork::InitializationStatus& status) {
    if (self) self->HandleInitCompleteAction(status);
  });
}

void AdMobManager::HandleInitCompleteAction(const AdNetwork::InitializationStatus& status) {
  if (!status) {
    LogError("Admob initialization failed");
    // Left cleared, so a later InitializeIfAllowed, such as the one after the privacy options, can
    // try again.
    isInitialized.reset();
    return;
  }
  // An adapter that is not ready is logged and does not stop the rest.
  for (const auto& [name, ready] : *status) LogInfo("Adapter: {}{}", name, ready ? " is initialized." : " not ready.");
  LogInfo("Successfully initilize Admob");
  StartTask(LoadEveryUnit());
  isInitialized = true;
}

Routine AdMobManager::LoadEveryUnit() {
  // StartAdverts sorts the lists after its first request to initialise. Waiting a frame keeps the
  // first loads behind that sort, since they hold references to the units and sorting would move
  // other units under them.
  co_await NextFrame();
  ReloadRewardedAds();
  for (auto& unit : interstitialAdUnits) CreateAndLoadInterstitialAd(unit);
}

// The word in the name picks the list to search. A name with both words is looked up among the
// rewarded units alone, and one with neither is never available.
bool AdMobManager::AdAvailable(const std::string& adUnitName) const {
  if (Contains(adUnitName, kRewarded)) return AnyCanShow(rewardedAdUnits, &RewardedAdUnit::rewardedAd, adUnitName);
  return Contains(adUnitName, kInterstitial) &&
         AnyCanShow(interstitialAdUnits, &InterstitialAdUnit::interstitialAd, adUnitName);
}

// A name that matches no unit is ignored.
void AdMobManager::ReloadRewardedAd(const std::string& adUnitName) {
  if (auto* unit = FindBy(rewardedAdUnits, &AdMobUnit::adUnitName, adUnitName)) CreateAndLoadRewardedAd(*unit);
}

void AdMobManager::ReloadRewardedAds() {
  for (auto& unit : rewardedAdUnits) CreateAndLoadRewardedAd(unit);
}

void AdMobManager::CreateAndLoadRewardedAd(RewardedAdUnit& unit) {
  LogInfo("Creating and loading rewarded ads");
  LoadInto(unit, unit.rewardedAd, AdNetwork::Format::Rewarded, [this, &unit] { CreateAndLoadRewardedAd(unit); });
}

void AdMobManager::CreateAndLoadInterstitialAd(InterstitialAdUnit& unit) {
  LoadInto(unit, unit.interstitialAd, AdNetwork::Format::Interstitial,
           [this, &unit] { CreateAndLoadInterstitialAd(unit); });
}

// Empties the slot before asking for a new ad, so the unit has nothing to offer until the load
// succeeds. The callbacks keep references to the unit and its slot, so the unit lists must not
// grow or be reordered once loading has begun.
void AdMobManager::LoadInto(AdMobUnit& unit, std::shared_ptr<FullScreenAd>& slot, AdNetwork::Format format,
                            Action reload) {
  slot.reset();
  unit.adLoaded = false;
  const bool rewarded = format == AdNetwork::Format::Rewarded;
  auto onLoaded = [=, this, self = Ref(this), &unit, &slot](std::shared_ptr<FullScreenAd> ad,
                                                            const std::string& error) {
    if (!self) return;
    // After a failure the slot stays empty, and no retry is made until a reload is asked for.
    if (!ad && rewarded) return LogError("Rewarded ad failed to load an ad with error : {}", error);
    if (!ad) return LogError("interstitial ad failed to load an ad with error : {}", error);
    slot = std::move(ad);
    unit.adLoaded = true;
    if (rewarded) slot->onOpened.Subscribe(*this, [this] { OnAdOpeningEvent.Invoke(); });
    // Closing an ad starts the load of the next one, so a unit refills itself after every showing.
    slot->onClosed.Subscribe(*this, [this, reload] {
      reload();
      OnAdClosedEvent.Invoke();
    });
  };
  network->Load(format, unit.androidAdUnitId, std::move(onLoaded));
}

void AdMobManager::ShowAds(const std::string& adUnitName) {
  if (Contains(adUnitName, kRewarded)) {
    // When no unit has the name, control falls through to the error at the end, as it does for a
    // name with neither word.
    if (auto* unit = FindBy(rewardedAdUnits, &AdMobUnit::adUnitName, adUnitName)) return ShowRewardedAd(*unit);
  } else if (Contains(adUnitName, kInterstitial)) {
    if (auto* unit = FindBy(interstitialAdUnits, &AdMobUnit::adUnitName, adUnitName)) return ShowInterstitialAd(*unit);
  }
  LogError("AdMobManager: Can't find ad unit name: {}", adUnitName);
}

void AdMobManager::ShowRewardedAd(RewardedAdUnit& unit) {
  if (!unit.rewardedAd) {
    // The player gets a short loading cover instead of an ad. The check for one already shown
    // keeps repeated taps from starting a second timer, which would lift the cover at odds with
    // the first.
    if (AdLoadingOverlay && !AdLoadingOverlay->shown()) StartRoutine(ShowAdLoadingOverlay());
    return LogError("Rewarded ad is not ready yet.");
  }
  // The network may answer after the manager has gone, so the reference is checked before the
  // unit, which the manager owns, is touched.
  unit.rewardedAd->Show([self = Ref(this), &unit] {
    if (!self) return;
    self->EarnAdReward(unit);
    self->OnUserEarnedRewardEvent.Invoke();
  });
}

void AdMobManager::ShowInterstitialAd(InterstitialAdUnit& unit) {
  if (!unit.interstitialAd || !unit.interstitialAd->CanShowAd()) return LogError("Interstitial ad is not ready yet.");
  // Interstitials are shown with an empty reward callback, so the closing of the ad takes its
  // place here.
  unit.interstitialAd->onClosed.Subscribe(*this, [this, &unit] { EarnAdReward(unit); });
  unit.interstitialAd->Show({});
}

void AdMobManager::EarnAdReward(const AdMobUnit&) {
  LogError("AdMobManager: EarnAdReward should be implemented by the developer");
}

void AdMobManager::OpenPrivacyOptions() {
  consentFormManager->ShowPrivacyOption([self = Ref(this)](const std::optional<std::string>& error) {
    if (error) LogError("Failed to show privacy form: {}", *error);
    // A player who has just changed their mind need not restart the game.
    if (self) self->InitializeIfAllowed();
  });
}

void AdMobManager::ShowAdsLoadingOverlayTesting() { StartRoutine(ShowAdLoadingOverlay()); }

Routine AdMobManager::ShowAdLoadingOverlay() {
  AdLoadingOverlay->Show();
  // Real time, or the cover would never lift from a finished fruit-merge game, whose own time stands still.
  co_await RealSeconds(kLoadingCoverSeconds);
  AdLoadingOverlay->Hide();
}

}  // namespace veyra
