// One entry of the reward panel: an echo with its stars, or an amount of a currency. The merge shows its samples on
// these.
#pragma once

#include "expedition/drops/drop_rules.h"
#include "expedition/echoes/echo_banner.h"

namespace veyra {

class HushveilFieldRewardUI : public Component {
 public:
  Ref<EchoBanner> echoBanner;
  Ref<Image> RewardSprite;
  Ref<Image> RewardLine;
  std::array<Sprite, 4> RewardLineSprites;  ///< For two to five stars.
  Ref<Label> RewardAmount;                  ///< Its parent is the amount's box.
  Ref<Label> nameText;

  /// For a currency there is no echo, and `StarLevel` is the amount.
  void Setup(const RewardSO& rewardSO, const EchoSO* echoSO, int StarLevel);
  void SetupPosibleEcho(const EchoSO& echoSO, int StarLevel);
};

void BuildRewardRow(Node& row);

}  // namespace veyra
