/*
 * Runs the friends panel in a real game against a fake friends service. FriendManager is the
 * screen and FriendshipDataManager makes the calls behind it; a tap starts a call, and the answer
 * later changes the rows, the messages and the buttons. Tests therefore wait or await a text
 * before they check. By holding an answer they can also time a call out, sign out or leave the
 * scene while it is under way.
 */
#include "expedition/echoes/echo_banner.h"
#include "services/session/supabase_manager.h"
#include "shell/hub/scene_loader.h"
#include "social/friends/friend_manager.h"
#include "social/friends/friend_slot.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Has to stay above the three paths, which are built from it at start-up in the order written.
// Given alone to the server it stands for all the paths below it.
const std::string kUsers = "/v1/users";
const std::string kList = kUsers + "/get-friends";
const std::string kCode = kUsers + "/get-friend-code";
const std::string kSend = kUsers + "/send-friend-request";
constexpr const char* kOtherEmail = "other@example.com";

class Friends : public testing::Test {
 protected:
  Friends() {
    game.Wait(3);  // The panel's own first fetches are over.
    game.Run("tap OpenPanelBtn");
  }

  static FriendManager& panel() { return *FriendManager::instance; }
  static FriendshipDataManager& client() { return *FriendshipDataManager::instance; }
  // Reads the codes as the rows show them: a friend's is bare, while a request's carries the
  // prefix "Code:".
  static std::vector<std::string> Codes(Node& rows) {
    std::vector<std::string> codes;
    for (FriendSlot* row : rows.GetAllInChildren<FriendSlot>()) codes.push_back(row->FriendNameTMP->text());
    return codes;
  }
  static std::vector<std::string> FriendCodes() { return Codes(*panel().ContentPanel); }
  void Refresh() {
    game.Run("tap RefreshBtn");
    game.Wait(0.5f);
  }
  // Asks the service directly with the given token, so the other account's code is known without
  // signing the game in to it.
  std::string CodeOf(const std::string& token) {
    return Json::Parse(game.Call("GET", kCode, token).body).value()["data"].String();
  }

  TestGame game{{.signedIn = true}};
};

TEST_F(Friends, TwoAccountsBecomeFriendsAndEachSeesOnlyItsOwnPanel) {
  const std::string own = panel().MyIdTMP->text();
  const std::string otherToken = game.TokenOf(kOtherEmail);
  const std::string other = CodeOf(otherToken);
  // This profile is what the first player will see in the end: level 3, and Otterlo at 4 for a
  // damage of 12.
  const Json save = *Json::Parse(R"({"currentDataBankLevel": 3, "PlayerEquippedEchoes": {"Otterlo": 4}})");
  game.Call("POST", "/v1/storage/save", otherToken, Json::Object({{"app_id", AppId()}, {"data", save}}));
  game.Run("tap CopyClipBoardBtn\n tap codeField\n type " + other + "\n tap SendRequestBtn\n await Request Sent");
  EXPECT_EQ(GameInput().Clipboard(), own);
  game.Run("tap CloseFriendCanvas");

  // Signing out has to empty the panel of the first account's code and rows before the second one
  // signs in.
  game.SignOut();
  EXPECT_EQ(panel().MyIdTMP->text(), "");
  EXPECT_EQ(panel().FriendRequestContentPanel->childCount(), 0);
  game.Run("tap OpenPanelBtn\n await Please Sign In To Access Friend List\n tap confirmButton");
  EXPECT_FALSE(panel().FriendCanvas->shown());

  game.SignIn(kOtherEmail);
  game.Run("tap OpenPanelBtn\n await " + other + "\n tap RequestListBtn\n await Code:" + own);
  // The second Accept button belongs to the request sent above, as the friend list then shows.
  // That first account has saved no profile, hence the text about missing data.
  game.Run("wait 0.5\n tap AcceptBtn#2\n await Request Accepted\n tap FriendListBtn\n await Player have no data");
  EXPECT_EQ(FriendCodes(), std::vector{own});
  game.Run("tap CloseFriendCanvas");

  game.SignOut();
  EXPECT_TRUE(FriendCodes().empty());
  game.SignIn();
  game.Run("tap OpenPanelBtn\n await lv. 3|damage: 12");
  EXPECT_EQ(FriendCodes(), std::vector{other});
}

