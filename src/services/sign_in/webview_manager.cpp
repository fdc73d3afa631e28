/*
 * Runs the sign-ins behind the Google, Facebook and Apple buttons, at the gate and in the game. A
 * press starts PerformSignIn, which picks the operation and wraps it in Attempt. For a provider's
 * page, the client supplies the address, OpenSafeBrowsing waits for the visit and reports its
 * steps to OnWebViewCallback, and ContinueAfter takes the result on.
 */
#include "services/sign_in/webview_manager.h"

#include "engine/log.h"
#include "platform/browser.h"
#include "shell/util/enum_names.h"

namespace veyra {

void WebviewManager::OnFirstFrame() {
  if (!ClaimInstance(instance)) return;
  const auto wire = [this](LoginType type, Button& atGate, Button& inGame) {
    // Starts the task straight from the press, because the flag that SignIn raises cannot carry a
    // login type. The type is captured by value, as the parameter is gone by the time of a press.
    for (Button* button : {&atGate, &inGame}) button->Bind(*this, [this, type] { StartTask(PerformSignIn(type)); });
  };
  wire(LoginType::Google, *GoogleButton, *GoogleButtonInGame);
  wire(LoginType::Facebook, *FacebookButton, *FacebookButtonInGame);
  wire(LoginType::Apple, *AppleButton, *AppleButtonInGame);
}

Task<> WebviewManager::PerformSignIn(LoginType loginType) {
  switch (loginType) {
    case LoginType::Google:
      return Attempt(OpenPage(OAuthProvider::Google));
    case LoginType::Facebook:
      return Attempt(OpenPage(OAuthProvider::Facebook));
    case LoginType::Apple:
      return Attempt(OpenPage(OAuthProvider::Apple));
    case LoginType::Email:
      // Both fields are read at the call, so clearing or editing them later does not alter this
      // attempt.
      return Attempt(SignInWithPassword(EmailInput->text(), PasswordInput->text()));
  }
  return Provider::PerformSignIn(loginType);
}

Task<> WebviewManager::OpenPage(OAuthProvider provider) {
  const std::string address = Auth().SignInAddress(provider, options());
  co_await OpenSafeBrowsing(address);
}

// Takes the address by value: the coroutine needs its own copy, which it still uses after the
// wait.
Task<> WebviewManager::OpenSafeBrowsing(std::string Url) {
  if (Url.empty()) {
    LogError("[SampleWebView] Input url is empty.");
    co_return;
  }
  OnWebViewCallback(WebViewCallbackType::PageStarted, Url);
  const Visit visit = co_await Browse(Url);
  OnWebViewCallback(WebViewCallbackType::Open, {}, visit.error);
  viewOpen_ = visit.error.empty();
  if (!visit.appLink.empty()) {
    OnWebViewCallback(WebViewCallbackType::Scheme, visit.appLink);
  } else if (viewOpen_) {
    OnWebViewCallback(WebViewCallbackType::PageLoad, Url);
  }
  // Comes last because it throws when the page could not be shown; by then the callbacks are done
  // and viewOpen_ is up to date.
  ContinueAfter(visit);
}

void WebviewManager::CloseSafeBrowsing() {
  // The flag is cleared as it is read, so a second call reports nothing.
  if (std::exchange(viewOpen_, false)) OnWebViewCallback(WebViewCallbackType::Close);
}

void WebviewManager::OnWebViewCallback(WebViewCallbackType callbackType, std::string_view data,
                                       std::string_view error) {
  using enum WebViewCallbackType;
  // The query and fragment of a sign-in link can carry codes or tokens, which must not end up in
  // the log.
  const std::string shown = WithoutQueryAndFragment(data);
  LogInfo("OnWebViewCallback: {}", GetNameOfEnum(callbackType));
  switch (callbackType) {
    case Open:
      if (!error.empty()) LogWarning("Fail to open WebView. Error:{0}", error);
      break;
    case Close:
      if (!error.empty()) LogWarning("Fail to close WebView. Error:{0}", error);
      break;
    case PageLoad:
      if (!data.empty()) LogInfo("Loaded Page:{0}", shown);
      break;
    case PageStarted:
      if (!data.empty()) LogInfo("PageStarted Url : {0}", shown);
      break;
    case Scheme:
      LogInfo("Scheme:{0}", shown);
      break;
    case ExecuteJavascript:
      LogInfo("ExecuteJavascript data : {0}, error : {1}", shown, error);
      break;
    case MultiWindowOpen:
    case MultiWindowClose:
    case GoBack:
    case GoForward:
    case BackButtonClose:
      LogInfo("{}", GetNameOfEnum(callbackType));
      break;
  }
}

}  // namespace veyra
