/*
 * Lets the player turn Lumion into passes. OnShow resets the slider, and OnFrame then keeps its
 * range, the amounts, the hint and the button in step with the wallet. Convert reads the slider
 * and leaves the payment to MoneyManager.
 */
#include "shell/wallet/skyloop_pass_converter.h"

#include <fmt/core.h>

#include "shell/audio/audio_manager.h"
#include "shell/wallet/exchange_dialog.h"
#include "shell/wallet/money_manager.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr int kPrice = MoneyManager::SPECIALPASS_TO_MOONPEARL_RATIO;

// Whole passes only: 500 Lumion buy 3. A negative balance counts as none, so the slider's range
// never ends below 0.
int Affordable() { return std::max(0, MoneyManager::Instance->lumion.amount / kPrice); }

}  // namespace

void SkyloopPassConverter::Convert() {
  const int passes = static_cast<int>(slider->value());
  // A refused payment leaves the dialog open and silent.
  if (!MoneyManager::Instance->ConvertMoonpearlToSpecialPass(passes)) return;
  PlaySound(&SoundEvents::purchaseComplete);
  SetShown(false);
}

void SkyloopPassConverter::OnShow() {
  // The range comes first, so the starting choice of 1 meets the present range and not one from an
  // earlier showing.
  slider->SetRange(0, Affordable()).SetValue(1);
  // Fills in the texts at once, without waiting for the next frame.
  OnFrame();
}

void SkyloopPassConverter::OnFrame() {
  slider->SetRange(0, Affordable());
  const int passes = static_cast<int>(slider->value());
  convertAmountText->SetText(std::to_string(passes));
  specialPassAmountText->SetText(std::to_string(passes));
  moonpearlAmountText->SetText(std::to_string(SaturatingMultiply(passes, kPrice)));
  // A conversion of 0 passes costs nothing and can succeed, with sound and closing, so the button
  // is disabled for it.
  convertButton->SetInteractable(passes > 0);
  // The format is chosen while running, so it cannot be checked at compile time and needs
  // fmt::runtime.
  hintText->SetText(fmt::format(fmt::runtime(Affordable() > 0 ? "A pass costs {} Lumion. You have {}."
                                                              : "A pass costs {} Lumion, and you have only {}."),
                                kPrice, MoneyManager::Instance->lumion.amount));
}

SkyloopPassConverter& BuildSkyloopPassConverter(Node& parent) {
  const auto dialog =
      BuildExchangeDialog(parent, "SkyloopPassConverter", "Get passes",
                          {"moonpearlAmountText", CurrencyIcon(CurrencyType::Lumion), "Lumion"},
                          {"specialPassAmountText", CurrencyIcon(CurrencyType::Silverflow), "Passes"}, "Passes");
  // The component sits on the dialog's root, so hiding it after a conversion closes the whole
  // dialog.
  auto& converter = dialog.root.Add<SkyloopPassConverter>();
  converter.moonpearlAmountText = dialog.paid;
  converter.specialPassAmountText = dialog.received;
  converter.convertAmountText = dialog.chosen;
  converter.slider = dialog.slider;
  converter.hintText = dialog.hint;
  converter.convertButton = dialog.convert.Bind(converter, &SkyloopPassConverter::Convert);
  return converter;
}

}  // namespace veyra
