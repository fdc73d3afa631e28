// The account screen: who is signed in, the buttons that follow from that, and pages about the account.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/controls.h"
#include "services/sign_in/provider.h"

namespace veyra {

struct AccountPage {
  std::string heading;
  Sprite picture;
  std::string text;
};

class UserPanel : public Component {
 public:
  Ref<Label> userEmail;
  Ref<Node> backgroundDim;
  Ref<Node> userPanel;
  Ref<Button> loginButton;
  Ref<Button> logoutButton;
  Ref<Button> cloudSaveButton;
  Ref<Button> DeleteAccountButton;  ///< Shown on the last page.
  Ref<Node> OrvelPanel;             ///< The dialog of the pages.
  Ref<EmailPasswordProvider> emailPasswordProvider;
  std::vector<AccountPage> Content;
  int Index = 0;
  Ref<Label> ContentText;
  Ref<Label> ContentHeading;
  Ref<Image> ContentPicture;
  Ref<Label> PageText;
  Ref<Button> NextButton;
  Ref<Button> PreviousButton;

  void OpenUserPanel();
  void CloseUserPanel();
  void NextContent() { ShowPage(Index + 1); }
  void PreviousContent() { ShowPage(Index - 1); }
  /// Signs out. There is no service to send the request to.
  void DeleteAccount();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowPage(int index);
  void AskToDelete();
};

}  // namespace veyra
