// The hub's login screen, with the terms before a first sign-in and the question before a sign-out.
#pragma once

#include "services/account/panel_controllers.h"

namespace veyra {

class LoginPanel : public LoginPanelController {
 public:
  Ref<Node> loginPanel;
  Ref<Node> logoutPanel;
  Ref<Node> termsOfServicePanel;
  Ref<Node> backgroundDim;
  Ref<Button> loginButton;
  Ref<Node> appleLoginButton;
  Ref<Group> loginPanelCanvasGroup;

  void OpenPanel() override;
  void ClosePanel() override;
  void OpenToS();
  void CloseToS();
  void AccepToS();
  void CancelTos();
  void RedirectLearnMoreToS();
  void OpenLogoutPanel();
  void CloseLogoutPanel();

  void OnCreate() override { loginPanelCanvasGroup = loginPanel->Require<Group>(); }
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace veyra
