/*
 * Ties small panels to the session's events, so that they follow sign-ins and sign-outs without
 * polling.
 */
#include "services/account/panel_controllers.h"

#include "platform/platform.h"
#include "services/session/session_listener.h"

namespace veyra {

void LoginPanelController::OnFirstFrame() {
  SessionListener::Instance->OnSignedIn.Subscribe(*this, &PanelController::ClosePanel);
}

void NPCPanelController::OnCreate() {
  // With no session listener nothing is subscribed, and the button keeps the disabled state set
  // below.
  if (SessionListener* session = SessionListener::Instance.get()) {
    session->OnSignedIn.Subscribe(*this, [this] { button->SetInteractable(true); });
    session->OnSignedOut.Subscribe(*this, [this] { button->SetInteractable(false); });
  }
  button->SetInteractable(false);
  ClosePanel();
}

void UserPanelController::OnCreate() {
  if (SessionListener* session = SessionListener::Instance.get()) {
    session->OnSignedIn.Subscribe(*this, [this] { signinButton->Hide(); });
    session->OnSignedOut.Subscribe(*this, [this] { signinButton->Show(); });
    // A refreshed token also means a signed-in player, so the offer to sign in goes away here too.
    session->OnTokenRefreshed.Subscribe(*this, [this] { signinButton->Hide(); });
  }
  signoutButton->Hide();
  ClosePanel();
}

void VeyoRedirectButton::Redirect() { Platform::Current().OpenUrl(Setting("SiblingGamePageUrl")); }

}  // namespace veyra
