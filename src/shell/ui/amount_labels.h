// The labels that show one long-lived amount. Each new scene adds its own, and those of old scenes drop out.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"

namespace veyra {

class AmountLabels {
 public:
  /// It shows the last amount at once.
  void Add(Label& label) {
    std::erase_if(labels_, [](const Ref<Label>& known) { return !known; });
    labels_.emplace_back(label.SetText(text_));
  }

  void Show(int amount) {
    text_ = std::to_string(amount);
    for (const Ref<Label>& label : labels_) {
      if (label) label->SetText(text_);
    }
  }

 private:
  std::vector<Ref<Label>> labels_;
  std::string text_ = "0";
};

}  // namespace veyra
