// A button that makes the shown character dance. Each further copy of a character unlocks one more of them.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

class EidolonButton : public Component {
 public:
  Sprite lockedSprite = "doll/eidolon_locked";
  Sprite unlockedSprite = "doll/eidolon_unlocked";
  int eidolonIndex = 0;  ///< The number of its dance.
  Ref<Button> button;
  Ref<Image> image;

  void Setup(bool unlocked);
  void OnClick();

  void OnCreate() override;
};

}  // namespace veyra
