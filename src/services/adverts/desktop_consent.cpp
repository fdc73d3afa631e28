/*
 * Keeps the player's answer as a stored preference and asks for it with a single dialog. While
 * neither known answer is stored, the question counts as open. Showing the form queues the
 * caller's callback and opens the dialog; Answer then stores the choice, hides the dialog and runs
 * the whole queue.
 */
#include "services/adverts/desktop_consent.h"

#include "platform/platform.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr const char* kPreference = "AdConsent";
constexpr const char* kAllowed = "allowed";
constexpr const char* kDeclined = "declined";

}  // namespace

bool DesktopConsent::CanRequestAds() const { return Prefs().GetString(kPreference) == kAllowed; }

// A stored refusal makes this false as well, so a player who declined is not asked again unless
// the privacy options are opened or the answer is reset.
bool DesktopConsent::ConsentRequired() const { return !CanRequestAds() && Prefs().GetString(kPreference) != kDeclined; }

void DesktopConsent::LoadForm(std::function<void(Form, const std::optional<std::string>&)> onLoaded) {
  onLoaded([self = Ref(this)](OutcomeCallback onDismissed) { self->ShowPrivacyOptionsForm(std::move(onDismissed)); },
           {});
}

void DesktopConsent::LoadAndShowFormIfRequired(OutcomeCallback onComplete) {
  ConsentRequired() ? ShowPrivacyOptionsForm(std::move(onComplete)) : onComplete({});
}

void DesktopConsent::ShowPrivacyOptionsForm(OutcomeCallback onDismissed) {
  waiting_.push_back(std::move(onDismissed));
  dialog->Show();
}

void DesktopConsent::Answer(bool allowed) {
  Prefs().SetString(kPreference, allowed ? kAllowed : kDeclined);
  dialog->Hide();
  // The exchange empties the list before the first callback runs, so a callback that shows the
  // form again joins a new list instead of changing the one being walked. The choice is already
  // stored, so callbacks see it in CanRequestAds.
  for (const auto& onDismissed : std::exchange(waiting_, {})) onDismissed({});
}

void DesktopConsent::Reset() { Prefs().DeleteKey(kPreference); }

DesktopConsent& BuildDesktopConsent(Node& parent) {
  auto& consent = kit::Layer(parent, "DesktopConsent").Add<DesktopConsent>();
  auto dialog = kit::Dialog(consent.node(), "ConsentDialog", "May we offer you adverts?", {500, 270});
  consent.dialog = dialog.root.Hide();
  // Without a close button the player leaves by answering, which is what releases the waiting
  // callbacks.
  dialog.close.Hide();

  kit::Art(dialog.body, "Billboard", "adverts/billboard", {170, 112}).Dock(kTopLeft, {0, -12});
  kit::Body(dialog.body, "Explanation",
            "Watch a short advert when you like, and earn a reward for it. None plays unless you ask, and nothing "
            "about you is sent to advertisers. You can change your mind under Account.")
      .SetAlign(kLeft)
      .Fill({.left = 186, .bottom = 52});
  auto& answers = kit::Row(dialog.body, "Answers", {.spacing = 14}).Strip(kBottom, theme::kControlHeight);
  kit::TextButton(answers, "DeclineAdverts", "No, thanks", kit::Tone::Cream, {150, theme::kControlHeight})
      .Bind(consent, [&consent] { consent.Answer(false); });
  kit::PrimaryButton(answers, "AllowAdverts", "Allow adverts", {170, theme::kControlHeight}).Bind(consent, [&consent] {
    consent.Answer(true);
  });
  return consent;
}

}  // namespace veyra
