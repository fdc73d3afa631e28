// The dialog that buys Lumion with credits. `SetShown(true)` opens it.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

class LumionConverter : public Component {
 public:
  Ref<Slider> slider;
  Ref<Label> convertAmountText;
  Ref<Label> VeyocoinAmountTMP;
  Ref<Label> LumionAmountTMP;
  int VeyoCoinAmount = 0;  ///< The chosen number of credits.
  Ref<Button> convertButton;
  Ref<Label> notifText;

  void Convert();

  void OnShow() override;
  void OnFrame() override;
};

/// Hidden at first.
LumionConverter& BuildLumionConverter(Node& parent);

}  // namespace veyra
