/*
 * Builds the terms card and the overlay that asks for consent, and keeps the answer as a flag in
 * the preferences. The overlay is built hidden; the end of the loading screen opens it unless the
 * flag is set, and accepting closes it and sets the flag.
 */
#include "services/start_up/terms_of_service_panel.h"

#include "platform/platform.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

// Accepted answers are stored under this key, so changing it asks every player again.
constexpr std::string_view kAcceptedKey = "AcceptedToS";

constexpr std::pair<const char*, const char*> kTerms[] = {
    {"download", "Your progress is kept on this device, and in the cloud if you sign in and save it there."},
    {"users", "What you publish can be seen by other players. Please keep it kind."},
    {"sparkle", "Passes, Lumion and credits are for play only, and are worth no real money."},
};

}  // namespace

// An unset key has to read as 0 for the question to appear on a first run.
bool TermsAccepted() { return Prefs().GetInt(kAcceptedKey) != 0; }

void StoreTermsAccepted() { Prefs().SetInt(kAcceptedKey, 1); }

void OpenPrivacyPolicy() { Platform::Current().OpenUrl(Setting("PrivacyPolicyUrl")); }

void TermsOfServicePanel::AcceptToS() {
  CloseToS();
  StoreTermsAccepted();
}

// Dim and card switch together, and both references must be set before the first call.
void TermsOfServicePanel::SetOpen(bool open) {
  backgroundDim->SetShown(open);
  tosPanel->SetShown(open);
}

TermsCard BuildTermsCard(Node& parent, std::string name) {
  Node& card = kit::Card(parent, std::move(name), {460, 326});
  kit::PopIn(card);
  kit::Header(card, "Terms of Service");
  // The bottom 90 units are kept for the caption at 79 and the buttons, which reach 18 + 44 = 62.
  // Three points take 3 * 52 + 2 * 6 = 168 units; a fourth would need 226, more than the 222 left
  // even before the header is taken off.
  Node& points = kit::Column(card, "Points", {.spacing = 6, .align = kTop, .stretch = true})
                     .Fill({.all = 18, .top = theme::kHeaderHeight + 14, .bottom = 90});
  for (const auto& [glyph, text] : kTerms) {
    Node& point = kit::Well(points, "Point", {0, 52});
    kit::Icon(point, "Glyph", glyph, 26, theme::kHeader).At(kLeft, {28, 0});
    kit::Body(point, "Words", text).SetFontSize(14).SetAlign(kLeft).Fill({.all = 4, .left = 54, .right = 10});
  }
  kit::Caption(card, "Agreement", "By accepting, you agree to these terms and to the privacy policy.")
      .At(kBottom, {0, 79});
  // The row is returned with only "Learn more" in it, so that each caller adds its own answers
  // after that button.
  Node& buttons = kit::Row(card, "Answers", {.spacing = 10}).Strip(kBottom, 44, {.bottom = 18});
  return {card, kit::TextButton(buttons, "RedirectLearnMoreToS", "Learn more"), buttons};
}

TermsOfServicePanel& BuildTermsOfService(Node& root) {
  Node& holder = kit::Layer(root, "TermsOfServicePanel", theme::layer::kOverStartUp);
  auto& panel = holder.Add<TermsOfServicePanel>();
  panel.backgroundDim = kit::Cover(holder, "backgroundDim").node().Hide();
  const TermsCard terms = BuildTermsCard(holder, "tosPanel");
  panel.tosPanel = terms.card.Hide();
  terms.learnMore.Bind(panel, &TermsOfServicePanel::RedirectLearnMoreToS);
  kit::PrimaryButton(terms.buttons, "AcceptToS", "Accept", {150, 44}).Bind(panel, &TermsOfServicePanel::AcceptToS);
  return panel;
}

}  // namespace veyra
