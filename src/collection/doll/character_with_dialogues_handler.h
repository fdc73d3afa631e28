// The doll as the host of a user-made minigame: it talks, and keeps whatever face it was given.
#pragma once

#include "collection/doll/character_handler.h"
#include "collection/doll/host_voice.h"

namespace veyra {

class CharacterWithDialoguesHandler : public CharacterHandler, public HostVoice {
 public:
  /// Who hosts until somebody else is asked for; no one for a blank id.
  CharacterEquippedClothing _equippedClothing;

  void OnCreate() override;
  void OnFrame() override { talkedAboutRollElapsed += GameTime().delta; }

 private:
  bool IsHost() const override { return true; }
  Task<> DressFirstHost();
};

}  // namespace veyra
