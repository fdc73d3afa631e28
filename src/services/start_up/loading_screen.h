// The older start-up screen, which has no login gate. No scene holds it.
#pragma once

#include "engine/clip.h"
#include "services/start_up/loading_readout.h"

namespace veyra {

class LoadingScreen : public LoadingReadout {
 public:
  Ref<Animator> trainAnimator;  ///< With a clip called "Move".

  void OnLateFrame() override;

 private:
  Routine Hide();
};

}  // namespace veyra