TEST_F(Friends, DecliningAndUnfriendingReachTheService) {
  game.Run("tap RequestListBtn\n wait 0.5\n tap DeclineBtn\n await Request Declined");
  // At this service a request to KELPIE makes a friend at once, which other tests use to get a row
  // quickly.
  game.Run("tap codeField\n type KELPIE\n tap SendRequestBtn\n await Request Sent");
  Refresh();
  game.Run("expect No requests are waiting.");
  EXPECT_EQ(FriendCodes(), std::vector<std::string>{"KELPIE"});

  // Starts without a value, so a callback that never ran can't be mistaken for one with an empty
  // message.
  std::optional<std::string> message;
  client().PostFriendCodeMethods("KELPIE", PostMethods::Unfriend, [&](const auto& reply) { message = reply; });
  game.Run("await Unfriended");
  EXPECT_EQ(message, "Unfriended");
  // Asks the service again, so the friend is gone there and not just from the rows.
  EXPECT_TRUE(game.Await(client().getfriend()).value().empty());
}

TEST_F(Friends, RequestsHaveTheServicesForm) {
  const SeenRequest list = game.server().Last(kList);
  EXPECT_EQ(list.method, "GET");
  EXPECT_EQ(list.Header("Authorization"), BearerHeader());
  EXPECT_EQ(list.Header("Content-Type"), "application/json");
  EXPECT_EQ(list.json(), Json::Object({{"game_id", AppId()}}));
  // The id is percent-encoded in the query, or its & and = would split it into other parameters.
  // With an empty id the query is left out altogether.
  for (const auto& [id, query] : {std::pair("a&b=/c", "?game_id=a%26b%3D%2Fc"), std::pair("", "")}) {
    client().GAME_ID = id;
    game.Await(client().getfriend());
    EXPECT_EQ(game.server().Last(kList).target, kList + query);
  }

  // The quote in the code would break a body put together without escaping. The service refuses
  // the code, yet the attempt still uses it up, so the next tap sends nothing.
  game.Run("tap codeField\n type A\"B\n tap SendRequestBtn\n await failed");
  EXPECT_EQ(game.server().Last(kSend).Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(game.server().Last(kSend).json(), Json::Object({{"friend_code", "A\"B"}}));
  game.Run("tap SendRequestBtn\n wait 0.5");
  EXPECT_EQ(game.server().Count(kSend), 1) << "an attempt empties the typed code";
}

TEST_F(Friends, SendIsGreyedWhileThereIsNoCodeToSend) {
  const Node& send = panel().SendRequestBtn->node();
  game.Frames();
  EXPECT_TRUE(send.greyed);
  game.Run("tap codeField\n type KELPIE");
  EXPECT_FALSE(send.greyed);
  game.Run("tap SendRequestBtn\n await Request Sent");
  // The field still shows the text while the code to send is already empty. The button follows the
  // code and not the field, and any edit, such as the Backspace below, fills the code again.
  EXPECT_EQ(panel().codeField->text(), "KELPIE");
  EXPECT_TRUE(send.greyed) << "the code has gone, and a second tap would send nothing";
  game.Run("tap codeField\n key Backspace");
  EXPECT_FALSE(send.greyed);
}

TEST_F(Friends, AFailedFetchLeavesTheScreenAsItWas) {
  game.Run("tap codeField\n type KELPIE\n tap SendRequestBtn\n await Request Sent");
  Refresh();
  const std::string own = panel().MyIdTMP->text();
  // A bad status with a good body, a body that is no JSON, JSON without data, and data with an
  // entry that is no object. Each must be refused as a whole.
  const FakeReply failures[] = {
      {500, R"({"data": []})"}, {200, "<html>"}, {200, R"({"status": "success"})"}, {200, R"({"data": [7]})"}};
  for (const FakeReply& failure : failures) {
    SCOPED_TRACE(failure.body);
    // Set on the common path, so the friends, the requests and the player's own code all fail in
    // the same refresh.
    game.server().Answer(kUsers, failure.status, failure.body);
    Refresh();
    EXPECT_EQ(FriendCodes(), std::vector<std::string>{"KELPIE"});
    EXPECT_EQ(Codes(*panel().FriendRequestContentPanel), std::vector<std::string>{"Code:MOONCRAB"});
    EXPECT_EQ(panel().MyIdTMP->text(), own);
  }

  // An empty list that did arrive is no failure: it clears the row. Once there are no rows to
  // keep, a failed fetch has to say so, or it would look like having no friends.
  game.server().Answer(kList, 200, R"({"data": []})");
  Refresh();
  game.Run("expect No friends yet");
  game.server().Answer(kList, 500);
  Refresh();
  game.Run("expect Your friends could not be fetched");
}

TEST_F(Friends, AnAnswerIsDroppedAfterItsLimitOrASignOut) {
  game.server().Answer(kList, 200, R"({"data": [{"friend_code": "LATE"}]})");
  game.server().Hold(kList);
  Refresh();
  // With the half second in Refresh this makes 4.5 seconds, just inside the limit; one second more
  // is past it. Refresh stays locked in the meantime.
  game.Wait(4);
  EXPECT_EQ(game.Logged("Task timed out"), 0);
  EXPECT_FALSE(panel().RefreshBtn->interactable());
  game.Wait(1);
  EXPECT_EQ(game.Logged("Task timed out"), 1);
  game.server().Release();
  game.Wait(1);
  // The answer released after the limit does arrive, but LATE must not turn into a row.
  EXPECT_TRUE(FriendCodes().empty());
  EXPECT_EQ(client().loadingText, "");

  // Now the player's own code is under way during the sign-out. Its answer must not write the old
  // account's code into the emptied panel.
  game.server().Hold(kCode);
  Refresh();
  game.Run("tap CloseFriendCanvas");
  game.SignOut();
  game.server().Release();
  game.Wait(1);
  EXPECT_EQ(game.Logged("GetUserID Task timed out"), 0);
  EXPECT_EQ(panel().MyIdTMP->text(), "");
}

TEST_F(Friends, AnActionThatTimesOutGivesItsButtonsBack) {
  game.server().Hold(kUsers + "/accept");
  // An action is given more time than the list: it is still loading after nine seconds, when a
  // fetch would long have timed out. Both buttons stay locked, so the request can't be answered
  // twice.
  game.Run("tap RequestListBtn\n wait 0.5\n tap AcceptBtn\n wait 9\n expect Loading");
  const auto& row = *panel().FriendRequestContentPanel->GetInChildren<FriendSlot>();
  EXPECT_FALSE(row.AcceptBtn->interactable() || row.DeclineBtn->interactable());
  game.Run("await timed out");
  EXPECT_TRUE(row.AcceptBtn->interactable() && row.DeclineBtn->interactable());
}

TEST_F(Friends, AnActionOutlivesTheHub) {
  game.server().Hold(kUsers + "/accept");
  game.Run("tap RequestListBtn\n wait 0.5\n tap AcceptBtn");
  SceneLoader::Instance->LoadScene(kPlinkoScene);
  // The answer is released only when the panel is gone, so it has to be handled by the client
  // alone, with no row left to update.
  game.WaitUntil([] { return !FriendManager::instance; });
  game.server().Release();
  game.WaitUntil([] { return client().loadingText == "Request Accepted"; });
}

TEST_F(Friends, ARowShowsWhatFitsOfAProfile) {
  // Places belong to kinds of echo and not to the order in the profile. Otterlo at 4 adds 12 and
  // Pinchkin at 2 adds 2, which gives 14; names that are not known add nothing. Of six echoes just
  // five count, so five at 2 give 10 and Moonmother is left out. A sum too large for an int stops
  // at 2147483647.
  const struct {
    std::string profile, info;
    std::vector<int> cardsByPlace;
  } cases[] = {
      {"null", "Player have no data", {0, 0, 0, 0, 0}},
      {R"({"currentDataBankLevel": 2})", "lv. 2|damage: 0", {0, 0, 0, 0, 0}},
      {R"({"PlayerEquippedEchoes": {"null1": 0, "Otterlo": 4, "Unknown": 5, "Pinchkin": 2}})",
       "lv. 0|damage: 14",
       {0, 1, 0, 1, 0}},
      {R"({"PlayerEquippedEchoes": {"Pinchkin": 2, "Blubbet": 2, "Twinklet": 2, "Peeplet": 2, "Urchip": 2,
           "Moonmother": 5}})",
       "lv. 0|damage: 10",
       {1, 1, 1, 1, 1}},
      {R"({"PlayerEquippedEchoes": {"Moonmother": 2000000000}})", "lv. 0|damage: 2147483647", {1, 0, 0, 0, 0}},
  };
  for (const auto& [profile, info, cardsByPlace] : cases) {
    SCOPED_TRACE(profile);
    // The profile goes in as raw JSON, so the first case is a real null and not the word in
    // quotes.
    game.server().Answer(kList, 200, R"({"data": [{"friend_code": "PAL", "profile": )" + profile + "}]}");
    Refresh();
    const auto& row = *panel().ContentPanel->GetAllInChildren<FriendSlot>().at(0);
    EXPECT_EQ(row.FriendInfoTMP->text(), info);
    std::vector<int> cards;
    for (const auto& place : row.EchoBannerList) cards.push_back(place->GetInChildren<EchoBanner>() ? 1 : 0);
    EXPECT_EQ(cards, cardsByPlace);
  }
}

