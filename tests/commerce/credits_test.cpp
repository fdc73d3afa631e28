/*
 * Tests the credit clients, the wallet that shows and refreshes the balance, and the converter
 * that turns credits into lumion, all against a scripted server. Answer fixes a reply, Hold keeps
 * requests waiting until Release, and Pass lifts an earlier Answer or Fail. The sums rest on an
 * account that starts with 3000 credits. Held replies let a test sign out or close a dialog while
 * a request is under way.
 */
#include "commerce/credits/credit_system_manager.h"
#include "commerce/credits/lumion_converter.h"
#include "commerce_support.h"
#include "services/session/session_listener.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr const char* kRate = "/v1/credit/get-conversion-rate-ingame/com.orvelnest.veyra";
constexpr const char* kConfig = "/v1/credit/get-public-config";

CreditManager& Wallet() { return *CreditManager::Instance; }
// The wallet and CreditSystemManager each keep a label of their own for the same balance, so tests
// compare both.
std::string WalletLabel() { return Wallet().CreditPanel->GetInChildren<Label>()->text(); }
std::string ExpeditionLabel() { return CreditSystemManager::Instance->CreditBalanceTMP->text(); }

TEST(CreditClients, AnyReplyBecomesAValueOrTheFailureValue) {
  Shopper game;
  const CreditAPIHandler api;
  // Each row is one reply and what every client must make of it. In items, 0 is a valid empty list
  // while -1 means no list at all.
  const struct {
    int status;
    const char* body;
    int balance;
    bool bought;
    int items;  // -1 for none.
  } cases[] = {
      {200, R"({"balance": 250, "message": "ok"})", 250, true, -1},
      {200, R"({"balance": 0})", 0, false, -1},
      {200, R"({"balance": "lots", "message": 5})", -1, false, -1},
      {200, R"([{"in_game_id": "a", "amount": 2}])", -1, false, 1},
      {200, "[]", -1, false, 0},
      {200, "null", -1, false, -1},
      {200, "", -1, false, -1},
      {200, "<html>", -1, false, -1},
      {402, R"({"balance": 7, "message": "no"})", -1, false, -1},
  };
  for (const auto& reply : cases) {
    SCOPED_TRACE(reply.body);
    // The prefix covers every endpoint, so each client also meets bodies meant for the others. The
    // 402 row shows that the status outranks the body: its balance of 7 is not used.
    game.server().Answer("/v1/", reply.status, reply.body);
    EXPECT_EQ(game.Await(api.GetBalance(10)), reply.balance);
    // This client reports failure as 0 where the other gives -1, hence the max: a reply of -1 is
    // expected here as 0.
    EXPECT_EQ(game.Await(CreditSystemManager::Instance->GetBalance()), std::max(reply.balance, 0));
    EXPECT_EQ(game.Await(api.BuyItem("a\"b", 2, 10)).has_value(), reply.bought);
    const auto items = game.Await(api.GetUserItems(10));
    EXPECT_EQ(items ? static_cast<int>(items->size()) : -1, reply.items);
    // The rate depends on the status alone: any 200 gives 100, even with a body that is not JSON,
    // and a 402 gives 0.
    EXPECT_EQ(game.Await(api.GetConversionRate(10)), reply.status == 200 ? 100 : 0);
  }
  EXPECT_EQ(game.server().Last(kBuy).body, R"({"item_id":"a\"b","amount":2})");
  EXPECT_EQ(game.server().Last(kRate).Header("Authorization"), "");

  game.server().Hold(kBalance);
  bool timedOut = false;
  // With the request held, the one-second limit runs out; the callback fires and the failure value
  // comes back.
  EXPECT_EQ(game.Await(api.GetBalance(1, [&] { timedOut = true; })), -1);
  EXPECT_TRUE(timedOut);
}

TEST(CreditClients, AGuestSendsNothingButTheWalletsBalanceRequest) {
  TestGame game;
  const CreditAPIHandler api;
  game.server().ClearRequests();
  EXPECT_FALSE(game.Await(api.BuyItem("items_111", 1, 10)));
  EXPECT_FALSE(game.Await(api.GetUserItems(10)));
  EXPECT_EQ(game.Await(api.GetConversionRate(10)), 0);
  CreditSystemManager::Instance->TestButton->OnClick();
  game.Frames(2);
  EXPECT_EQ(game.Logged("Access token is null or empty"), 1);
  // Counted before GetBalance is called, because that is the one request a guest does send, and it
  // fails with -1.
  EXPECT_EQ(game.server().Count("/v1/"), 0);
  EXPECT_EQ(game.Await(api.GetBalance(10)), -1);
  EXPECT_EQ(game.server().Count(kBalance), 1);

  game.Run(
      "tap OpenShop\n tap purchaseButton\n expect You must login\n tap confirmButton\n"
      "tap OpenTailorShop\n expect This is a special shop\n tap confirmButton\n"
      "tap OpenLumionConverter\n expect You need to sign in to exchange");
  EXPECT_FALSE(game.Find<LumionConverter>().convertButton->node().shown());
}

TEST(CreditClients, TheHiddenTestPurchaseSendsItsAmountAsText) {
  Shopper game;
  CreditSystemManager& client = *CreditSystemManager::Instance;
  EXPECT_FALSE(client.TestButton->node().shown());
  client.TestButton->OnClick();
  game.Frames(2);
  // The amount goes out as the text "1" here, while the other client sends a number. The server
  // charges it all the same: 3000 becomes 2999.
  EXPECT_EQ(game.server().Last(kBuy).body, R"({"item_id":"items_12","amount":"1"})");
  EXPECT_EQ(game.Await(client.GetBalance()), 2999);
  // The quotes in this id must be escaped; otherwise it would end early and add a second amount to
  // the body.
  game.Await(client.BuyItem(R"(x","amount":"9)", 1));
  EXPECT_EQ(game.server().Last(kBuy).json()["item_id"].String(), R"(x","amount":"9)");
}

