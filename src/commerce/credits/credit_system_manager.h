// The expedition's small credit client. It has a host of its own, shares nothing with the wallet, and keeps no balance
// but the text of one label.
#pragma once

#include <string>

#include "engine/widgets/controls.h"

namespace veyra {

class CreditSystemManager : public Component {
 public:
  static inline Ref<CreditSystemManager> Instance;

  Ref<Label> CreditBalanceTMP;  ///< Empty while there is no hub.
  Ref<Button> TestButton;       ///< It spends credits, so players never see it.

  void UpdateBalanceUI();
  /// 0 on any failure.
  Task<int> GetBalance();
  /// The reply is only logged.
  Task<> BuyItem(std::string itemID, int amount);

  void OnCreate() override;

 private:
  void ShowBalance(int balance);
};

/// The client's label, on a chip that asks for the balance each time it comes into view.
Node& BuildExpeditionCreditChip(Node& parent);

}  // namespace veyra
