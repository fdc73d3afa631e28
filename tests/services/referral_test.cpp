/*
 * Plays the referral panel against the fake server of a TestGame and checks both what the player
 * reads and what was sent. Answers are scripted by path before the step that asks for them, and
 * game time has to run on afterwards for them to arrive. The manager is reached through its static
 * Instance, so the game has to be built first.
 */
#include "services/referral/referral_manager.h"
#include "shell/ui/loading_overlay.h"
#include "support/test_game.h"

namespace veyra {
namespace {

constexpr const char* kRedeem = "/v1/referral/add-presentee";
constexpr const char* kOwnCode = "/v1/referral/get-referral-code";

TEST(Referral, AFriendsCodeIsRedeemedOnceAndOnlyWhenSignedIn) {
  TestGame game;
  ReferralManager& referral = *ReferralManager::Instance;
  int redeemed = 0;
  referral.OnReferralCodeRedeemed.Subscribe(referral, [&] { ++redeemed; });
  referral.OpenPanel();
  game.Run("tap referralCodeInputField\n type KELPIE\n tap redeemButton\n expect User is not signed in");
  EXPECT_EQ(game.server().Count(kRedeem), 0);

  game.SignIn();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // KELPIE is still in the field from the signed-out try. The first click succeeds and the
    // second shows another text, so the event has fired once after both.
    referral.OnButtonRedeemCodeClick();
    game.Wait(0.5f);
    EXPECT_EQ(referral.messageOutput->text() == "Code redeemed successfully", attempt == 0);
  }
  EXPECT_EQ(redeemed, 1);
}

TEST(Referral, ARefusalShowsTheServicesWordsOrOurOwnAndGivesTheButtonBack) {
  TestGame game({.signedIn = true});
  ReferralManager& referral = *ReferralManager::Instance;
  const std::pair<const char*, const char*> cases[] = {{R"({"message":"No such code"})", "No such code"},
                                                       {"", "Something went wrong..."},
                                                       {"<html>", "Something went wrong..."},
                                                       {R"({"message":[1]})", "Something went wrong..."}};
  // A refusal's message is shown when it is a string in a JSON object; an empty body, HTML and a
  // message of another type fall back to the fixed text.
  for (const auto& [body, shown] : cases) {
    game.server().Answer(kRedeem, 400, body);
    referral.RedeemCode("A\"B");
    game.Wait(0.2f);
    EXPECT_EQ(referral.messageOutput->text(), shown);
    EXPECT_TRUE(referral.redeemButton->interactable());
    EXPECT_FALSE(LoadingOverlayHolder::instance->LoadingOverlay->shown());
  }
  EXPECT_EQ(game.server().Last(kRedeem).body, R"({"referral_code":"A\"B","app_id":"com.orvelnest.veyra"})");
}

TEST(Referral, TheOwnCodeIsThisAppsAndGoesWithTheSession) {
  TestGame game;
  ReferralManager& referral = *ReferralManager::Instance;
  // The first entry has no app_id and the second names another app, which leaves C as the code to
  // show.
  game.server().Answer(kOwnCode, 200, R"([{"referral_code":"A"}, {"app_id":"other","referral_code":"B"},
                                          {"app_id":"com.orvelnest.veyra","referral_code":"C"}])");
  game.SignIn();
  game.Wait(0.2f);
  EXPECT_EQ(referral.userReferralCodeUI->text(), "ref code: C");

  // Holding the answer lets the sign-out overtake it; once released, it must not fill the label
  // again.
  game.server().Hold(kOwnCode);
  referral.ReloadReferralCode();
  EXPECT_EQ(referral.userReferralCodeUI->text(), "Loading...");
  game.SignOut();
  game.server().Release();
  game.Wait(0.5f);
  EXPECT_EQ(referral.userReferralCodeUI->text(), "");
}

}  // namespace
}  // namespace veyra
