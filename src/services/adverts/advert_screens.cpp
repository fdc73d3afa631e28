/*
 * Assembles the advert services under one persistent layer and builds the screens that use them.
 * BuildAdverts makes the consent service first, because both the consent manager and the
 * placeholder network are given that same object, and then fills the advert manager from the
 * catalogue. The panel and the privacy button reach the manager later through
 * AdMobManager::instance.
 */
#include "services/adverts/advert_screens.h"

#include <fmt/core.h>

#include "services/adverts/consent_form_manager.h"
#include "services/adverts/desktop_consent.h"
#include "services/adverts/placeholder_adverts.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/hub/hub.h"
#include "shell/ui/showcase.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

/// The panel sets small font sizes, which would be lost on so large a button.
constexpr float kButtonTextScale = 1.3f;

// The inner braces fill the AdMobUnit base by position, so the three texts must keep the order of
// its fields. The loaded flag and the advert pointer keep their defaults.
template <class Unit>
Unit ReadUnit(const CatalogueValue& unit) {
  return {{unit["adUnitName"].Text(), unit["androidAdUnitId"].Text(), unit["iosAdUnitId"].Text()}};
}

Node& BuildLoadingCover(Node& parent) {
  Node& cover = kit::Cover(parent, "AdLoadingOverlay").Hide();
  kit::Spinner(cover, "Spinner").At(kCenter, {0, 20});
  kit::OnDark(kit::Heading(cover, "Note", "The advert is still loading")).At(kCenter, {0, -30});
  return cover;
}

}  // namespace

void BuildAdverts(Node& persistent) {
  Node& root = kit::Layer(persistent, "Adverts", theme::layer::kAdvert);
  auto& consent = BuildDesktopConsent(root);
  root.Add<ConsentFormManager>().service = consent;

  auto& manager = root.Add<AdmobManagerQuorbit>();
  const CatalogueValue units = CatalogueValue::Open("adverts.json");
  manager.rewardedAdUnits = units["rewardedAdUnits"].List(ReadUnit<RewardedAdUnit>);
  manager.interstitialAdUnits = units["interstitialAdUnits"].List(ReadUnit<InterstitialAdUnit>);
  manager.network = BuildPlaceholderAdverts(root, consent);
  manager.AdLoadingOverlay = BuildLoadingCover(root);
}

WatchAdsPanel& BuildWatchAdsPanel(Node& parent, const std::string& adUnitName) {
  const auto offer = AdvertOffer::Of(adUnitName);
  // A unit without an offer still gets a panel, with a general title and picture. Its reward text
  // is left unwritten, because the panel's OnFrame returns before that step.
  const std::string title = offer ? fmt::format("Free {}", GetNameOfEnum(offer->goods)) : "A free gift";
  auto dialog = kit::HiddenDialog(parent, "WatchAdsPanel", title, {500, 300});
  auto& panel = dialog.root.Add<WatchAdsPanel>();
  panel.adUnitName = adUnitName;
  panel.offer = offer;

  BuildShowcase(dialog.body.AddChild("Showcase").Strip(kLeft, 200), offer ? offer->art : "items/moonpearl_gift");
  Node& side = kit::Layer(dialog.body, "Offer").Fill({.left = 216});
  panel.rewardText = kit::Title(side, "rewardText").Strip(kTop, 40, {.top = 8});
  panel.termsText = kit::Body(side, "termsText").SetColor(theme::kInkSoft).Strip(kTop, 64, {.top = 50});
  panel.cooldownText = kit::Body(side, "cooldownText").SetColor(theme::kHeader).Strip(kBottom, 44, {.bottom = 56});
  Node& ready = kit::Layer(side, "Ready").Strip(kBottom, 44, {.bottom = 56});
  kit::Heading(ready, "Words", "Yours is here!").SetColor(theme::kSuccess);
  // The ready note and the cooldown text occupy the same strip. CanGetFreeRoll empties the
  // cooldown text when the claim is open, and that emptiness is what brings up the note, so the
  // two do not overlap.
  ShowWhile(ready, [&panel] { return panel.cooldownText->text().empty(); });
  panel.confirmButton = kit::PrimaryButton(side, "confirmButton", "Free rolls", {170, 44}).Dock(kBottom);
  // This is the button's own label, so whatever the panel writes to buttonText appears on the
  // button.
  panel.buttonText = panel.confirmButton->label;
  panel.buttonText->node().SetScale(kButtonTextScale);
  return panel;
}

WatchAdsPanel& BuildLumionOffer(Hub& hub) {
  auto& panel = BuildWatchAdsPanel(hub.BannerCanvas, kLumionAdUnit);
  hub.lumionChip.plus->Bind(panel, [&panel] { panel.SetShown(true); });
  return panel;
}

Button& BuildPrivacyButton(Node& parent, Vec2 size) {
  Button& button = kit::IconTextButton(parent, "OpenPrivacyOptions", "video", "Advert choices", kit::Tone::Cream, size);
  // ConsentFormManager finds the button by this tag and sets whether it can be pressed, which in
  // turn decides whether the caption below is shown.
  button.node().tag = kPrivacyButtonTag;
  auto& caption = button.node().Add<PrivacyButtonText>();
  caption.button = button;
  caption.text = button.label->node();
  return button.Bind(button, [] { AdMobManager::instance->OpenPrivacyOptions(); });
}

}  // namespace veyra
