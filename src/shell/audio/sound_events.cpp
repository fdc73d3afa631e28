/*
 * Claims the single sound table and keeps it across scenes.
 */
#include "shell/audio/sound_events.h"

#include "engine/node.h"

namespace veyra {

void SoundEvents::OnCreate() {
  if (ClaimInstance(Instance)) node().KeepAcrossScenes();
}

}  // namespace veyra
