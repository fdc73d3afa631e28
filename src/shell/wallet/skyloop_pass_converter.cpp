#include "shell/wallet/skyloop_pass_converter.h"

#include <fmt/core.h>

#include "shell/audio/audio_manager.h"
#include "shell/wallet/money_manager.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr int kPrice = MoneyManager::SPECIALPASS_TO_MOONPEARL_RATIO;

int Affordable() { return std::max(0, MoneyManager::Instance->lumion.amount / kPrice); }

/// One side of the exchange: a currency's picture, its name and an amount.
Label& BuildSide(Node& parent, std::string name, CurrencyType type, std::string caption, Vec2 corner) {
  Node& well = kit::Well(parent, name + "Well", {160, 72}).Dock(corner);
  kit::Art(well, "Icon", CurrencyIcon(type), {46, 46}).At(kLeft, {36, 0});
  kit::Caption(well, "Caption", std::move(caption)).At(kRight, {-50, 17});
  return kit::Title(well, std::move(name)).SingleLine().At(kRight, {-50, -9}).SetSize({88, 32});
}

}  // namespace

void SkyloopPassConverter::Convert() {
  const int passes = static_cast<int>(slider->value());
  if (!MoneyManager::Instance->ConvertMoonpearlToSpecialPass(passes)) return;
  PlaySound(&SoundEvents::purchaseComplete);
  SetShown(false);
}

void SkyloopPassConverter::OnShow() {
  slider->SetRange(0, Affordable()).SetValue(1);
  OnFrame();
}

void SkyloopPassConverter::OnFrame() {
  slider->SetRange(0, Affordable());
  const int passes = static_cast<int>(slider->value());
  convertAmountText->SetText(std::to_string(passes));
  specialPassAmountText->SetText(std::to_string(passes));
  moonpearlAmountText->SetText(std::to_string(SaturatingMultiply(passes, kPrice)));
  convertButton->SetInteractable(passes > 0);
  hintText->SetText(fmt::format(fmt::runtime(Affordable() > 0 ? "A pass costs {} Lumion. You have {}."
                                                              : "A pass costs {} Lumion, and you have only {}."),
                                kPrice, MoneyManager::Instance->lumion.amount));
}

SkyloopPassConverter& BuildSkyloopPassConverter(Node& parent) {
  auto dialog = kit::Dialog(parent, "SkyloopPassConverter", "Get passes", {420, 310});
  dialog.root.SetLayer(theme::layer::kDialog).Hide();
  auto& converter = dialog.root.Add<SkyloopPassConverter>();
  dialog.close.Bind(converter, [&converter] { converter.SetShown(false); });

  Node& body = dialog.body;
  converter.moonpearlAmountText = BuildSide(body, "moonpearlAmountText", CurrencyType::Lumion, "Lumion", kTopLeft);
  kit::Icon(body, "Arrow", "chevron_right", 30).At(kTop, {0, -36});
  converter.specialPassAmountText =
      BuildSide(body, "specialPassAmountText", CurrencyType::Silverflow, "Passes", kTopRight);

  converter.convertAmountText = kit::Heading(body, "convertAmountText").At(kTop, {0, -94});
  Slider& slider = kit::Range(body, "slider", 260).At(kTop, {0, -126});
  slider.wholeNumbers = true;
  converter.slider = slider;
  const auto addStep = [&](const char* name, const char* glyph, float step) {
    kit::IconButton(body, name, glyph, kit::Tone::Teal, 36).At(kTop, {step * 166, -126}).Bind(slider, [&slider, step] {
      slider.SetValue(slider.value() + step);
    });
  };
  addStep("FewerPasses", "minus", -1);
  addStep("MorePasses", "plus", 1);

  converter.hintText = kit::Caption(body, "hintText").At(kBottom, {0, 62});
  converter.convertButton = kit::PrimaryButton(body, "Convert", "Convert", {170, 44})
                                .Dock(kBottom)
                                .Bind(converter, &SkyloopPassConverter::Convert);
  return converter;
}

}  // namespace veyra
