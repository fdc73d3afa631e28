/*
 * Pairs a currency's icon with a label that compares itself with the wallet on each late frame, so
 * code that changes a wallet has no label to notify.
 */
#include "shell/wallet/wallet_chip.h"

#include "shell/wallet/money_manager.h"

namespace veyra {

void LiveAmount::OnLateFrame() {
  const int amount = amount_();
  // An empty shown_ differs from any number, so the first late frame writes even 0.
  if (std::exchange(shown_, amount) != amount) node().Require<Label>().SetText(std::to_string(amount));
}

Sprite CurrencyIcon(CurrencyType type) {
  switch (type) {
    case CurrencyType::Moonpearl:
    case CurrencyType::Lumion:
      return "currency/lumion";
    case CurrencyType::GoldenTrash:
      return "currency/golden_trash";
    default:
      return "currency/pass";
  }
}

kit::ChipParts WalletChip(Node& parent, std::string name, CurrencyType type, float width, std::string plusName) {
  const auto chip = kit::Chip(parent, std::move(name), CurrencyIcon(type), width, std::move(plusName));
  chip.amount.node().Add<LiveAmount>([type] { return MoneyManager::Instance->WalletOf(type)->amount; });
  return chip;
}

}  // namespace veyra
