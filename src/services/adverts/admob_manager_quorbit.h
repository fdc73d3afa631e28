// The game's advert manager, which turns a watched advert into its reward.
#pragma once

#include "services/adverts/ad_mob_manager.h"

namespace veyra {

inline constexpr const char* kLumionAdUnit = "reward_watch_for_lumion";
inline constexpr const char* kCatcherAdUnit = "reward_watch_for_catcher";
inline constexpr const char* kDoubleScoreAdUnit = "reward_watch_for_double_moonpearls";

/// Implemented by the component of a scene whose score the doubling advert pays once more.
class DoubledScoreSource {
 public:
  virtual int ScoreToDouble() const = 0;

 protected:
  ~DoubledScoreSource() = default;
};

class AdmobManagerQuorbit : public AdMobManager {
 public:
  void EarnAdReward(const AdMobUnit& unit) override;
};

/// The smallest manager there can be, for trying out a network's test unit.
class AdmobManagerExample : public AdMobManager {
 public:
  void EarnAdReward(const AdMobUnit& unit) override;
};

}  // namespace veyra
