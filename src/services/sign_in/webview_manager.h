// The provider behind the Google, Facebook and Apple buttons, which shows their pages in a safe-browsing view.
#pragma once

#include "engine/widgets/controls.h"
#include "services/sign_in/provider.h"

namespace veyra {

enum class WebViewCallbackType {
  Open,
  Close,
  PageLoad,
  MultiWindowOpen,
  MultiWindowClose,
  Scheme,
  GoBack,
  GoForward,
  ExecuteJavascript,
  PageStarted,
  BackButtonClose,
};

class WebviewManager : public Provider {
 public:
  static inline Ref<WebviewManager> instance;

  Ref<Button> GoogleButton;
  Ref<Button> FacebookButton;
  Ref<Button> AppleButton;
  Ref<Button> GoogleButtonInGame;
  Ref<Button> FacebookButtonInGame;
  Ref<Button> AppleButtonInGame;
  Ref<TextField> EmailInput;
  Ref<TextField> PasswordInput;
  /// For a platform whose view has a bar; the desktop's browser keeps its own colours.
  std::string safeBrowsingNavigationBarColor = "#4B96E6";

  using Provider::PerformSignIn;
  Task<> PerformSignIn(LoginType loginType) override;
  /// Ends when the page is up or has led back to the game. Throws AuthError when it cannot be shown.
  Task<> OpenSafeBrowsing(std::string Url);
  void CloseSafeBrowsing();
  /// An empty `error` is none.
  void OnWebViewCallback(WebViewCallbackType callbackType, std::string_view data = {}, std::string_view error = {});

  void OnFirstFrame() override;

 private:
  Task<> OpenPage(OAuthProvider provider);

  bool viewOpen_ = false;
};

}  // namespace veyra
