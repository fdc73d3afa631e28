// Asks once for the terms, when the start-up screen has gone.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

bool TermsAccepted();
void StoreTermsAccepted();
void OpenPrivacyPolicy();

class TermsOfServicePanel : public Component {
 public:
  Ref<Node> tosPanel;
  Ref<Node> backgroundDim;

  void OnLoadingScreenCompleted() { SetOpen(!TermsAccepted()); }
  void OpenToS() { SetOpen(true); }
  void CloseToS() { SetOpen(false); }
  void AcceptToS();
  void RedirectLearnMoreToS() { OpenPrivacyPolicy(); }

 private:
  void SetOpen(bool open);
};

struct TermsCard {
  Node& card;
  Button& learnMore;
  Node& buttons;  ///< The row that holds it, for the answers.
};
/// The terms in words, for this panel and for the login panel.
TermsCard BuildTermsCard(Node& parent, std::string name);
TermsOfServicePanel& BuildTermsOfService(Node& root);

}  // namespace veyra