TEST_F(Friends, ARestoredSessionFillsThePanel) {
  const std::string own = panel().MyIdTMP->text();
  // An empty code would make the await below pass at once and prove nothing.
  ASSERT_FALSE(own.empty());
  game.Restart();
  game.Run("tap OpenPanelBtn\n await " + own);
}

TEST_F(Friends, ASignOutUnderTheOpenPanelStopsItsCalls) {
  game.SignOut();
  // Cleared after the sign-out, so the count at the end holds only what the two taps cause.
  game.server().ClearRequests();
  game.Run("tap codeField\n type KELPIE\n tap SendRequestBtn\n await Login to use this feature.");
  game.Run("tap RefreshBtn\n await Login To Access Friend List");
  EXPECT_FALSE(panel().RefreshBtn->interactable());
  // Refresh is locked for about a second even when no call was made, and must then come back by
  // itself.
  game.Wait(1.2f);
  EXPECT_TRUE(panel().RefreshBtn->interactable());
  EXPECT_EQ(game.server().Count(kUsers), 0);
}

TEST_F(Friends, QuickTabChangesLeaveOnePageInView) {
  // The first slide is given time to end, but the last two taps follow each other at once, so the
  // third starts while the second is still moving the pages. The last tap must decide where both
  // pages stop.
  game.Run("tap RequestListBtn\n wait 1\n tap FriendListBtn\n tap RequestListBtn\n wait 1");
  EXPECT_FLOAT_EQ(panel().FriendInfoPanel->position().x, FriendManager::kPageOutX);
  EXPECT_FLOAT_EQ(panel().FriendRequestPanel->position().x, FriendManager::kPageInX);
}

}  // namespace
}  // namespace veyra
