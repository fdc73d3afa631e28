// The fields and buttons of both login screens, with a line that tells how the last attempt went.
#pragma once

#include "engine/widgets/controls.h"
#include "services/sign_in/provider.h"

namespace veyra {

class SignInForm : public Component {
 public:
  static constexpr float kHeight = 244;

  Ref<EmailPasswordProvider> provider;
  Ref<Label> messageText;
  Ref<Button> GoogleButton;
  Ref<Button> FacebookButton;
  Ref<Button> AppleButton;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnHide() override;

 private:
  std::vector<Ref<Button>> buttons_;
};

/// Along the parent's top. The three buttons above are left for the WebviewManager to bind.
SignInForm& BuildSignInForm(Node& parent);

}  // namespace veyra
