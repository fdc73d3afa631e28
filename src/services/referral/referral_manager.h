// Shows the signed-in player's own referral code, and redeems a friend's.
#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/text_field.h"

namespace veyra {

class ReferralManager : public Component {
 public:
  static inline Ref<ReferralManager> Instance;

  Event<> OnReferralCodeRedeemed;
  Event<const std::string&> OnReferralCodeRedeemedFailed;
  Ref<Node> referralPanel;
  Ref<TextField> referralCodeInputField;
  Ref<Label> messageOutput;
  Ref<Button> redeemButton;
  Ref<Label> userReferralCodeUI;
  Ref<Button> copyButton;

  void OpenPanel();
  void OnButtonRedeemCodeClick();
  void RedeemCode(const std::string& referralCode);
  void ReloadReferralCode();
  void ResetRefCode();
  /// Puts the player's own code on the clipboard.
  void CopyCode();

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

 private:
  Task<> Redeem(std::string referralCode);
  Task<> LoadCode();
  void ShowMessage(const std::string& text, Color color);

  std::string ownCode_;
  RoutineHandle codeRequest_;
};

/// The manager, and the hidden dialog that `OpenPanel` shows.
ReferralManager& BuildReferral(Node& root);

}  // namespace veyra
