/*
 * Changes the host's picture to suit an emotion and plays the sound that goes with it. Normal and
 * Angry are silent, so the handler can set her back to Normal after a roll or between lines
 * without a noise.
 */
#include "minigames/slot_machine/tesska_slot_machine.h"

#include "shell/audio/audio_manager.h"
#include "shell/util/utils.h"

namespace veyra {

void TesskaSlotMachine::ShowEmotion(EmotionType emotion) {
  switch (emotion) {
    case EmotionType::Normal:
      tesskaImage->sprite = normalTesskaSprite;
      return;
    case EmotionType::Happy:
      tesskaImage->sprite = happyTesskaSprite;
      return PlaySound(&SoundEvents::tesskaLaugh);
    case EmotionType::Surprised:
      tesskaImage->sprite = surprisedTesskaSprite;
      return PlaySound(&SoundEvents::tesskaSurprised);
    case EmotionType::Sad:
      tesskaImage->sprite = sadTesskaSprite;
      return PlaySound(&SoundEvents::clownHorn);
    case EmotionType::Angry:
      tesskaImage->sprite = angryTesskaSprite;
      return;
    default:
      // The picture stays as it was.
      LogWarning("Invalid emotion type for Tesska slot machine: {}", GetNameOfEnum(emotion));
  }
}

}  // namespace veyra
