// The table of every sound that the game refers to. Each entry names an event of catalogue/sounds.json.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/component.h"

namespace veyra {

// Apart from CombatHit, each member's value repeats the member's name. The strings are what the
// audio looks up, so unusual spellings such as "chheringSfx" and "Embarrasseded" must change in
// the catalogue and here together.
class SoundEvents : public Component {
 public:
  // Set in OnCreate. PlaySound does nothing while it is empty; the manager's own PlayUIPressed
  // relies on it.
  static inline Ref<SoundEvents> Instance;

  // Music.
  EventReference backgroundTheme = "backgroundTheme";
  // The manager has one track for each of the five themes, but its Initialize methods take the
  // reference from the caller, so nothing here ties a theme to its track.
  EventReference gachaTheme = "gachaTheme";
  EventReference shopTheme = "shopTheme";
  EventReference slotMachineTheme = "slotMachineTheme";
  EventReference suikaTheme = "suikaTheme";

  // Rewards.
  EventReference gachaRewardAppear = "gachaRewardAppear";
  EventReference screenShotTaken = "screenShotTaken";
  EventReference purchaseComplete = "purchaseComplete";
  EventReference GachaRoll = "GachaRoll";

  // Minigames.
  EventReference slotMachine_1 = "slotMachine_1";
  EventReference slotMachine_2 = "slotMachine_2";
  EventReference slotMachine_3 = "slotMachine_3";
  EventReference tesskaLaugh = "tesskaLaugh";
  EventReference tesskaSad = "tesskaSad";
  EventReference tesskaSurprised = "tesskaSurprised";
  EventReference fruitPop = "fruitPop";
  EventReference fruitDrop = "fruitDrop";

  // The shown character's reactions.
  EventReference surprisedEmotion = "surprisedEmotion";
  EventReference sadEmotion = "sadEmotion";
  EventReference sickEmotion = "sickEmotion";
  EventReference loveEmotion = "loveEmotion";
  EventReference happyEmotion = "happyEmotion";
  EventReference angryEmotion = "angryEmotion";
  EventReference normalEmotion = "normalEmotion";
  EventReference stunnedEmotion = "stunnedEmotion";
  EventReference pop = "pop";
  EventReference clownHorn = "clownHorn";
  EventReference seriousEmotion = "seriousEmotion";

  // Buttons.
  EventReference buttonPressed = "buttonPressed";

  // The expedition.
  EventReference combatTheme = "combatTheme";
  EventReference combatWin = "combatWin";
  EventReference chheringSfx = "chheringSfx";
  EventReference levelUp = "levelUp";
  // A list, so PlaySound cannot take it: its parameter points to a single EventReference member. A
  // caller picks an element and hands that to PlayOneShot.
  std::vector<EventReference> CombatHit = {"combatHit1", "combatHit2", "combatHit3"};

  // Moods.
  EventReference Embarrasseded = "Embarrasseded";
  EventReference Disappointed = "Disappointed";
  EventReference Satisfied = "Satisfied";
  EventReference Cheerful = "Cheerful";
  EventReference Shocked = "Shocked";
  EventReference Annoyed = "Annoyed";
  EventReference Confused = "Confused";
  EventReference Furious = "Furious";
  EventReference Bored = "Bored";
  EventReference Mischievous = "Mischievous";
  EventReference Suspicious = "Suspicious";
  EventReference Menacing = "Menacing";
  EventReference Disturbed = "Disturbed";
  EventReference Curious = "Curious";

  // Comic sounds.
  EventReference fartSfx = "fartSfx";
  // PlayOneShotRandomFart names the four variants one by one, so a fifth has to be added there as
  // well.
  EventReference fartSfx2 = "fartSfx2";
  EventReference fartSfx3 = "fartSfx3";
  EventReference fartSfx4 = "fartSfx4";

  void OnCreate() override;
};

}  // namespace veyra
