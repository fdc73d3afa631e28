/*
 * Lets the player pick an amount of credits on a slider and hands the purchase of Lumion to the
 * wallet. OnFrame redraws both amounts from the wallet's balance and rate and stores the whole
 * number of credits, which Convert later sends.
 */
#include "commerce/credits/lumion_converter.h"

#include <fmt/core.h>

#include "commerce/credits/credit_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/wallet/exchange_dialog.h"

namespace veyra {
namespace {

/// What the buttons beside the slider add and take away.
constexpr float kCreditStep = 10;

}  // namespace

void LumionConverter::Convert() {
  // The wallet's task, so that the Lumion arrives whatever becomes of this dialog.
  CreditManager& wallet = *CreditManager::Instance;
  // The field starts at 0, so a call before an amount is chosen asks for nothing.
  if (VeyoCoinAmount != 0) wallet.StartTask(wallet.apiHandler.BuyLumion(VeyoCoinAmount));
}

void LumionConverter::OnShow() {
  const bool signedIn = SignedIn();
  convertButton->SetShown(signedIn);
  notifText->SetText(signedIn ? "" : "You need to sign in to exchange");
  // Run at once, so the amounts already match the present balance when the dialog appears.
  OnFrame();
}

void LumionConverter::OnFrame() {
  const CreditManager& wallet = *CreditManager::Instance;
  // The range is set anew each frame, since the balance can change while the dialog is open. A
  // negative balance gives the range 0 to 0.
  const float credits = slider->SetRange(0, std::max(0, wallet.CurrentBalance)).value();
  convertAmountText->SetText(fmt::format("{}", credits));
  LumionAmountTMP->SetText(fmt::format("{}", credits * wallet.Conversion_rate));
  VeyocoinAmountTMP->SetText(convertAmountText->text());
  // The cast drops any fraction: 12.0 becomes 12, and anything below 1 becomes 0, which turns the
  // button off.
  VeyoCoinAmount = Saturate(static_cast<std::int64_t>(credits));
  convertButton->SetInteractable(VeyoCoinAmount != 0);
}

LumionConverter& BuildLumionConverter(Node& parent) {
  const auto dialog =
      BuildExchangeDialog(parent, "LumionConverter", "Get Lumion", {"VeyocoinAmountTMP", "currency/credit", "Credits"},
                          {"LumionAmountTMP", "currency/lumion", "Lumion"}, "Credits", kCreditStep);
  auto& converter = dialog.root.Add<LumionConverter>();
  converter.slider = dialog.slider;
  converter.convertAmountText = dialog.chosen;
  converter.VeyocoinAmountTMP = dialog.paid;
  converter.LumionAmountTMP = dialog.received;
  converter.convertButton = dialog.convert.Bind(converter, &LumionConverter::Convert);
  dialog.hint.SetText("Slide to choose how many credits to spend.");
  converter.notifText =
      kit::Body(*dialog.hint.node().parent(), "notifText").SetColor(theme::kAlert).At(kBottom, {0, 22});
  return converter;
}

}  // namespace veyra
