/*
 * Takes payment for a roll, draws the tier at once and then plays a light show that ends on it.
 * The drawn tier waits in owedTier_, which also marks a roll as running and so blocks a second
 * one. RunLight hands it over through FinishRoll when the show ends, and hiding or quitting takes
 * the same path early.
 */
#include "minigames/slot_machine/slot_machine_handler.h"

#include "engine/log.h"
#include "minigames/slot_machine/prizes.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kLastLightSeconds = 1;
constexpr float kReactionSeconds = 2.5f;
constexpr float kGreetingSeconds = 2;

struct Reaction {
  TesskaDialogue line;
  EmotionType emotion;
};
/// By tier. The host is on the house's side.
constexpr Reaction kReactions[] = {{TesskaDialogue::Sad, EmotionType::Sad},
                                   {TesskaDialogue::Surprised, EmotionType::Surprised},
                                   {TesskaDialogue::Happy, EmotionType::Happy}};

}  // namespace

void SlotMachineHandler::OnFrame() {
  const int lumion = MoneyManager::Instance->lumion.amount;
  currentMoonPearlText->SetText(std::to_string(lumion));
  cannotPayHint->SetShown(!isRolling() && lumion < moonPearlRequired);
  rollButton->SetInteractable(!isRolling() && lumion >= moonPearlRequired);
}

void SlotMachineHandler::Roll() {
  if (isRolling()) return;
  if (!MoneyManager::Instance->Consume({CurrencyType::Moonpearl, moonPearlRequired})) {
    return LogInfo("Not enough moonpearl for slot machine");
  }
  tesska->Talk(TesskaDialogue::PlayerRoll);
  tesska->ShowEmotion(EmotionType::Normal);
  owedTier_ = DrawTier(slotMachineRewards, Rng().Value());
  if (!owedTier_) return;
  LogInfo("Obtained reward of tier: {}", *owedTier_);
  StartRoutine(RunLight(*owedTier_));
}

Routine SlotMachineHandler::RunLight(int tier) {
  Sequence(node()).Scale(0.9f, 0.1f).Scale(1.1f, 0.2f).Scale(1.0f, 0.1f);
  float stepSeconds = initialSpeed;
  for (int step = 0;; ++step) {
    const int index = step % static_cast<int>(rewardTierCovers.size());
    LightUpTier(index);
    // Both conditions are needed: enough steps, and the light on the drawn tier. With 30 steps and
    // tier 2, step 30 is on index 0 and step 31 on index 1, so it stops there after about 7.1
    // seconds of waiting at the default speeds. A tier without a cover would keep the loop running
    // for ever.
    if (step >= lightUpCount && index == tier - 1) break;
    co_await Seconds(stepSeconds);
    stepSeconds *= slowdownFactor;
  }
  co_await Seconds(kLastLightSeconds);

  pufflo->HandsUpYay();
  tesska->Talk(kReactions[tier - 1].line);
  tesska->ShowEmotion(kReactions[tier - 1].emotion);
  co_await Seconds(kReactionSeconds);
  FinishRoll();
}

void SlotMachineHandler::FinishRoll() {
  // Emptied before the prize is given, so a later call for the same roll finds nothing and cannot
  // pay twice.
  const auto tier = std::exchange(owedTier_, std::nullopt);
  if (!tier) return;
  if (tesska) tesska->ShowEmotion(EmotionType::Normal);
  GetRewardForTier(*tier);
}

void SlotMachineHandler::OnQuit() {
  // Without a running roll there is no late prize, and so no need for the extra save below.
  if (!isRolling()) return;
  FinishRoll();
  // The save system has had its turn already.
  DataPersistenceManager::instance->SaveToLocal();
}

Routine SlotMachineHandler::Greet() {
  co_await Seconds(kGreetingSeconds);
  tesska->Talk(TesskaDialogue::Normal);
}

Routine SlotMachineHandler::Chatter() {
  LogInfo("Start");
  while (true) {
    LogInfo("Talk random");
    co_await Seconds(Rng().Float(6, 10));
    tesska->Talk(TesskaDialogue::Normal);
    tesska->ShowEmotion(EmotionType::Normal);
  }
}

}  // namespace veyra
