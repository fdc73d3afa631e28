// Gathers consent, starts the advertising network once, keeps one loaded advert for each unit and shows it by name.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "platform/ad_network.h"

namespace veyra {

class ConsentFormManager;

struct AdMobUnit {
  /// A rewarded unit's name contains "reward", an interstitial unit's "inter".
  std::string adUnitName;
  std::string androidAdUnitId;
  std::string iosAdUnitId;
  bool adLoaded = false;
};

struct RewardedAdUnit : AdMobUnit {
  std::shared_ptr<FullScreenAd> rewardedAd;
};

struct InterstitialAdUnit : AdMobUnit {
  std::shared_ptr<FullScreenAd> interstitialAd;
};

class AdMobManager : public Component {
 public:
  static inline Ref<AdMobManager> instance;

  /// Loads in flight point into the two lists, so they must not change once the manager has started.
  std::vector<RewardedAdUnit> rewardedAdUnits;
  std::vector<InterstitialAdUnit> interstitialAdUnits;
  /// Optional; shown for a moment when an advert is asked for before one has loaded.
  Ref<Node> AdLoadingOverlay;
  Ref<AdNetwork> network;
  Ref<ConsentFormManager> consentFormManager;
  /// Empty until the network has started, and again after it has failed to.
  std::optional<bool> isInitialized;

  Event<> OnAdOpeningEvent;
  Event<> OnUserEarnedRewardEvent;
  Event<> OnAdClosedEvent;
  /// For a subclass to raise; this class only logs how a load or a showing went.
  Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdFailedToShowEvent;

  bool AdAvailable(const std::string& adUnitName) const;
  void ShowAds(const std::string& adUnitName);
  void ReloadRewardedAd(const std::string& adUnitName);
  void ReloadRewardedAds();
  void OpenPrivacyOptions();
  void ShowAdsLoadingOverlayTesting();
  /// Called once for each advert that was watched to its end.
  virtual void EarnAdReward(const AdMobUnit& unit);

  void InitializeGoogleMobileAds();
  /// Logs the first unit whose name is of the wrong kind or taken twice. The lists must be sorted.
  bool ValidAdUnitName() const;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine StartAdverts();
  void SortAdList();
  void InitializeIfAllowed();
  void HandleInitCompleteAction(const AdNetwork::InitializationStatus& status);
  Routine LoadEveryUnit();
  void CreateAndLoadRewardedAd(RewardedAdUnit& unit);
  void CreateAndLoadInterstitialAd(InterstitialAdUnit& unit);
  void LoadInto(AdMobUnit& unit, std::shared_ptr<FullScreenAd>& slot, AdNetwork::Format format, Action reload);
  void ShowRewardedAd(RewardedAdUnit& unit);
  void ShowInterstitialAd(InterstitialAdUnit& unit);
  Routine ShowAdLoadingOverlay();
};

}  // namespace veyra
