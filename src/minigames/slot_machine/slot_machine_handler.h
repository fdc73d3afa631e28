// The slot machine: a roll draws its prize first, and then a light runs over the tiers until it stops on that one.
#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/controls.h"
#include "minigames/slot_machine/pufflo_slot_machine.h"
#include "minigames/slot_machine/tesska_slot_machine.h"
#include "minigames/slot_machine/tier_table.h"

namespace veyra {

class SlotMachineHandler : public Component {
 public:
  std::vector<SlotMachineReward> slotMachineRewards;
  std::vector<Ref<Graphic>> rewardTierCovers;  ///< The first is tier 1's.
  int moonPearlRequired = 0;
  Ref<Label> currentMoonPearlText;
  Ref<Node> cannotPayHint;
  Ref<PuffloSlotMachine> pufflo;
  Ref<TesskaSlotMachine> tesska;
  Ref<Button> rollButton;
  int lightUpCount = 30;         ///< Steps before the light may stop.
  float initialSpeed = 0.1f;     ///< Seconds of the first step.
  float slowdownFactor = 1.05f;  ///< Each step lasts so many times the one before.

  bool isRolling() const { return owedTier_.has_value(); }
  void Roll();

  void OnShow() override { StartRoutine(Greet()); }
  void OnFirstFrame() override { StartRoutine(Chatter()); }
  void OnFrame() override;
  /// Leaving the panel or the game in mid-roll gives the paid prize at once.
  void OnHide() override { FinishRoll(); }
  void OnQuit() override;

 private:
  Routine RunLight(int tier);
  void LightUpTier(int index) { LightUpCover(rewardTierCovers, index, *pufflo); }
  void FinishRoll();
  Routine Greet();
  Routine Chatter();

  std::optional<int> owedTier_;
};

}  // namespace veyra
