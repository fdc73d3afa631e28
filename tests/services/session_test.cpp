/*
 * Follows a player's session through storing, restoring, refreshing and signing out, and then the
 * ways of getting one: password forms, provider pages and callback links. The state under test
 * lives in SupabaseManager and in gotrue.cache in the game's data folder, so a Restart shows what
 * the file alone carries over. Trouble is scripted on the fake server, where Fail, Hold and Answer
 * stay in force for a path until Pass, Release or another Answer. Time is moved by hand to make
 * tokens due.
 */
#include "platform/data_folder.h"
#include "platform/files.h"
#include "services/session/supabase_manager.h"
#include "services/sign_in/deep_link_manager.h"
#include "services/sign_in/provider.h"
#include "support/test_game.h"

namespace veyra {
namespace {

using namespace std::chrono_literals;

constexpr const char* kRefresh = "/auth/v1/token?grant_type=refresh_token";

SupabaseManager& Manager() { return *SupabaseManager::Instance; }

// The tokens go in the fragment, after the '#'. The text ends in a complete parameter, so callers
// can append more, such as "&type=recovery", and can swap the prefix to get a link with the wrong
// address.
std::string CallbackFor(const std::string& token, const std::string& prefix = "com.orvelnest.veyra://login-callback/") {
  return prefix + "#access_token=" + token + "&expires_in=3600&refresh_token=r&token_type=bearer";
}

TEST(Session, IsStoredPrivatelyAndRestoredWithoutAWordOfItInTheLog) {
  TestGame game({.signedIn = true});
  const Json stored = Json::Parse(game.File("gotrue.cache")).value();
  std::string keys;
  for (const auto& member : stored.Members()) keys += member.first + " ";
  // The names are joined in the order in which the file holds them, so a changed order fails here
  // as well as a missing or added key.
  EXPECT_EQ(keys, "access_token expires_in refresh_token token_type user created_at ");
  EXPECT_EQ(stored["user"].Members().size(), 17u);
  // 0600 lets the owner read and write and gives group and others nothing.
  EXPECT_EQ(std::filesystem::status(game.dataDir() / "gotrue.cache").permissions(), std::filesystem::perms(0600));

  game.Restart();
  EXPECT_EQ(Manager().GetAccessToken(), stored["access_token"].String());
  EXPECT_EQ(Manager().loggedInEmailAddress, TestOptions::kEmail);
  for (const std::string& secret : {stored["access_token"].String(), stored["refresh_token"].String(),
                                    Setting("SupabaseAnonKey"), std::string(TestOptions::kPassword)}) {
    // The log is searched after the restart, so both the sign-in and the restoring are covered.
    EXPECT_EQ(game.Logged(secret), 0);
  }
}

TEST(Session, AnExpiredOneIsRefreshedKeptOfflineOrDropped) {
  TestGame game({.signedIn = true});
  const auto first = Manager().GetAccessToken();
  // With no server to ask, a restart two hours later keeps the old token instead of signing the
  // player out.
  game.server().Fail("/");
  game.Restart(2h);
  EXPECT_EQ(Manager().GetAccessToken(), first);
  EXPECT_EQ(game.server().Count(kRefresh), 0);

  // No restart is needed once the server is back: the running game tries again by itself, and the
  // token changes.
  game.server().Pass("/");
  game.WaitUntil([&] { return Manager().GetAccessToken() != first; });
  const auto second = Manager().GetAccessToken();
  game.Restart(2h);
  ASSERT_TRUE(Manager().IsSingedIn());
  EXPECT_NE(Manager().GetAccessToken(), second);

  // A 400 is an answer, unlike the lost connection above, so the session is dropped and its file
  // no longer has any content.
  game.server().Answer(kRefresh, 400);
  game.Restart(2h);
  EXPECT_FALSE(Manager().IsSingedIn());
  EXPECT_EQ(game.File("gotrue.cache"), "");
}

TEST(Session, TheTimedRefreshOutlastsABadConnectionButNotARefusal) {
  TestGame game({.signedIn = true});
  const auto first = Manager().GetAccessToken();
  // A 503 counts as passing trouble. The refresh that falls due after 50 minutes is sent once
  // within the five seconds, and the first token stays in use until a later try succeeds.
  game.server().Answer(kRefresh, 503);
  game.MoveClock(50min);
  game.Wait(5);
  EXPECT_EQ(game.server().Count(kRefresh), 1);
  EXPECT_EQ(Manager().GetAccessToken(), first);
  game.server().Pass(kRefresh);
  game.WaitUntil([&] { return Manager().GetAccessToken() != first; });
  EXPECT_TRUE(Manager().IsSingedIn());

  // The same step with a 400 ends the session and brings the gate back, without a restart.
  game.server().Answer(kRefresh, 400, R"({"error_code": "refresh_token_not_found"})");
  game.MoveClock(50min);
  game.Run("await Play as a guest");
  EXPECT_FALSE(Manager().IsSingedIn());
}

TEST(Session, SigningOutNeedsNoBackendAndALateRefreshDoesNotUndoIt) {
  TestGame game({.signedIn = true});
  game.server().Hold(kRefresh);
  game.MoveClock(50min);
  // The two frames let the due refresh leave before the sign-out starts. It is then still held,
  // and its answer arrives when the session is already gone.
  game.Frames(2);
  game.server().Fail("/auth/v1/logout");
  game.Await(Provider::Auth().SignOut());
  game.server().Release();
  game.Wait(1);
  // The count proves that a refresh really was under way; without it the checks below could pass
  // with nothing to undo.
  EXPECT_EQ(game.server().Count(kRefresh), 1);
  EXPECT_FALSE(Manager().IsSingedIn());
  EXPECT_EQ(Manager().loggedInEmailAddress, "Guest");
  EXPECT_EQ(game.File("gotrue.cache"), "");
}

TEST(Session, ABadOrUnwritableFileCostsOnlyTheStoredSession) {
  for (const char* text : {"", "{", "[]", R"({"access_token": 5})"}) {
    TestGame game({.files = {{"gotrue.cache", text}}});
    EXPECT_FALSE(Manager().IsSingedIn());
    // An empty file is dropped silently, while the three other texts are each logged once. In all
    // four cases the file is gone afterwards.
    EXPECT_EQ(game.Logged("The stored session cannot be read"), *text ? 1 : 0);
    EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "gotrue.cache"));

