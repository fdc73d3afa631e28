/*
 * Passes links from the running platform and from the launch through one routine, which records
 * the address and completes a sign-in if it is the login callback.
 */
#include "services/sign_in/deep_link_manager.h"

#include "engine/log.h"
#include "platform/browser.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "services/sign_in/webview_manager.h"

namespace veyra {

void DeepLinkListener::Listen() {
  Platform& platform = Platform::Current();
  platform.onDeepLink.Subscribe(*this, [this](const std::string& url) { StartTask(onDeepLinkActivated(url)); });
  deeplinkURL = "[none]";
  // The link that launched the game is taken from the platform here. This comes after the reset to
  // "[none]", which would otherwise wipe its address.
  if (!platform.launchUrl().empty()) StartTask(onDeepLinkActivated(platform.launchUrl()));
}

Task<> DeepLinkListener::onDeepLinkActivated(std::string url) {
  deeplinkURL = url;
  LogInfo("url: {}", WithoutQueryAndFragment(url));
  if (!IsLoginCallback(url)) co_return;
  BeforeSignIn();
  // Start-up may also end without a client. Provider::Auth then throws, and Attempt marks the
  // sign-in as Broken.
  co_await Until([] { return SupabaseManager::Instance && SupabaseManager::Instance->startUpEnded(); });
  co_await Attempt(CompleteSignIn(url));
}

Task<> DeepLinkListener::CompleteSignIn(std::string url) {
  const Url callback = Url::Parse(url).value();
  try {
    co_await Provider::Auth().GetSessionFromUrl(callback);
  } catch (const AuthError& error) {
    LogError("The sign-in link did not work: {}", error.what());
    // Thrown on so that Attempt can report the reason to the login screens.
    throw;
  }
}

void DeepLinkManager::OnCreate() {
  if (ClaimInstance(Instance)) Listen();
}

void VeyoDeeplinkmanager::OnCreate() {
  if (ClaimInstance(Instance)) Listen();
}

void VeyoDeeplinkmanager::BeforeSignIn() {
  if (WebviewManager::instance) WebviewManager::instance->CloseSafeBrowsing();
}

}  // namespace veyra
