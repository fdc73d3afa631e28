// Tesska, the slot machine's host, who chatters between rolls and is happiest when the player wins least.
#pragma once

#include "collection/doll/emotion.h"
#include "collection/doll/host_voice.h"

namespace veyra {

class TesskaSlotMachine : public Component, public HostVoice {
 public:
  Ref<Image> tesskaImage;
  Sprite normalTesskaSprite, happyTesskaSprite, surprisedTesskaSprite, sadTesskaSprite, angryTesskaSprite;

  void ShowEmotion(EmotionType emotion);

  void OnFrame() override { talkedAboutRollElapsed += GameTime().delta; }
};

}  // namespace veyra
