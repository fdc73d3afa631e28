// Chips and labels that follow a wallet, or any other amount.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/catalogue/kinds.h"
#include "shell/kit/kit.h"

namespace veyra {

/// Keeps its node's label at an amount.
class LiveAmount : public Component {
 public:
  explicit LiveAmount(std::function<int()> amount) : amount_(std::move(amount)) {}

  void OnLateFrame() override;

 private:
  std::function<int()> amount_;
  std::optional<int> shown_;
};

Sprite CurrencyIcon(CurrencyType type);
/// A kit::Chip that always shows the currency's wallet. With `plusName` it has a plus button, which is not bound.
kit::ChipParts WalletChip(Node& parent, std::string name, CurrencyType type, float width = 104,
                          std::string plusName = {});

}  // namespace veyra
