/*
 * Plays user-made games against a scripted service, from listing and publishing to paid sessions
 * and their claims. Tests steer the interface with short scripts, make the service answer, fail or
 * hold a path, and then look at the requests it received and at the player's coins. A paid session
 * runs from play to claim, or to leave if it is given up. A claim that could not be delivered is
 * kept for the account that paid and sent again at a later start, before another session is
 * bought.
 */
#include "commerce/credits/credit_manager.h"
#include "minigames/picker/minigame_selector.h"
#include "minigames/user_games/ugc_public_game_slot.h"
#include "shell/ui/ui_popup.h"
#include "user_games_test.h"

namespace veyra {
namespace {

// The order of the result matters: callers index it and compare it with the order of the served
// list.
std::vector<UGCPublicGameSlot*> Slots() {
  return MinigameSelector::instance->PublicGameContentPanel->GetAllInChildren<UGCPublicGameSlot>();
}

class GuestUserGamesTest : public UserGamesTest {
 protected:
  GuestUserGamesTest() : UserGamesTest(false) {}
};

// Goes through guest, first account, signed out and second account with one client object, so a
// token or item list kept from an earlier state would show.
TEST_F(GuestUserGamesTest, EveryCallUsesTheAccountThatIsSignedInNow) {
  game.Run("tap OpenPublicGameButton\n await Sign in to play\n tap ClosePublicGamePanel");
  EXPECT_THROW(game.Await(client().GetMetaData("x")), std::runtime_error);
  // The call has to fail before anything is sent, so no path under this prefix may have been asked
  // for.
  EXPECT_EQ(game.server().Count("/v1/content"), 0);

  game.SignIn();
  game.Wait(3);
  EXPECT_EQ(game.server().Count(kItemsPath), 1);
  game.Run("tap OpenPublicGameButton\n await Pocket Change");
  BuyCoins(12);

  game.SignOut();
  // Items belong to the account. After signing out the list must be empty, or the next player
  // would see these 12 coins.
  EXPECT_TRUE(client().UserItems.empty());
  game.Await(client().PlayGame("vezazov10", {}, Slots()[0]->PlayButton));
  EXPECT_EQ(game.server().Count(kPlayPath), 0);
  game.SignIn("other@example.com");
  game.Await(client().CreateUGCContent({}, "vezazov10"));
  // token() is read after the second sign-in, so a header built from the first account's token
  // would not match.
  EXPECT_EQ(game.server().Last(kPublishPath).Header("Authorization"), "Bearer " + token());
}

TEST_F(UserGamesTest, FriendsAndPublishedGamesWorkAsBeforeInEachNewHub) {
  BuyCoins(1234);
  game.Run("tap ClosePlayPanel\n tap OpenPanelBtn\n tap RequestListBtn\n tap AcceptBtn\n await Request Accepted");
  game.Run("tap CloseFriendCanvas");
  int purse = 1234;
  for (const char* trip :
       {"", "tap plinkoButton\n tap EnterMinigame\n tap StartGame\n tap PauseGame\n tap ExitPlinkoGame"}) {
    if (*trip) game.Run(fmt::format("tap OpenPlayModeSelectPanel\n {}\n wait 3", trip));
    game.server().ClearRequests();
    game.Run("tap OpenPanelBtn\n tap FriendListBtn\n await lv. 9|damage: 43\n tap CloseFriendCanvas");
    game.Run(
        fmt::format("tap OpenPlayModeSelectPanel\n tap OpenPublicGameButton\n await Pocket Change\n expect {}", purse));
    game.Run("tap PlayButton\n tap startButton\n tap StopButton\n await you win 3\n tap ClosePreview");
    // Each round costs 2 coins and wins 3, so the purse goes from 1234 to 1235 and then 1236. The
    // sum is updated inside the argument, ready for the next trip.
    game.Run(
        fmt::format("expect {}\n tap LeaveVezazov10\n tap ClosePublicGamePanel\n tap ClosePlayPanel", purse += 3 - 2));
    for (const char* path : {kListPath, kPlayPath, kClaimPath}) EXPECT_EQ(game.server().Count(path), 1) << path;
  }
}

TEST_F(UserGamesTest, TheConvertersTradeWhatTheSliderShowsAndCloseOnAnyAnswer) {
  BuyCoins(37);
  // Dragging far to the right takes the slider to its end, which is the whole stock of 37 coins.
  game.Run("tap OpenCoinSeller\n drag slider 300 0\n wait 0.1\n tap Convert\n wait 0.2");
  EXPECT_EQ(game.server().Last("/v1/content/sell-coins").body, R"({"amount":37})");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(CreditManager::Instance->CurrentBalance, 3000);

  game.server().Hold("/v1/content/buy-coins");
  // The reply is held back, so the converter has to give up by itself: it is still open after 5.5
  // seconds and gone a second later.
  game.Run("tap OpenCoinBuyer\n tap MoreCoins\n tap Convert\n wait 5.5\n expect Get coins\n wait 1");
  EXPECT_FALSE(game.Shows("Get coins"));
  game.Run("tap ClosePlayPanel");
}

TEST_F(UserGamesTest, ThePublicListKeepsBadEntriesBareAndEachSlotPlaysItsOwnGame) {
  // The four texts are title, skins, rewards and words. Too few texts, or a skin list of null,
  // leaves a slot without a title, and the list goes on. Skins that are not valid JSON end it, so
  // BAD still gets its bare slot but LAST gets none.
  ServeList({Listed("SHORT", {"Three texts", "[]", "[]"}), Listed("NULL", {"No skins", "null", "[]", ""}),
             Listed("A", {"First", R"([{"skinType":"Wall","SkinId":"skin-wall-grotto"}])",
                          R"([{"rewardId":"items_999","rewardAmount":1}])", ""}),
             Listed("B/../?", {"Second", R"([{"skinType":"Wall","SkinId":"skin-wall-sandcastle"}])", "[]", ""}),
             Listed("BAD", {"Broken", "[", "[]", ""}), Listed("LAST", {"Never reached", "[]", "[]", ""})});
  game.Run("tap OpenPublicGameButton\n await First");
  EXPECT_EQ(game.server().Last(kListPath).target, "/v1/content/get-contents?minigame=vezazov10&game_id=veyra-tides");
  std::vector<std::string> names;
  for (const auto* slot : Slots()) names.push_back(slot->gameId);
  EXPECT_EQ(names, (std::vector<std::string>{"", "", "First", "Second", ""}));

  // None of these replies holds a list to show, whether empty, an error, an odd status or no JSON
  // at all. The five slots from before must stay.
  for (const char* body : {R"({"data":{"contents":[]}})", R"({"status":"ERROR"})", R"({"status":"odd"})", "{}", "<"}) {
    game.server().Answer(kListPath, 200, body);
    game.Run("tap ClosePublicGamePanel\n tap OpenPublicGameButton\n wait 0.1");
    EXPECT_EQ(Slots().size(), 5u) << body;
  }

  game.server().Answer(kPlayPath, 500, "{}");
  // The second play button shown is that of "Second", as the target and the skin below confirm.
  game.Run("tap PlayButton#2\n wait 0.2");
  EXPECT_FALSE(UIPopup::Instance->isOpen()) << "there is nothing to say";
  game.server().Answer(kPlayPath, 402, R"({"message":"Too poor"})");
  game.Run("tap PlayButton#2\n await Too poor\n tap confirmButton");
  game.server().Answer(kPlayPath, 200, R"({"status":"success","data":{"session_id":"s2"}})");
  game.Run("tap PlayButton#2\n wait 0.5");
  // The id is escaped as one path segment. Left raw, the slashes and dots in "B/../?" would lead
  // to another path and the question mark would start a query.
  EXPECT_EQ(game.server().Last(kPlayPath).target, "/v1/content/play/B%2F..%2F%3F");
  EXPECT_TRUE(Wears("skin-wall-sandcastle"));
  EXPECT_EQ(booth().SessionId, "s2");
}

TEST_F(UserGamesTest, PublishingSucceedsOnlyWithAGoodTransferAndAnId) {
  // A good status without an id is refused, and so is an id that comes with a bad status. The key
  // "messge" is spelled as the client reads it.
  const struct {
    int status;
    const char* body;
    const char* shown;
  } refusals[] = {{200, R"({"status":1,"messge":"No thanks"})", "No thanks"},
                  {200, "{}", "could not be published"},
                  {500, R"({"data":{"id":"x"}})", "could not be published"}};
  for (const auto& [status, body, shown] : refusals) {
    game.server().Answer(kPublishPath, status, body);
    booth().PublishUI({}, {}, "Name", 1, "Words");
    game.Run(fmt::format("await {}\n tap confirmButton", shown));
  }
  // Here the transfer itself fails. After that and the three refusals, no id may have entered the
  // save.
  game.server().Fail(kPublishPath);
  booth().PublishUI({}, {}, "Name", 1, "Words");
  game.Wait(0.2f);
  EXPECT_TRUE(LiveGameData().listContent.empty());

  game.server().Answer(kPublishPath, 200, R"({"data":{"id":"x"}})");
  booth().PublishUI({{"Wall", "w"}}, {{"items_70", 20, 0.1f}}, "Name", 3, "Words");
  game.Run("await Content created successfully");
  EXPECT_EQ(LiveGameData().listContent, std::vector<std::string>{"x"});
  // Skins and rewards travel as JSON text inside the metadata, in the order in which the list is
  // read back. The rewards are repeated in "rewards" under other key names. The chance 0.1f has to
  // appear as 0.1, without the digits a float gains when widened.
  EXPECT_EQ(game.server().Last(kPublishPath).body,
            R"({"minigame":"vezazov10","game_id":"veyra-tides","tags":"veyra-tides","metadata":{"contents":["Name",)"
            R"("[{\"skinType\":\"Wall\",\"SkinId\":\"w\"}]",)"
            R"("[{\"rewardId\":\"items_70\",\"rewardAmount\":20,\"rewardChance\":0.1}]","Words"]},)"
            R"("cost":3,"rewards":[{"item_id":"items_70","amount":20,"win_rate":0.1}]})");
}

TEST_F(UserGamesTest, TheRankedListAndTrackingReachTheService) {
  const auto ranked = game.Await(client().GetListRankedUGCContent());
  ASSERT_FALSE(ranked.empty());
  EXPECT_EQ(game.Await(client().Tracking({SupabaseManager::Instance->UserId(), ranked[0].id, "like", 5})), "Tracked");
  // An event may be tracked only under the signed-in player's own id.
  EXPECT_THROW(game.Await(client().Tracking({"somebody else", ranked[0].id, "like", 5})), std::runtime_error);
}

/// In a paid session of the sample that costs 2 coins and pays 3.
class ClaimTest : public UserGamesTest {
 protected:
  // Starting takes 2 of the 10 coins, so each test body begins with 8.
  ClaimTest() {
    BuyCoins(10);
    game.Run("tap OpenPublicGameButton\n tap PlayButton\n tap startButton");
  }
  static constexpr const char* kWinInVain = "tap StopButton\n await could not be collected\n tap confirmButton";
};

// Follows the coins through two sessions: 8 + 3 = 11 after the first win, 9 once the second is
// paid for, 12 after its win. Sending the first claim again is refused as a conflict.
TEST_F(ClaimTest, AWinIsPaidOnceAndItsClaimIsNeverLogged) {
  game.Run("tap StopButton\n await you win 3\n tap ClosePreview");
  EXPECT_EQ(coins(), 11);
  EXPECT_EQ(booth().CostTMP->text(), "2 <sprite name=silverflow>") << "the price is in coins, not credits";
  const Json claim = game.server().Last(kClaimPath).json();
  EXPECT_EQ(game.Call("POST", kClaimPath, token(), claim).status, 409);
  EXPECT_EQ(game.Logged(claim["data"].String()) + game.Logged(claim["session_id"].String()), 0);

  game.Run("tap startButton\n wait 0.2");
  EXPECT_EQ(coins(), 9);
  EXPECT_EQ(game.server().Count(kClaimPath), 1);
  Json forged = claim;
  // The enciphered data belongs to one session, so pairing it with another session's id must be
  // rejected.
  EXPECT_EQ(game.Call("POST", kClaimPath, token(), forged.Set("session_id", booth().SessionId)).status, 400);
  game.Run("tap StopButton\n tap ClosePreview\n tap LeaveVezazov10\n wait 0.5");
  EXPECT_EQ(coins(), 12);
  // A session that was claimed is over, so leaving the panel must not report it as left.
  EXPECT_EQ(game.server().Count(kLeavePath), 0);
}

TEST_F(ClaimTest, AFailedClaimIsSentAgainBeforeAnotherSessionIsPaidFor) {
  game.server().Fail(kClaimPath);
  game.Run(kWinInVain);
  game.server().Answer(kClaimPath, 503);
  game.Run("tap startButton\n await could not be collected\n tap confirmButton");
  // The start retried the old claim first and that failed again, so no second session may have
  // been bought.
  EXPECT_EQ(game.server().Count(kPlayPath), 1);

  game.server().Pass(kClaimPath);
  game.Run("tap startButton\n await you win 3\n wait 0.2");
  EXPECT_EQ(game.server().Count(kPlayPath), 2);
  // Once the claim passes, the same tap pays out the 3 coins and then buys the new session for 2,
  // which leaves 9.
  EXPECT_EQ(coins(), 10 - 2 + 3 - 2);
}

TEST_F(ClaimTest, AFailedClaimOutlastsARestartAndARefusedOneBlocksNothing) {
  game.server().Fail(kClaimPath);
  game.Run(kWinInVain);
  const std::string claim = game.server().Last(kClaimPath).body;
  game.Restart();
  game.server().ClearRequests();
  game.server().Answer(kClaimPath, 409, R"({"message":"Too late"})");
  game.Run("tap OpenPlayModeSelectPanel\n tap OpenPublicGameButton\n tap PlayButton\n await Too late\n wait 0.2");
  // The claim is sent unchanged after the restart, so it must have been stored in full.
  EXPECT_EQ(game.server().Last(kClaimPath).body, claim);
  EXPECT_EQ(game.server().Count(kPlayPath), 1);
  // A refusal is final: the claim is dropped, whereas one that failed in transit is kept.
  EXPECT_FALSE(KeptClaim(SupabaseManager::Instance->UserId()));
}

TEST_F(ClaimTest, AWinAfterASignOutWaitsForTheAccountThatPaid) {
  // The first pass stops the game signed out, the second under another account. The start near the
  // end of the first pass opens the session that the second one stops.
  for (const bool asAnother : {false, true}) {
    game.server().ClearRequests();
    const int before = coins();
    game.SignOut();
    if (asAnother) game.SignIn("other@example.com");
    game.Run("tap StopButton\n await kept for the account that paid\n tap confirmButton");
    EXPECT_EQ(game.server().Count(kClaimPath), 0);

    game.SignIn();
    game.Run("tap startButton\n await you win 3\n tap ClosePreview");
    // One tap settles the kept claim and pays for a new session, so each pass adds one coin: 8, 9,
    // 10.
    EXPECT_EQ(coins(), before + 3 - 2);
  }
}

TEST_F(UserGamesTest, ClaimedClothesAreSavedAtOnceThoughThePanelHasBeenLeft) {
  game.server().Answer(kClaimPath, 200, R"({"status":"success","message":"Ahoy"})");
  game.server().Hold(kClaimPath);
  // The braces hold skins, rewards, session id, content id and price.
  MinigameSelector::instance->EnterMinigameFromPublicGame("vezazov10", {{}, {{"items_111", 1, 1}}, "s", "A", 1});
  game.Run("tap startButton");
  booth().StopTheGame();
  booth().exitBtn->onClick.Invoke();
  game.Wait(1);
  // Makes sure the panel is really gone before the reply is released; otherwise the test would
  // prove nothing about a late answer.
  ASSERT_FALSE(booth().active());
  game.server().Release();
  game.Run("await Ahoy");
  for (const CharacterClothing* piece : AssetsManager::Instance->GetClothingGroupByItemID("items_111")->clothes) {
    EXPECT_TRUE(game.SavedJson()["obtainedItemsDict"][piece->itemID].Bool()) << piece->itemID;
  }
}

TEST_F(ClaimTest, ALeaveNoticeOutlastsThePanel) {
  game.server().Hold(kLeavePath);
  game.Run("tap LeaveVezazov10\n wait 1");
  game.server().Release();
  game.WaitUntil([&] { return game.Logged("You left the game") == 1; }, 5);
}

}  // namespace
}  // namespace veyra
