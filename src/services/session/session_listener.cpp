/*
 * Receives the auth client's state changes, brings the displayed email address up to date and
 * raises the matching event. The address is stored before the event, so subscribers already read
 * the new one.
 */
#include "services/session/session_listener.h"

#include "engine/log.h"
#include "platform/auth/auth_client.h"
#include "services/session/supabase_manager.h"
#include "shell/util/enum_names.h"

namespace veyra {

void SessionListener::AuthStateListener(const AuthClient& sender, AuthState newState) {
  UpdateUserEmailUI(sender);
  LogInfo("Auth State Update: {}", GetNameOfEnum(newState));
  switch (newState) {
    case AuthState::SignedIn:
      return OnSignedIn.Invoke();
    case AuthState::SignedOut:
      return OnSignedOut.Invoke();
    case AuthState::UserUpdated:
      return OnUserUpdated.Invoke();
    case AuthState::PasswordRecovery:
      return OnPasswordRecovery.Invoke();
    case AuthState::TokenRefreshed:
      return OnTokenRefreshed.Invoke();
    case AuthState::Shutdown:
      return OnShutdown.Invoke();
  }
  // Reached only by a value outside the cases above, since each of them returns.
  LogInfo("Unknown Auth State Update");
}

void SessionListener::UpdateUserEmailUI(const AuthClient& sender) {
  const AuthUser* user = sender.currentUser();
  const std::string email = user && user->email ? *user->email : "Guest";
  // No user, or a user without an address, gives "Guest"; an address that is present but blank
  // leaves the earlier one standing.
  if (!email.empty()) SupabaseManager::Instance->loggedInEmailAddress = email;
}

}  // namespace veyra
