/*
 * Follows player-made games through their whole life: coins are bought, a game is published with a
 * pool of prizes, another player pays for a session and claims a reward. Ada is the author and bo
 * the player, each starting a test with 100 coins. A claim must be enciphered with a key built
 * from its session, which the fixture does the way a client would. Most checks compare balances
 * before and after, so that coins are neither created nor lost.
 */
#include <fmt/core.h>

#include "backend/core/text.h"
#include "services_test.h"

namespace veyra::backend {
namespace {

constexpr const char* kCoin = "items_70";

class ContentTest : public ServicesTest {
 protected:
  Json Items(const Player& player) { return Get(player, "/v1/content/get-items/com.orvelnest.veyra")["data"]["items"]; }
  // Counts on the coins being the first item in the list; the prizes won later are looked up at
  // index 1.
  int Coins(const Player& player) { return Items(player).At(0)["amount"].Int(-1); }
  int Trade(const Player& player, const std::string& route, int amount) {
    return Post(player, "/v1/content/" + route, Json::Object({{"amount", amount}})).status;
  }
  static Json Reward(const std::string& itemId, int amount, double rate = 0.5) {
    return Json::Object({{"item_id", itemId}, {"amount", amount}, {"win_rate", rate}});
  }
  // Describes the rewards twice: as JSON text among the contents, which players are shown, and as
  // the list the server pays from. The two must agree for the form to be accepted. The text is
  // built first because the list is moved away at the end.
  static Json Form(std::vector<Json> rewards, int cost = 5, const std::string& skins = "[]") {
    Json shown = Json::Array();
    for (const Json& reward : rewards) {
      shown.Push(Json::Object(
          {{"rewardId", reward["item_id"]}, {"rewardAmount", reward["amount"]}, {"rewardChance", reward["win_rate"]}}));
    }
    return Json::Object(
        {{"minigame", "vezazov10"},
         {"game_id", "veyra"},
         {"tags", "veyra"},
         {"metadata", Json::Object({{"contents", Json::Array({"Mine", skins, shown.Dump(), "About"})}})},
         {"cost", cost},
         {"rewards", Json::Array(std::move(rewards))}});
  }
  Json Listed() { return Get(bo, "/v1/content/get-contents?minigame=vezazov10&game_id=veyra")["data"]["contents"]; }
  /// Gives the short id.
  std::string Publish(const Json& form) {
    // The new game's id is taken from the top of the list, so this relies on the latest game being
    // listed first.
    EXPECT_EQ(Post(ada, "/v1/content/create-content", form)["status"], "success");
    return Listed().At(0)["shorten_id"].String();
  }
  std::string Play(const std::string& game) {
    return Get(bo, "/v1/content/play/" + game)["data"]["session_id"].String();
  }
  // Passing another session as the last argument enciphers the claim with the wrong key while
  // still naming the right session.
  Response Claim(const Player& player, const std::string& game, const std::string& session, const std::string& itemId,
                 int amount, const std::string& keySession = {}) {
    const std::string key =
        Setting("UgcClaimKeyPrefix") + (keySession.empty() ? session : keySession) + Setting("UgcClaimKeySuffix");
    std::string text = fmt::format(R"([{{"item_id":"{}","amount":{}}}])", itemId, amount);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Adds the positions of the text and key characters in the alphabet, wrapping at 62:
      // positions 60 and 5 give 65, hence 3. Quotes, braces and underscores pass unchanged, yet
      // still use up a key character, because the key is indexed by the position in the text.
      const auto a = kLettersAndDigits.find(text[i]), b = kLettersAndDigits.find(key[i % key.size()]);
      if (a != text.npos && b != text.npos) text[i] = kLettersAndDigits[(a + b) % 62];
    }
    return Post(player, "/v1/content/claim-reward",
                Json::Object({{"session_id", session}, {"shorten_id", game}, {"data", PercentEncode(text)}}));
  }
  // Runs after both players have signed up, since they are members initialised during
  // construction.
  void SetUp() override {
    Trade(ada, "buy-coins", 100);
    Trade(bo, "buy-coins", 100);
  }

