// Turns the auth client's changes of state into events for the rest of the game.
#pragma once

#include "engine/component.h"

namespace veyra {

class AuthClient;
enum class AuthState;

/// It is built before every other manager, so anyone may subscribe in OnCreate. A session restored at start-up raises
/// OnUserUpdated, not OnSignedIn: for that case wait for SupabaseManager's OnInitialize and ask IsSingedIn.
class SessionListener : public Component {
 public:
  static inline Ref<SessionListener> Instance;

  Event<> OnSignedIn;
  Event<> OnSignedOut;
  Event<> OnUserUpdated;
  Event<> OnPasswordRecovery;
  Event<> OnTokenRefreshed;
  Event<> OnShutdown;

  void OnCreate() override { ClaimInstance(Instance); }
  void AuthStateListener(const AuthClient& sender, AuthState newState);
  void UpdateUserEmailUI(const AuthClient& sender);
};

}  // namespace veyra
