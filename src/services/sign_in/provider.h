// The ways to get a session. A button only raises a request, and each provider works its requests off once a frame.
#pragma once

#include "engine/widgets/text_field.h"
#include "platform/auth/auth_client.h"

namespace veyra {

enum class LoginType { Google, Email, Facebook, Apple };

class Provider : public Component {
 public:
  /// The same for every provider: where the answer of a browser's sign-in goes.
  static SignInOptions options();
  /// Throws std::runtime_error before the client is published.
  static AuthClient& Auth();

  void SignUp() { _doSignUp = true; }
  void SignIn() { _doSignIn = true; }
  void SignOut() { _doSignOut = true; }

  void OnFrame() override;
  virtual Task<> PerformSignUp();
  virtual Task<> PerformSignIn() { co_return; }
  virtual Task<> PerformSignIn(LoginType) { co_return; }
  virtual Task<> PerformSignOut();

 protected:
  static Task<> SignInWithPassword(std::string email, std::string password);

 private:
  Task<> Dispatch();

  bool _doSignUp = false;
  bool _doSignOut = false;
  bool _doSignIn = false;
};

/// Runs one attempt to sign in or up. A failure is logged and shown on the login screens, and not passed on.
Task<> Attempt(Task<> operation);

class EmailPasswordProvider : public Provider {
 public:
  Ref<TextField> EmailInput;
  Ref<TextField> PasswordInput;

  Task<> PerformSignUp() override { return Attempt(SignUpWithPassword()); }
  using Provider::PerformSignIn;
  Task<> PerformSignIn() override { return Attempt(SignInWithPassword(EmailInput->text(), PasswordInput->text())); }

 private:
  Task<> SignUpWithPassword();
};

/// Sends the player to a provider's page; the sign-in ends with the link that comes back.
class BrowserProvider : public Provider {
 public:
  explicit BrowserProvider(OAuthProvider provider) : provider_(provider) {}

  using Provider::PerformSignIn;
  Task<> PerformSignIn() override { return Attempt(OpenPage()); }

 private:
  Task<> OpenPage();

  OAuthProvider provider_;
};

struct AppleProvider : BrowserProvider {
  AppleProvider() : BrowserProvider(OAuthProvider::Apple) {}
};
struct FacebookProvider : BrowserProvider {
  FacebookProvider() : BrowserProvider(OAuthProvider::Facebook) {}
};
struct GitHubProvider : BrowserProvider {
  GitHubProvider() : BrowserProvider(OAuthProvider::GitHub) {}
};
struct GoogleProvider : BrowserProvider {
  GoogleProvider() : BrowserProvider(OAuthProvider::Google) {}
};

struct Visit;
/// Takes the sign-in on from a visit to a provider's page. Throws AuthError when the page could not be shown.
void ContinueAfter(const Visit& visit);

}  // namespace veyra
