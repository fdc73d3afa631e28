// A strip over every screen that says, for as long as it is so, that the game could not be saved.
#pragma once

#include "engine/component.h"

namespace veyra {

/// It takes no taps: a save can fail in the middle of anything, and the game goes on.
class SaveWarning : public Component {
 public:
  static inline Ref<SaveWarning> Instance;

  void OnCreate() override { ClaimInstance(Instance); }
};

/// Hidden at first.
void BuildSaveWarning(Node& persistent);

}  // namespace veyra
