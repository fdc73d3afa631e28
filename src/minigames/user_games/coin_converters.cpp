/*
 * Lets the player trade coins for credits, or credits for coins, with a slider. The shared base
 * reads the balance in each frame, fits the slider to it and stores the chosen whole number in
 * KelvaneAmount. Convert then passes that number to UGCControllers, which runs the trade as its
 * own task. The two subclasses differ only in which balance they read and which trade they start.
 */
#include "minigames/user_games/coin_converters.h"

#include <fmt/core.h>

#include "commerce/credits/credit_manager.h"
#include "minigames/user_games/ugc_controllers.h"
#include "services/session/supabase_manager.h"
#include "shell/wallet/exchange_dialog.h"

namespace veyra {
namespace {

constexpr const char* kCreditSprite = "currency/credit";
constexpr float kBuyingStep = 10;

Node& Connect(const ExchangeDialog& dialog, CoinTradePanel& panel) {
  panel.slider = dialog.slider;
  // All three labels show the same number, which is right only while a coin costs exactly one
  // credit.
  panel.amountTexts = {dialog.paid, dialog.chosen, dialog.received};
  panel.hintText = dialog.hint;
  // Convert is virtual, so binding the base's method still calls the subclass's trade.
  panel.convertButton = dialog.convert.Bind(panel, &CoinTradePanel::Convert);
  return dialog.root;
}

}  // namespace

void CoinTradePanel::OnFrame() {
  // A balance below zero counts as nothing to trade, which keeps the slider's range valid.
  const int available = std::max(Available(), 0);
  // Renewed in each frame, since the balance can change while the panel is open. As a float,
  // 16777219 becomes 16777220, so the value read back is limited to the whole number again.
  slider->SetRange(0, static_cast<float>(available));
  // A float rounds a large balance up.
  KelvaneAmount = static_cast<int>(std::min<double>(slider->value(), available));
  for (const Ref<Label>& text : amountTexts) text->SetText(std::to_string(KelvaneAmount));

  const bool signedIn = SignedIn();
  convertButton->SetInteractable(signedIn);
  hintText->SetText(signedIn ? fmt::format("A coin is worth one credit. You have {} to trade.", available)
                             : "Sign in to trade coins.");
}

int UGC_CoinConverter::Available() const {
  for (const UserUGCCreditItem& item : UGCControllers::Instance->UserItems) {
    if (IsCoin(item.item_id)) return item.amount;
  }
  // A player without an entry for coins simply has none.
  return 0;
}

void UGC_CoinConverter::Convert() {
  UGCControllers::Instance->StartTask(UGCControllers::Instance->SellCoins(KelvaneAmount, node()));
}

int UGC_SilverflowConvert::Available() const { return CreditManager::Instance->CurrentBalance; }

void UGC_SilverflowConvert::Convert() {
  UGCControllers::Instance->StartTask(UGCControllers::Instance->BuyCoins(KelvaneAmount, node()));
}

Node& BuildCoinSeller(Node& parent) {
  const auto dialog =
      BuildExchangeDialog(parent, "CoinSeller", "Sell coins", {"KelvaneAmountTMP", kCoinSprite, "Coins"},
                          {"CatcherAmountTMP", kCreditSprite, "Credits"}, "Coins");
  return Connect(dialog, dialog.root.Add<UGC_CoinConverter>());
}

Node& BuildCoinBuyer(Node& parent) {
  const auto dialog =
      BuildExchangeDialog(parent, "CoinBuyer", "Get coins", {"OrvelCoinAmountTMP", kCreditSprite, "Credits"},
                          {"SilverflowAmountTMP", kCoinSprite, "Coins"}, "Coins", kBuyingStep);
  return Connect(dialog, dialog.root.Add<UGC_SilverflowConvert>());
}

}  // namespace veyra
