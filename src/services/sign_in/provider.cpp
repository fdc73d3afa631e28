/*
 * Carries out sign-in, sign-up and sign-out requests, and records how attempts end in
 * SupabaseManager. Requests raised as flags are picked up by OnFrame and run by Dispatch in a
 * fixed order. Attempt wraps an operation and turns its exceptions into a state that the login
 * screens can read.
 */
#include "services/sign_in/provider.h"

#include "engine/log.h"
#include "platform/browser.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "services/sign_in/sign_in_messages.h"
#include "shell/util/enum_names.h"

namespace veyra {

SignInOptions Provider::options() { return {LoginCallbackAddress()}; }

AuthClient& Provider::Auth() {
  AuthClient* client = SupabaseManager::Instance->Supabase();
  // Null before start-up has published the client, after a failed start-up and after quit.
  if (!client) throw std::runtime_error("The backend client has not been set up");
  return *client;
}

void Provider::OnFrame() {
  if (_doSignOut || _doSignUp || _doSignIn) StartTask(Dispatch());
}

Task<> Provider::Dispatch() {
  // Taken together, or the next frame's pass would start the later ones while this one waits for the first.
  const bool signOut = std::exchange(_doSignOut, false);
  const bool signUp = std::exchange(_doSignUp, false);
  const bool signIn = std::exchange(_doSignIn, false);
  try {
    if (signOut) co_await PerformSignOut();
  } catch (const std::runtime_error& error) {
    // Caught here so that a failed sign-out doesn't hold back a sign-up or sign-in taken in the
    // same pass.
    LogError("Could not sign out: {}", error.what());
  }
  // A request that was raised again while its operation ran is dropped.
  if (signOut) _doSignOut = false;
  if (signUp) {
    co_await PerformSignUp();
    _doSignUp = false;
  }
  if (signIn) {
    co_await PerformSignIn();
    _doSignIn = false;
  }
}

Task<> Provider::PerformSignUp() {
  SupabaseManager::Instance->Report("Sign Up is not supported with this provider");
  co_return;
}

Task<> Provider::PerformSignOut() { co_await Auth().SignOut(); }

// The strings are taken by value, so the coroutine owns them while it is suspended.
Task<> Provider::SignInWithPassword(std::string email, std::string password) {
  co_await Auth().SignIn(email, password);
  SupabaseManager::Instance->Report(kSignedInMessage);
}

Task<> Attempt(Task<> operation) {
  const Ref<SupabaseManager> manager = SupabaseManager::Instance;
  manager->attempt = SignInAttempt::Running;
  const ScopeExit done([&manager] {
    // Runs on every way out, but changes just an attempt that is still Running. Reported,
    // InBrowser and Broken are results and stay.
    if (manager && manager->attempt == SignInAttempt::Running) manager->attempt = SignInAttempt::None;
  });
  try {
    co_await operation;
  } catch (const AuthError& error) {
    // The reason's enum name becomes the message, and the fuller text goes to the log.
    manager->Report(std::string(GetNameOfEnum(error.reason)));
    LogWarning("{}", error.what());
  } catch (const std::runtime_error& error) {
    manager->attempt = SignInAttempt::Broken;
    LogError("{}", error.what());
  }
}

Task<> EmailPasswordProvider::SignUpWithPassword() {
  const std::optional<Session> session = co_await Auth().SignUp(EmailInput->text(), PasswordInput->text());
  // Not an AuthError, so under Attempt it ends as Broken rather than Reported.
  if (!session) throw std::runtime_error("The sign-up gave no session");
  SupabaseManager::Instance->Report(kSignedUpMessage + (session->user ? session->user->email.value_or("") : ""));
}

Task<> BrowserProvider::OpenPage() {
  const std::string address = Auth().SignInAddress(provider_, options());
  const Visit visit = co_await Browse(address);
  ContinueAfter(visit);
}

void ContinueAfter(const Visit& visit) {
  if (!visit.error.empty()) throw AuthError(AuthFailure::Unreachable, "The sign-in page did not open: " + visit.error);
  if (visit.appLink.empty()) {
    // The visit brought no link back, so the sign-in is still open in the browser. Attempt leaves
    // this state standing when it ends.
    SupabaseManager::Instance->attempt = SignInAttempt::InBrowser;
  } else {
    // A link caught during the visit goes the same way as one from the system: the deep link
    // listeners receive it and finish the sign-in.
    Platform::Current().onDeepLink.Invoke(visit.appLink);
  }
}

}  // namespace veyra