TEST(CreditWallet, TheLabelsFollowSignOutAndARestoredSession) {
  Shopper game;
  // The pack costs 300, which leaves the 2700 that both labels show after the restart.
  game.BuyElsewhere("items_111");
  game.Restart();
  game.WaitUntil([] { return Wallet().CurrentBalance == 2700; });
  EXPECT_EQ(WalletLabel(), "2700");
  EXPECT_EQ(ExpeditionLabel(), "2700");
  game.Run("tap ClosePreview");
  EXPECT_TRUE(Owns("costume-body-sailor"));

  // An answer for the account that has left is dropped.
  game.server().Hold(kBalance);
  // Both balance requests are waiting when the sign-out happens, and their answer of 2700 comes
  // only with Release. Applied late, it would overwrite the zeros.
  Wallet().CheckBalanceAfterPurchase();
  CreditSystemManager::Instance->UpdateBalanceUI();
  game.SignOut();
  game.server().Answer(kBalance, 200, R"({"balance": 2700})");
  game.server().Release();
  game.Wait(1);
  EXPECT_EQ(Wallet().CurrentBalance, 0);
  EXPECT_EQ(WalletLabel(), "0");
  EXPECT_EQ(ExpeditionLabel(), "0");
}

TEST(CreditWallet, ALateSignInOnANewDeviceBringsThePacksBack) {
  Shopper game;
  game.BuyElsewhere("items_112");
  game.BuyElsewhere("costume_pack_knight");
  game.Quit();
  // Without the save and the stored session the restart acts like a new device. The assertion also
  // proves that both files were there to remove.
  for (const char* file : {"save.json", "gotrue.cache"}) ASSERT_TRUE(std::filesystem::remove(game.dataDir() / file));
  game.Restart();
  game.Wait(kSettleSeconds);
  ASSERT_FALSE(Owns("costume-body-knight"));

  game.SignIn();
  game.Run("await You've obtained these items!\n tap ClosePreview");
  EXPECT_TRUE(Owns("costume-head-astronomer") && Owns("costume-body-knight"));
  // A second pass finds nothing new to grant, so the list is empty and the quantity stays at 1.
  EXPECT_EQ(game.Await(Wallet().AddUserObtainedItems(true)), std::vector<std::string>());
  EXPECT_EQ(LiveGameData().GetObtainedItem("costume-body-knight")->quantity, 1);
}

TEST(CreditWallet, TheOwnedItemsCanBeAskedForWithoutGrantingThem) {
  Shopper game;
  game.BuyElsewhere("items_122");
  const auto items = game.Await(CreditManager::Instance->GetUserItems()).value();
  // The pack is bought as items_122 but listed under its group's id.
  EXPECT_EQ(std::ranges::count(items, "costume_pack_baker", &UserItem::id), 1);
  EXPECT_FALSE(Owns("costume-body-baker") || Busy());
}

TEST(CreditWallet, AFailedRefreshKeepsWhatWasKnown) {
  Shopper game;
  game.server().Fail(kBalance);
  game.server().Fail(kConfig);
  SessionListener::Instance->OnTokenRefreshed.Invoke();
  game.Wait(3);
  EXPECT_EQ(Wallet().CurrentBalance, 3000);
  EXPECT_FALSE(Wallet().CreditPanel->shown());
  // A failed config request ends the refresh before the rate is asked for, so the earlier rate of
  // 100 stays in use.
  EXPECT_EQ(game.server().Count(kRate), 0);
  EXPECT_EQ(Wallet().Conversion_rate, 100);

  game.server().Pass(kBalance);
  game.Run("tap OpenShop\n await 3000");
}

TEST(LumionConverter, WithoutARateNothingIsSpent) {
  Shopper game;
  game.server().Answer(kRate, 500);
  // Fetches the rate again, this time with a 500. The converter must then fail before any purchase
  // request is sent.
  game.Await(Wallet().PerformTaskWithDelay());
  game.Run("tap OpenShop\n tap OpenLumionConverter\n tap MoreCredits\n tap Convert\n await Failed to buy");
  EXPECT_EQ(game.server().Count(kBuy), 0);
}

TEST(LumionConverter, OnlyPaidLumionArrivesAndClosingTheDialogLosesNone) {
  Shopper game(R"({"Lumion": 5})");
  game.server().Answer(kBuy, 402);
  game.Run(
      "tap OpenShop\n tap OpenLumionConverter\n tap MoreCredits\n tap Convert\n await Failed to buy\n"
      "tap confirmButton");
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 5);

  game.server().Pass(kBuy);
  game.server().Hold(kBuy);
  game.Run("tap Convert\n wait 0.2");
  EXPECT_TRUE(Busy());
  game.Find<LumionConverter>().SetShown(false);
  // The rate changes while the purchase is under way, yet 1000 still arrives: 10 credits at the
  // rate of 100 that held when Convert was tapped. The totals become 5 + 1000 = 1005 lumion and
  // 3000 - 10 = 2990 credits.
  Wallet().Conversion_rate = 0;
  game.server().Release();
  game.Run("await + 1000\n wait 0.2");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 1005);
  EXPECT_EQ(WalletLabel(), "2990");
}

}  // namespace
}  // namespace veyra
