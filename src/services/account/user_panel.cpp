/*
 * Runs the account dialog and its pages. Visibility of the session's buttons is read afresh in
 * OnFrame, so no sign-in event is needed. Page turns go through ShowPage, and deletion goes from a
 * warning popup to DeleteAccount.
 */
#include "services/account/user_panel.h"

#include "engine/log.h"
#include "platform/analytics.h"
#include "services/referral/referral_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/ui_popup.h"

namespace veyra {

void UserPanel::OnFirstFrame() {
  CloseUserPanel();
  DeleteAccountButton->Bind(*this, &UserPanel::AskToDelete);
  NextButton->Bind(*this, &UserPanel::NextContent);
  PreviousButton->Bind(*this, &UserPanel::PreviousContent);
  ShowPage(Index);
}

void UserPanel::OnFrame() {
  const SupabaseManager& session = *SupabaseManager::Instance;
  userEmail->SetText(session.loggedInEmailAddress);
  loginButton->SetShown(!session.IsSingedIn());
  logoutButton->SetShown(session.IsSingedIn());
  cloudSaveButton->SetShown(session.IsSingedIn());
}

void UserPanel::OpenUserPanel() {
  backgroundDim->Show();
  if (SignedIn()) ReferralManager::Instance->ReloadReferralCode();
  userPanel->Show();
  LogAppEvent("user_panel_open");
}

void UserPanel::CloseUserPanel() {
  backgroundDim->Hide();
  userPanel->Hide();
}

void UserPanel::ShowPage(int index) {
  const int last = static_cast<int>(Content.size()) - 1;
  // Turning past either end stays put: on the third of three pages, next asks for index 3, which
  // is clamped to 2 and shown as "3 / 3". Content must hold at least one page.
  Index = std::clamp(index, 0, last);
  const AccountPage& page = Content.at(Index);
  ContentHeading->SetText(page.heading);
  ContentPicture->sprite = page.picture;
  ContentText->SetText(page.text);
  PageText->SetText(fmt::format("{} / {}", Index + 1, last + 1));
  DeleteAccountButton->SetShown(Index == last);
}

void UserPanel::AskToDelete() {
  UIPopup::Instance->OpenPopupWarning(
      "Do you want to delete your account?, your game data, credits, transactions will be deleted \n We will process "
      "your deletion request in 7 days. You can cancel your request at any time by chatting with us through our "
      "Discord channel.",
      [panel = Ref(this)] {
        // The popup keeps this handler, so the panel may be gone when the player answers.
        if (panel) panel->DeleteAccount();
      });
}

void UserPanel::DeleteAccount() {
  LogInfo("Delete Account pressed");
  OrvelPanel->Hide();
  emailPasswordProvider->SignOut();
  CloseUserPanel();
}

}  // namespace veyra
