// The dialog that trades one currency for another, with a slider of whole numbers.
#pragma once

#include <string>

#include "shell/kit/kit.h"

namespace veyra {

struct ExchangeSide {
  std::string labelName;
  Sprite icon;
  std::string caption;
};

struct ExchangeDialog {
  Node& root;  ///< Hidden at first; its close button hides it again.
  Label& paid;
  Label& received;
  Label& chosen;  ///< Over the slider.
  Slider& slider;
  Label& hint;
  Button& convert;  ///< Not bound.
};

/// The buttons beside the slider are called "Fewer" and "More" followed by `unit`, and move it by `step`.
ExchangeDialog BuildExchangeDialog(Node& parent, std::string name, std::string title, const ExchangeSide& paid,
                                   const ExchangeSide& received, const std::string& unit, float step = 1);

}  // namespace veyra
