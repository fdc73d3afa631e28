/*
 * Switches the hub's login card, the terms and the sign-out question, which share one dim.
 * OpenPanel shows the terms until they have been accepted, with the login card's Group closed
 * behind them. The base class closes the panel at a sign-in.
 */
#include "services/account/login_panel.h"

#include "engine/log.h"
#include "services/session/supabase_manager.h"
#include "services/start_up/terms_of_service_panel.h"

namespace veyra {

void LoginPanel::OnFirstFrame() {
  LoginPanelController::OnFirstFrame();
  ClosePanel();
  CloseLogoutPanel();
  LogInfo("device login not ios");
  appleLoginButton->Hide();
}

void LoginPanel::OnFrame() { loginButton->SetShown(!SignedIn()); }

void LoginPanel::OpenPanel() {
  // Must come first, as it also hides the shared dim that the next line shows.
  CloseLogoutPanel();
  backgroundDim->Show();
  loginPanel->Show();
  if (TermsAccepted()) {
    CloseToS();
  } else {
    OpenToS();
  }
}

void LoginPanel::ClosePanel() {
  backgroundDim->Hide();
  loginPanel->Hide();
}

void LoginPanel::OpenToS() {
  termsOfServicePanel->Show();
  loginPanelCanvasGroup->SetOpen(false);
}

void LoginPanel::CloseToS() {
  termsOfServicePanel->Hide();
  loginPanelCanvasGroup->SetOpen(true);
}

void LoginPanel::AccepToS() {
  CloseToS();
  StoreTermsAccepted();
}

void LoginPanel::CancelTos() {
  CloseToS();
  ClosePanel();
}

void LoginPanel::RedirectLearnMoreToS() { OpenPrivacyPolicy(); }

void LoginPanel::OpenLogoutPanel() {
  CloseLogoutPanel();
  backgroundDim->Show();
  logoutPanel->Show();
}

void LoginPanel::CloseLogoutPanel() {
  backgroundDim->Hide();
  logoutPanel->Hide();
}

}  // namespace veyra
