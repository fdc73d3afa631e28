/*
 * Drives a ConsentService through its steps: update, set the privacy button, then show the form if
 * one is required. A service may answer after the manager has gone, so the callbacks hold a Ref
 * and test it before use. LoadConsentForm is a separate path: it loads a form, shows it while
 * consent is required, and loads again after each dismissal until it is not or an error stops it.
 */
#include "services/adverts/consent_form_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/device_id.h"

namespace veyra {
namespace {

using Error = std::optional<std::string>;

// Calling an empty std::function throws, so a missing callback is replaced by one that does
// nothing.
OutcomeCallback OrNothing(OutcomeCallback callback) {
  return callback ? std::move(callback) : [](const Error&) {};
}

/// Answers whether there was one.
bool LogIfError(const Error& error) {
  if (error) Log(LogLevel::Error, *error);
  return error.has_value();
}

}  // namespace

void ConsentFormManager::OnFirstFrame() {
  Engine::Current().onSceneLoaded.Subscribe(*this, &ConsentFormManager::FindPrivacyButton);
  // The subscription reports later scene loads, so the scene already present is searched here.
  FindPrivacyButton();
}

void ConsentFormManager::FindPrivacyButton() {
  Engine::Current().scene().ForEach([this](Node& node) {
    // If several nodes carry the tag, the last one visited is kept.
    if (node.tag == kPrivacyButtonTag) privacyButton = node.Get<Button>();
  });
}

void ConsentFormManager::GatherConsent(OutcomeCallback onComplete) {
  constexpr bool kUnderAgeOfConsent = false;
  service->Update(kUnderAgeOfConsent, [self = Ref(this), onComplete](const Error& error) {
    if (LogIfError(error) || !self) return;
    if (self->privacyButton) {
      const bool required = self->service->PrivacyOptionsRequired();
      LogInfo("Privacy button option requirement: {}", required ? "Required" : "NotRequired");
      self->privacyButton->SetInteractable(required);
    }
    self->service->LoadAndShowFormIfRequired(OrNothing(onComplete));
  });
}

void ConsentFormManager::ShowPrivacyOption(OutcomeCallback onComplete) {
  service->ShowPrivacyOptionsForm(OrNothing(std::move(onComplete)));
}

void ConsentFormManager::LoadConsentForm() {
  service->LoadForm([self = Ref(this)](ConsentService::Form form, const Error& error) {
    if (self) self->OnLoadConsentForm(std::move(form), error);
  });
}

void ConsentFormManager::OnLoadConsentForm(ConsentService::Form form, const Error& error) {
  if (LogIfError(error)) return;
  _consentForm = std::move(form);
  if (!service->ConsentRequired()) return;
  _consentForm([self = Ref(this)](const Error& showError) {
    if (self) self->OnShowForm(showError);
  });
}

void ConsentFormManager::OnShowForm(const Error& error) {
  if (!LogIfError(error)) LoadConsentForm();
}

std::string ConsentFormManager::GetDeviceID() { return Md5Hex(SystemDeviceId()); }

void Testing::OnFrame() {
  if (GameInput().KeyPressed(Key::S)) service->LoadAndShowFormIfRequired(LogIfError);
}

}  // namespace veyra