    // The fault lasts to the end of the loop body, so the sign-in below cannot store its session
    // and still has to succeed.
    const WriteFault fault("gotrue.cache", WriteStep::Write);
    game.SignIn();
    EXPECT_TRUE(Manager().IsSingedIn());
  }
}

TEST(SignIn, EveryFailureIsPutInWords) {
  TestGame game({.firstRun = true, .preferences = Json::Object({{"AdConsent", "allowed"}})});
  // The address must be known to the server beforehand, since the second attempt expects it to
  // have an account.
  game.TokenOf("taken@example.com");
  game.Run("await Play as a guest\n wait 1");
  const auto attempt = [&](const char* email, const char* password, const std::string& button,
                           const std::string& words) {
    for (auto* provider : game.engine().FindAll<EmailPasswordProvider>()) {
      // Providers without an e-mail field are passed over. All the others get the same texts, so
      // it does not matter which form the tapped button belongs to.
      if (!provider->EmailInput) continue;
      provider->EmailInput->SetText(email);
      provider->PasswordInput->SetText(password);
    }
    game.Run("tap " + button + "\n await " + words);
    EXPECT_FALSE(Manager().IsSingedIn());
  };
  attempt("taken@example.com", "wrong-word", "SignIn", "don't match");
  EXPECT_EQ(Manager().message, "WrongCredentials");
  attempt("taken@example.com", "long-enough", "SignUp", "already has an account");
  attempt("new@example.com", "abc", "SignUp", "longer password");
  attempt("nonsense", "long-enough", "SignUp", "look like an e-mail");
  // A sign-up answered with a user but no token means that the address still has to be confirmed,
  // so nobody is signed in.
  game.server().Answer("/auth/v1/signup", 200, R"({"id": "unconfirmed"})");
  attempt("new@example.com", "long-enough", "SignUp", "confirm it");
  game.server().Answer("/auth", 200, "<html>");
  attempt("new@example.com", "long-enough", "SignIn", "could not sign you in");
  game.server().Hold("/auth");
  attempt("new@example.com", "long-enough", "GoogleButton", "can't reach the server");
}