  const Player ada = SignUp("ada");
  const Player bo = SignUp("bo");
};

TEST_F(ContentTest, CoinsTradeOneForOne) {
  const int credits = Credits(ada);
  EXPECT_EQ(Trade(ada, "buy-coins", 0), 400);
  EXPECT_EQ(Trade(ada, "sell-coins", -1), 400);
  EXPECT_EQ(Trade(ada, "buy-coins", credits + 1), 402);
  EXPECT_EQ(Trade(ada, "sell-coins", 101), 402);
  EXPECT_EQ(Trade(ada, "sell-coins", 100), 200);
  EXPECT_EQ(Credits(ada), credits + 100);
  EXPECT_EQ(Coins(ada), 0);
  EXPECT_EQ(Get(ada, "/v1/content/play/POCKET")["message"], "You don't have enough coins");
}

TEST_F(ContentTest, OnePublishesAndAnotherPaysPlaysAndWins) {
  // Ada must own the item before she can offer it as a prize; without it the form is refused, as a
  // later test shows.
  Buy(ada, "items_111");
  const std::string game = Publish(Form({Reward(kCoin, 25), Reward("items_111", 1)}));
  const Json listed = Listed().At(0);
  EXPECT_EQ(listed["author_id"], ada.id);
  EXPECT_EQ(Get(ada, "/v1/content//" + listed["id"].String())["data"]["content"]["contents"].At(0), "Mine");

  EXPECT_EQ(Claim(bo, game, Play(game), kCoin, 2)["status"], "success");
  EXPECT_EQ(Claim(bo, game, Play(game), "items_111", 1)["status"], "success");
  // Bo pays 5 for each of two sessions and wins 2 coins, which leaves 92.
  EXPECT_EQ(Coins(bo), 100 - 5 + 2 - 5);
  // The 25 coins of the pool leave ada's balance on publishing, and both entry fees come to her:
  // 100 - 25 + 5 + 5 = 85.
  EXPECT_EQ(Coins(ada), 100 - 25 + 5 + 5);
  EXPECT_EQ(Items(bo).At(1)["item_id"], "items_111");
  EXPECT_EQ(Items(ada).At(1)["item_id"], "items_111");
}

TEST_F(ContentTest, ForgedStolenAndReplayedClaimsAreRefused) {
  const std::string session = Play("POCKET");
  const std::string left = Play("POCKET");
  EXPECT_EQ(Get(ada, "/v1/content/leave/POCKET/" + session).status, 404);
  EXPECT_EQ(Get(bo, "/v1/content/leave/POCKET/" + left).status, 200);
  // Read after both sessions were paid for, so the final balance shows the reward alone.
  const int coins = Coins(bo);

  // The refused claims on this session must not use it up, because the honest claim for 3 coins
  // further down still has to succeed, and then only once.
  EXPECT_EQ(Claim(bo, "POCKET", session, kCoin, 30).status, 400);
  EXPECT_EQ(Claim(bo, "POCKET", session, "items_111", 1).status, 400);
  EXPECT_EQ(Claim(bo, "POCKET", session, kCoin, 3, left).status, 400);
  EXPECT_EQ(Claim(bo, "SAILOR", session, "items_111", 1).status, 404);
  EXPECT_EQ(Claim(ada, "POCKET", session, kCoin, 3).status, 404);
  EXPECT_EQ(Claim(bo, "POCKET", left, kCoin, 3).status, 409);
  EXPECT_EQ(Claim(bo, "POCKET", session, kCoin, 3).status, 200);
  EXPECT_EQ(Claim(bo, "POCKET", session, kCoin, 3).status, 409);
  EXPECT_EQ(Coins(bo), coins + 3);
  EXPECT_EQ(Coins(ada), 100);
}

TEST_F(ContentTest, AGameSellsNoMoreSessionsThanItsPoolCanPay) {
  const std::string game = Publish(Form({Reward(kCoin, 100)}, 1));
  std::vector<std::string> sessions;
  // Ten sessions that may each claim 10 coins commit the whole pool of 100, so the eleventh is
  // refused before anything has been won.
  for (int i = 0; i < 10; ++i) sessions.push_back(Play(game));
  EXPECT_EQ(Get(bo, "/v1/content/play/" + game).status, 409);
  for (const std::string& session : sessions) EXPECT_EQ(Claim(bo, game, session, kCoin, 10).status, 200);
  EXPECT_EQ(Get(bo, "/v1/content/play/" + game).status, 409);
  // Ada ends with 100 - 100 + 10 = 10 coins and bo with 100 - 10 + 100 = 190, the same 200 they
  // began with.
  EXPECT_EQ(Coins(ada) + Coins(bo), 200);
}

TEST_F(ContentTest, ARefusedGameCostsNothingAndSaysWhy) {
  const Json coin = Reward(kCoin, 10);
  // Shows players a prize of 1000 coins while the list to be paid from offers 10.
  Json lying = Form({Reward(kCoin, 1000)});
  lying.Set("rewards", Json::Array().Push(coin));
  const std::size_t games = Listed().Items().size();
  // The other forms break one rule each, such as a cost below 1, a repeated reward, 101 coins when
  // ada has 100, or a win rate above 1. In the one with items_111 the coins come first and are
  // valid, so a refusal must not keep what was already checked.
  for (const Json& form :
       {lying, Form({coin}, 5, "[7]"), Form({}), Form({coin}, 0), Form({coin}, -5), Form({coin}, 5, "not a list"),
        Form({coin, coin}), Form({Reward(kCoin, 101)}), Form({Reward(kCoin, -10)}), Form({Reward(kCoin, 10, 2)}),
        Form({coin, Reward("items_111", 1)}), Form({Reward("credits", 1)})}) {
    const Response response = Post(ada, "/v1/content/create-content", form);
    EXPECT_EQ(response.status / 100, 4) << form.Dump();
    EXPECT_EQ(response["status"], "error");
    EXPECT_TRUE(response["messge"].IsString());
  }
  EXPECT_EQ(Coins(ada), 100);
  EXPECT_EQ(Listed().Items().size(), games);
}

TEST_F(ContentTest, PlaysAndRatingsRankTheGames) {
  const auto best = [&] { return Get(ada, "/v1/content/get-ranked-contents")["data"]["contents"].At(0)["shorten_id"]; };
  // Always sends ada's token, so any other id in the body has to be refused.
  const auto track = [&](const std::string& userId) {
    return Post(ada, "/v1/tracking/",
                Json::Object({{"user_id", userId}, {"content_id", "GROTTO"}, {"action", "rate"}, {"rate", 5}}));
  };
  Play("PUDDLE");
  EXPECT_EQ(track(bo.id).status, 403);
  EXPECT_EQ(best(), "PUDDLE");
  EXPECT_EQ(track(ada.id)["messge"], "Tracked");
  EXPECT_EQ(best(), "GROTTO");

  for (int repeat = 0; repeat < 8; ++repeat) {
    Play("PUDDLE");
    // Each round uses a new action name, so the server cannot rely on equal names to spot the
    // repeats. Nine plays and eight ratings from bo must still not lift this game above the one
    // ada rated 5.
    Post(bo, "/v1/tracking/",
         Json::Object({{"user_id", bo.id}, {"content_id", "PUDDLE"}, {"action", std::to_string(repeat)}, {"rate", 2}}));
  }
  EXPECT_EQ(best(), "GROTTO") << "one player counts once";
}

}  // namespace
}  // namespace veyra::backend
