// The dialog that turns Lumion into special passes. `SetShown(true)` opens it.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

class SkyloopPassConverter : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> convertAmountText;
  Ref<Label> moonpearlAmountText;
  Ref<Label> specialPassAmountText;
  Ref<Button> convertButton;
  Ref<Label> hintText;

  /// Buys as many passes as the slider says, and closes when it has.
  void Convert();

  void OnShow() override;
  void OnFrame() override;
};

/// Hidden at first.
SkyloopPassConverter& BuildSkyloopPassConverter(Node& parent);

}  // namespace veyra