TEST(SignIn, RequestsOfOneFrameRunInOrder) {
  TestGame game({.signedIn = true});
  Node& node = game.NewNode();
  auto& github = node.Add<GitHubProvider>();
  // SignOut is called last but takes effect first: while its request is held, no authorize request
  // leaves. Had it run last, the github account would not be signed in at the end.
  game.server().Hold("/auth/v1/logout");
  github.SignIn();
  github.SignUp();
  github.SignOut();
  game.Wait(1);
  EXPECT_EQ(game.server().Count("/auth/v1/authorize"), 0);
  game.server().Release();
  game.Wait(1);
  EXPECT_EQ(Manager().message, "Sign Up is not supported with this provider");
  EXPECT_TRUE(Manager().loggedInEmailAddress.starts_with("github"));
}

TEST(SignIn, AProvidersPageOpensInTheBrowserAndItsLinkComesBack) {
  TestGame game;
  // A page meant for a person, rather than a redirect with tokens, is what sends the player to the
  // browser.
  game.server().Answer("/auth/v1/authorize", 200, "Choose an account");
  game.Run("tap loginButton\n tap FacebookButton\n await in your browser");
  EXPECT_EQ(
      game.platform().openedUrls(),
      std::vector{game.server().Address() +
                  "/auth/v1/authorize?provider=facebook&redirect_to=com.orvelnest.veyra%3A%2F%2Flogin-callback%2F"});

  const std::string token = game.TokenOf("link@example.com");
  for (const std::string& link :
       {CallbackFor(token, "https://login-callback/"), CallbackFor(token, "com.orvelnest.veyra://x/login-callback"),
        CallbackFor("forged"), CallbackFor(token) + "&error_description=denied", CallbackFor("")}) {
    ASSERT_TRUE(DataFolder::HandOver(game.dataDir(), link));
    game.Frames(5);
    // The link is recorded even when it is refused, which shows that it did reach the game and was
    // not merely still on its way.
    EXPECT_EQ(VeyoDeeplinkmanager::Instance->deeplinkURL, link);
    EXPECT_FALSE(Manager().IsSingedIn()) << link;
  }
  // The same token is accepted once the link is well formed; the recovery type changes the logged
  // event, not the sign-in.
  DataFolder::HandOver(game.dataDir(), CallbackFor(token) + "&type=recovery");
  game.Frames(5);
  EXPECT_EQ(Manager().loggedInEmailAddress, "link@example.com");
  EXPECT_EQ(game.Logged("Auth State Update: PasswordRecovery"), 1);
  EXPECT_FALSE(game.Shows("or continue with"));
  EXPECT_EQ(game.Logged(token), 0);
}

TEST(SignIn, TheLinkThatLaunchedTheGameWaitsForTheClient) {
  TestGame game({.firstRun = true,
                 .serve =
                     [](FakeServer& server) {
                       // Holding the settings keeps the client from getting ready, so the launch
                       // link has to be kept for more than two seconds and used after the release.
                       server.Hold("/auth/v1/settings");
                       server.Answer("/auth/v1/user", 200, R"({"id": "7", "email": "early@example.com"})");
                     },
                 .launchUrl = CallbackFor("token")});
  game.Wait(2);
  EXPECT_FALSE(Manager().IsSingedIn());
  game.server().Release();
  game.Frames(10);
  EXPECT_EQ(Manager().GetAccessToken(), "token");
}

}  // namespace
}  // namespace veyra
