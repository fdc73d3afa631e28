/*
 * Covers friend codes, requests and the team a friend may see. Each test starts with two new
 * players whose codes are already known, then sends, accepts or declines requests by code and
 * reads the lists from both sides. Team profiles come from the cloud save, so a test that needs
 * one saves it first.
 */
#include <set>

#include "services_test.h"

namespace veyra::backend {
namespace {

class FriendsTest : public ServicesTest {
 protected:
  /// The game's fetches are GETs that carry a body.
  Json Fetch(const Player& player, const std::string& route) {
    return Send("GET", "/v1/users/" + route, HeadersOf(player), R"({"game_id":""})")["data"];
  }
  // Gives just the status, which tells the refusals apart: 400 for a player's own code, 404 for
  // nothing to act on, 409 for a repeat.
  int Act(const Player& player, const std::string& route, const Json& code) {
    return Post(player, "/v1/users/" + route, Json::Object({{"friend_code", code}})).status;
  }

  const Player ada = SignUp("ada");
  const Player bo = SignUp("bo");
  // The codes must be declared after the players, because members are initialised in the order of
  // declaration and fetching needs a token.
  const Json adasCode = Fetch(ada, "get-friend-code");
  const Json bosCode = Fetch(bo, "get-friend-code");
};

TEST_F(FriendsTest, TwoPlayersBecomeFriendsAndSeeOnlyEachOthersTeam) {
  // Lumion is part of the save but must not reach bo, who may see the level and the equipped team.
  SaveToCloud(ada,
              *Json::Parse(R"({"Lumion":5,"currentDataBankLevel":3,"PlayerEquippedEchoes":{"null1":0,"Inkwick":4}})"));
  EXPECT_EQ(Act(ada, "send-friend-request", bosCode), 200);
  EXPECT_EQ(Act(ada, "send-friend-request", bosCode), 409);
  // The sender cannot accept on the other's behalf: to ada this is an outgoing request, so there
  // is nothing for her to accept.
  EXPECT_EQ(Act(ada, "accept-friend-request", bosCode), 404);
  EXPECT_EQ(Fetch(bo, "get-friends").Dump(), "[]");
  // Index 0 is taken by the sample request that new players find waiting.
  EXPECT_EQ(Fetch(bo, "incoming-friend-requests").At(1)["friend_code"], adasCode);

  EXPECT_EQ(Act(bo, "accept-friend-request", adasCode), 200);
  EXPECT_EQ(Fetch(bo, "get-friends?game_id=veyra").At(0)["profile"].Dump(),
            R"({"currentDataBankLevel":3,"PlayerEquippedEchoes":{"null1":0,"Inkwick":4}})");
  // Bo has saved nothing, so his profile is null rather than left out.
  EXPECT_EQ(Fetch(ada, "get-friends").At(0), Json::Object({{"friend_code", bosCode}, {"profile", nullptr}}));

  EXPECT_EQ(Act(bo, "unfriend", adasCode), 200);
  EXPECT_EQ(Fetch(ada, "get-friends").Dump(), "[]");
}

TEST_F(FriendsTest, RequestsCanBeDeclinedAndCrossingOnesAreAccepted) {
  EXPECT_EQ(Act(ada, "send-friend-request", adasCode), 400);
  EXPECT_EQ(Act(ada, "send-friend-request", "NOBODY"), 404);
  Act(ada, "send-friend-request", bosCode);
  EXPECT_EQ(Act(bo, "decline-friend-request", adasCode), 200);
  EXPECT_EQ(Act(bo, "accept-friend-request", adasCode), 404);

  // A declined request can be sent again, and bo's own request to ada then counts as accepting
  // hers.
  Act(ada, "send-friend-request", bosCode);
  EXPECT_EQ(Act(bo, "send-friend-request", adasCode), 200);
  EXPECT_EQ(Fetch(ada, "get-friends").Items().size(), 1u);
}

TEST_F(FriendsTest, AHugeTeamDoesNotSwellAFriendsList) {
  // The first name is far too long and is skipped instead of being cut. Of the thousand that
  // follow, the first five are kept in the order they were saved.
  Json team = Json::Object({{std::string(100'000, 'x'), 1}});
  for (int echo = 0; echo < 1000; ++echo) team.Set(std::to_string(echo), 1);
  SaveToCloud(bo, Json::Object({{"PlayerEquippedEchoes", team}}));
  Act(ada, "send-friend-request", bosCode);
  Act(bo, "accept-friend-request", adasCode);
  EXPECT_EQ(Fetch(ada, "get-friends").At(0)["profile"]["PlayerEquippedEchoes"].Dump(),
            R"({"0":1,"1":1,"2":1,"3":1,"4":1})");
}

TEST_F(FriendsTest, SampleFriendsAskFirstAcceptAtOnceAndFieldRealEchoes) {
  EXPECT_EQ(Fetch(ada, "incoming-friend-requests").Dump(), R"([{"friend_code":"MOONCRAB","status":"pending"}])");
  const Json samples = AssetJson("catalogue/services/friends.json");
  // Acting on the results would be needless here: the sizes compared below show that each sample
  // accepted without a further step.
  for (const Json& sample : samples.Items()) Act(ada, "send-friend-request", sample["friend_code"]);
  const Json friends = Fetch(ada, "get-friends");
  ASSERT_EQ(friends.Items().size(), samples.Items().size());
  EXPECT_EQ(friends.At(0)["profile"], samples.At(0)["profile"]);

  std::set<std::string> known;
  const Json echoes = AssetJson("catalogue/echoes/echoes.json");
  for (const Json& echo : echoes.Items()) known.insert(echo["EchoName"].String());
  for (const Json& sample : friends.Items()) {
    for (const auto& [echo, star] : sample["profile"]["PlayerEquippedEchoes"].Members()) {
      // Names that start with "null" are let through, like the null1 entry in the save of the
      // first test.
      EXPECT_TRUE(known.contains(echo) || echo.starts_with("null")) << echo;
    }
  }
}

}  // namespace
}  // namespace veyra::backend
