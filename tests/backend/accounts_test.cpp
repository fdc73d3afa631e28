/*
 * Checks accounts from the outside, by sending requests to the services and judging the status and
 * body that come back. Time is the fixture's `now`, which the tests move by hand, so expiry needs
 * no waiting. A Player carries the tokens from signing up or refreshing, and the helpers send them
 * along; the test of stored secrets also replaces the services to look at their file and log.
 */
#include "backend/core/crypto.h"
#include "engine/log.h"
#include "services_test.h"

namespace veyra::backend {
namespace {

class AccountsTest : public ServicesTest {
 protected:
  // Sent as an empty player, so the refresh token in the body is the only proof of who asks. That
  // is why it still works once the access token has expired.
  Response Refresh(const Player& player) {
    return Post({}, "/auth/v1/token?grant_type=refresh_token", Json::Object({{"refresh_token", player.refreshToken}}));
  }
  Response LoadFromCloud(const Player& player) {
    return Post(player, "/v1/storage/load", Json::Object({{"app_id", kAppId}}));
  }
  Response Redeem(const Player& player, const std::string& code) {
    return Post(player, "/v1/referral/add-presentee", Json::Object({{"referral_code", code}, {"app_id", kAppId}}));
  }
};

TEST_F(AccountsTest, SignUpAndSignInCheckWhatTheyAreGiven) {
  const Player ada = SignUp("ada");
  EXPECT_EQ(Get(ada, "/auth/v1/user")["email"], "ada@example.com");
  // The blank in front and the capital must lead to the account made above, not to a new one or a
  // refusal.
  EXPECT_EQ(PlayerOf(Authenticate("token?grant_type=password", " Ada@Example.com", kPassword)).id, ada.id);

  // The first row differs from ada's address only in case and must still count as taken. The last
  // holds a piece of SQL, which has to be treated as an ordinary unknown address.
  const struct {
    const char *route, *email, *password, *code;
  } refused[] = {
      {"signup", "ADA@example.com", kPassword, "user_already_exists"},
      {"signup", "no address", kPassword, "email_address_invalid"},
      {"signup", "bo@example.com", "12345", "weak_password"},
      {"token?grant_type=password", "ada@example.com", "wrong password", "invalid_credentials"},
      {"token?grant_type=password", "MOONCRAB", "", "invalid_credentials"},
      {"token?grant_type=password", "' OR 1=1 --", kPassword, "invalid_credentials"},
  };
  for (const auto& [route, email, password, code] : refused) {
    const Response response = Authenticate(route, email, password);
    // Integer division leaves the first digit, so 400 and 422 both pass; the error code below is
    // what tells the cases apart.
    EXPECT_EQ(response.status / 100, 4) << email;
    EXPECT_EQ(response["error_code"], code) << email;
  }
  EXPECT_EQ(Send("GET", "/auth/v1/settings?apikey=" + Setting("SupabaseAnonKey"), {}).status, 200);
  EXPECT_EQ(Send("GET", "/auth/v1/settings?apikey=wrong", {}).status, 401);
}

TEST_F(AccountsTest, ATokenExpiresIsRefreshedOnceAndEndsAtSignOut) {
  const Player first = SignUp("ada");
  // A token lasts 3600 seconds: at 3599 it is accepted, and one second later, at 3600 exactly, it
  // is refused.
  now += 3599;
  EXPECT_EQ(Get(first, "/auth/v1/user").status, 200);
  now += 1;
  EXPECT_EQ(Get(first, "/auth/v1/user").status, 401);

  const Player second = PlayerOf(Refresh(first));
  EXPECT_EQ(Get(second, "/auth/v1/user")["id"], first.id);
  // The refresh above used up this token, so a second use finds nothing.
  EXPECT_EQ(Refresh(first)["error_code"], "refresh_token_not_found");

  EXPECT_EQ(Post(second, "/auth/v1/logout").status, 204);
  // No time has passed since the refresh, so the refusal comes from the sign-out and not from
  // expiry.
  EXPECT_EQ(Get(second, "/auth/v1/user").status, 401);
  EXPECT_EQ(Refresh(second).status, 400);
}

TEST_F(AccountsTest, EveryPrivateRouteRefusesBadTokens) {
  const Player expired = SignUp("ada");
  now += 3600;
  // Bo signs up after the clock has moved, so these claims are still in date while ada's have run
  // out.
  const std::string good = SignUp("bo").token;
  // Cuts out the middle part with both of its dots: "h.c.s" gives ".c.", ready to be set between
  // another header and signature.
  const std::string claims = good.substr(good.find('.'), good.rfind('.') - good.find('.') + 1);
  // Each token fails for a reason of its own. The fourth joins bo's valid claims to the signature
  // of ada's token; the one signed with another key has a real player and a future expiry, so
  // nothing but the key is wrong. The last is a genuine setting, but no player's token.
  const std::string badTokens[] = {
      "",
      "rubbish",
      expired.token,
      expired.token.substr(0, expired.token.find('.')) + claims + expired.token.substr(expired.token.rfind('.') + 1),
      "eyJhbGciOiJub25lIn0" + claims,  // "alg": "none"
      SignToken(Json::Object({{"sub", expired.id}, {"exp", now + 60}}), "another key"),
      Setting("TailorQueryOrdersToken"),
  };
  // Both lists are kept by hand, so a new private route is covered only once it is added here.
  const char* gets[] = {"/auth/v1/user",
                        "/v1/referral/get-referral-code",
                        "/v1/credit/get-balance",
                        "/v1/items/get-user-items/app",
                        "/bot/characters",
                        "/v1/users/get-friends",
                        "/v1/users/get-friend-code",
                        "/v1/users/incoming-friend-requests",
                        "/v1/content/get-items/app",
                        "/v1/content/get-contents",
                        "/v1/content/get-ranked-contents",
                        "/v1/content//POCKET",
                        "/v1/content/play/POCKET",
                        "/v1/content/leave/POCKET/session"};
  const char* posts[] = {"/auth/v1/logout",
                         "/v1/storage/save",
                         "/v1/storage/load",
                         "/v1/referral/add-presentee",
                         "/api/openai/v1/chat/completions",
                         "/v1/credit/buy-item",
                         "/v1/tailor/query-public-orders/",
                         "/bot/characters/",
                         "/bot/characters/encore",
                         "/bot/generate",
                         "/ratings/objects/encore/rate",
                         "/ratings/objects/encore/download",
                         "/v1/users/send-friend-request",
                         "/v1/users/accept-friend-request",
                         "/v1/users/decline-friend-request",
                         "/v1/users/unfriend",
                         "/v1/content/buy-coins",
                         "/v1/content/sell-coins",
                         "/v1/content/create-content",
                         "/v1/content/claim-reward",
                         "/v1/tracking/"};
  for (const std::string& token : badTokens) {
    for (const char* route : gets) EXPECT_EQ(Get({.token = token}, route).status, 401) << route;
    // The body is an empty object, so a 401 shows that the token is judged before the contents
    // are.
    for (const char* route : posts) EXPECT_EQ(Post({.token = token}, route, Json::Object()).status, 401) << route;
  }
}

// Signing in through a provider ends in a redirect that carries the token, so the target has to be
// the app's link itself.
TEST_F(AccountsTest, AuthorizeRedirectsToTheAppsOwnLinkOnly) {
  const std::string link = std::string(kAppId) + "://login-callback/";
  const auto authorize = [&](const std::string& provider, const std::string& target) {
    return Send("GET", "/auth/v1/authorize?provider=" + provider + "&redirect_to=" + PercentEncode(target), {});
  };
  // Takes the token from between the start of the link and the first `&`, then asks the services
  // whose it is. Comparing ids shows that a provider leads to the same user each time, and another
  // provider to a different one.
  const auto userOf = [&](const Response& redirect) {
    const std::string start = link + "#access_token=";
    EXPECT_EQ(redirect.status, 302);
    EXPECT_TRUE(redirect.location.starts_with(start));
    const auto token = redirect.location.substr(start.size(), redirect.location.find('&') - start.size());
    return Get({.token = token}, "/auth/v1/user")["id"].String();
  };
  const std::string google = userOf(authorize("google", link));
  EXPECT_FALSE(google.empty());
  EXPECT_EQ(userOf(authorize("google", link)), google);
  EXPECT_NE(userOf(authorize("github", link)), google);
  // Here the right link is only the tail of a foreign address, so a check that merely searched for
  // it would let this through.
  EXPECT_EQ(authorize("google", "https://example.com/" + link).status, 400);
  EXPECT_EQ(authorize("email", link).status, 400);
  EXPECT_EQ(authorize("sample", link).status, 400);
}

TEST_F(AccountsTest, NoPasswordOrTokenIsStoredOrLogged) {
  std::string log;
  // Set up before the services start again, so their first lines are caught as well. The log is
  // declared first because the sink writes into it and must be gone before it.
  const LogSink sink([&](LogLevel, std::string_view line) { log += line; });
  services.reset();
  auto options = MakeOptions();
  // The other tests may hash cheaply; this one looks at the stored hash and needs its full cost.
  options.cheapPasswordHashing = false;
  services.emplace(options);
  const Player ada = SignUp("ada");
  // The services are shut down before their file is read, so that nothing is still on its way to
  // it.
  services.reset();

  const std::string stored = ReadFile(dataDir / "services.db").value();
  EXPECT_NE(stored.find("$argon2id$v=19$m=19456,t=3"), stored.npos);
  for (const std::string& secret : {std::string(kPassword), ada.token, ada.refreshToken}) {
    EXPECT_EQ((stored + log).find(secret), stored.npos);
  }
  using std::filesystem::perms;
  // Compares the whole mode: reading and writing for the owner, and nothing for anyone else.
  EXPECT_EQ(std::filesystem::status(dataDir / "services.db").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(AccountsTest, ACloudSaveComesBackAsItWasToItsOwnerOnly) {
  const Player ada = SignUp("ada");
  const Player bo = SignUp("bo");
  EXPECT_EQ(LoadFromCloud(ada).body, "[]");

  // The keys are out of alphabetical order and 240.0 keeps its fraction, so a store that sorted
  // the keys or rewrote the numbers would fail the comparison below.
  const std::string save = R"({"Lumion":7,"PlayerEquippedEchoes":{"null1":0,"Zed":3,"Abe":2},"Kelvane":240.0})";
  SaveToCloud(ada, Json::Object({{"Lumion", 1}}));
  EXPECT_EQ(SaveToCloud(ada, *Json::Parse(save)).status, 200);
  // The refusal must also leave the earlier save alone, which the load below confirms.
  EXPECT_EQ(SaveToCloud(ada, "not a save").status, 400);

  const Json copies = LoadFromCloud(ada).json;
  // One copy after two accepted saves: the later one replaces the earlier.
  ASSERT_EQ(copies.Items().size(), 1u);
  EXPECT_EQ(copies.At(0)["data"].Dump(), save);
  EXPECT_EQ(LoadFromCloud(bo).body, "[]");
}

TEST_F(AccountsTest, OneReferralCodeIsRedeemedAndNeverTheOwn) {
  const Player ada = SignUp("ada");
  const Json entry = Get(ada, "/v1/referral/get-referral-code").json.At(0);
  EXPECT_EQ(entry["app_id"], kAppId);
  const std::string code = entry["referral_code"].String();
  // The two refusals here must not use up ada's single redemption, since the code after them is
  // still accepted.
  EXPECT_EQ(Redeem(ada, code)["message"], "You cannot redeem your own code");
  EXPECT_EQ(Redeem(ada, "NO\"SUCH")["message"], "That code does not exist");
  // A blank and small letters are forgiven, as in an address at sign-in.
  EXPECT_EQ(Redeem(ada, " mooncrab").status, 200);
  EXPECT_EQ(Redeem(ada, "KELPIE").status, 409);
  EXPECT_EQ(Redeem(SignUp("bo"), code).status, 200);
}

// Tokens written by earlier versions must still be read, and other HS256 readers must accept these: the expected
// signatures are those of the standard construction, for a key shorter than the hash's block and one longer.
TEST(TokenTest, IsSignedAsHs256AndReadBackOnlyWithItsKey) {
  const Json claims = Json::Object({{"sub", "1234567890"}});
  // The standard construction hashes a key longer than a block before using it, so this key takes
  // a different path from "short".
  const std::string longKey = "a key that is longer than one block of the hash, which is sixty-four bytes";
  // Compared character by character, so a change in the spacing or order of the written JSON fails
  // here even when the signing itself is right.
  const std::string signedText = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.";
  EXPECT_EQ(SignToken(claims, "short"), signedText + "vAB9n83BmwKBrRjQRDbCA274uw06JDuOfI9UBpyTxXc");
  EXPECT_EQ(SignToken(claims, longKey), signedText + "T6WFcgsW7PaxDOJVpdz1YmsRB5oppoaaOL3WdgS1EVM");
  EXPECT_EQ(ReadToken(SignToken(claims, longKey), longKey), claims);
  // A wrong key gives an empty result, not an exception.
  EXPECT_EQ(ReadToken(SignToken(claims, longKey), "short"), std::nullopt);
}

}  // namespace
}  // namespace veyra::backend
