// Small panels that show, hide or enable their objects as the player signs in and out.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

class PanelController : public Component {
 public:
  virtual void OpenPanel() { SetShown(true); }
  virtual void ClosePanel() { SetShown(false); }
};

/// Closes at a sign-in.
class LoginPanelController : public PanelController {
 public:
  void OnFirstFrame() override;
};

/// Its button works only while the player is signed in.
class NPCPanelController : public PanelController {
 public:
  Ref<Button> button;

  void OnCreate() override;
};

class ReferralPanelController : public PanelController {};

/// Offers to sign in only while the player is signed out.
class UserPanelController : public PanelController {
 public:
  Ref<Button> signinButton;
  Ref<Button> signoutButton;

  void OnCreate() override;
};

/// Opens the page of the maker's other game.
class VeyoRedirectButton : public Component {
 public:
  void Redirect();
};

}  // namespace veyra
