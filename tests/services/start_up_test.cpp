/*
 * Takes the game from its loading screen through the login gate into the hub, and checks that the
 * gate, the panels and the music follow the session afterwards. Most steps are scripts of taps and
 * awaited texts, so they need the same path through the screens that a player takes. Restart keeps
 * the data folder and the preferences, which is how accepted terms and stored sessions are tested.
 * The last tests build or drive single panels directly.
 */
#include "services/account/login_panel.h"
#include "services/account/panel_controllers.h"
#include "services/account/user_panel.h"
#include "services/session/session_listener.h"
#include "services/session/supabase_manager.h"
#include "services/start_up/loading_scene.h"
#include "services/start_up/loading_screen.h"
#include "services/start_up/new_loading_scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/scene_loader.h"
#include "shell/kit/kit.h"
#include "shell/state/game_data_json.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Ends in a line break so that further steps can be appended to it.
constexpr const char* kSignOut = "tap OpenUserPanel\n tap logoutButton\n tap SignOut\n";

// The answer about ads is stored in advance, so a first run can go to the gate without that
// question.
TestOptions NewPlayer() { return {.firstRun = true, .preferences = Json::Object({{"AdConsent", "allowed"}})}; }

TEST(StartUp, ShowsTheProgress) {
  // The counter is rounded, a half going to the even neighbour, and there is one dot fewer than
  // the result: 1.5 and 2.5 both give 2 and one dot, while 3.5 gives 4 and three dots.
  const std::pair<float, const char*> dots[] = {{0.5f, ""},    {1.4f, ""},   {1.5f, " . "},
                                                {2.5f, " . "}, {3, " . . "}, {3.5f, " . . . "}};
  for (const auto& [counter, text] : dots) EXPECT_EQ(LoadingDots(counter), text) << counter;

  TestGame game(NewPlayer());
  auto& screen = game.Find<LoadingScene>();
  // 3 / 7 is 0.428571, shown as a percentage with two decimals.
  screen.ShowProgress(3 / 7.0f);
  EXPECT_EQ(screen.loadingProgressText->text(), "42.86%");
  EXPECT_EQ(screen.loadingText->text(), "Loading, this might take a moment ");
  game.Wait(1);
  // Joining the two labels checks in one go that the progress is full and that the loading text is
  // empty.
  EXPECT_EQ(screen.loadingProgressText->text() + screen.loadingText->text(), "100.00%");
}

TEST(StartUp, APlayerWhoTurnsBackAtTheGateLeavesANewSave) {
  TestGame game(NewPlayer());
  game.Wait(5);
  game.Quit();
  // The file must match a default save character by character, including the indent of two.
  EXPECT_EQ(game.File("save.json"), WriteGameData({}).Dump(2));
}

TEST(StartUp, AGuestIsWarnedAndAskedForTheTermsOnce) {
  TestGame game(NewPlayer());
  int hides = 0;
  game.Find<LoadingScene>().OnLoadingScreenHide.Subscribe(game.NewNode(), [&hides] { ++hides; });
  // Cancelling the warning has to lead back to the gate, and the five seconds show that it stays
  // there.
  game.Run("wait 1\n tap SkipLoginButton\n await As a guest\n tap cancelButton\n wait 5\n expect Play as a guest");
  game.Run("tap SkipLoginButton\n tap confirmButton\n tap RedirectLearnMoreToS\n tap AcceptToS\n tap OpenUserPanel");
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(game.platform().openedUrls(), std::vector{Setting("PrivacyPolicyUrl")});

  game.Restart();
  // The script has no step for the terms this time: their acceptance outlived the restart, while
  // the guest warning is still asked.
  game.Run("wait 1\n tap SkipLoginButton\n tap confirmButton\n tap OpenUserPanel");
}

TEST(StartUp, AStoredSessionNeverSeesTheGateEvenWhenTheBackendIsSlow) {
  TestGame game(NewPlayer());
  game.SignIn();
  game.server().Hold("/");
  game.Restart();
  auto& screen = game.Find<LoadingScene>();
  // Waiting for either canvas ends the wait at the first one to show, so a gate that came up
  // before the banner is caught.
  game.WaitUntil([&] { return screen.LoginCanvas->shown() || screen.BannerCanvas->shown(); });
  EXPECT_FALSE(screen.LoginCanvas->shown());
}

TEST(StartUp, SigningOutOfARestoredSessionBringsTheGateBackInARebuiltHubToo) {
  for (const bool rebuilt : {false, true}) {
    TestGame game({.signedIn = true});
    game.Restart();
    // Loading a scene replaces the LoadingScene object, so it is looked up anew here and below
    // instead of being kept in a reference.
    if (rebuilt) {
      SceneLoader::Instance->LoadScene("Gacha");
      game.Wait(1.2f);
      EXPECT_TRUE(game.Find<LoadingScene>().BannerCanvas->shown());
    }
    game.Run(std::string(kSignOut) + "wait 1\n expect Play as a guest");
    EXPECT_FALSE(game.Find<LoadingScene>().BannerCanvas->shown());
    // The second round signs in from the gate itself, signs out again, and then goes on as a guest
    // to a hub whose login button can be tapped.
    game.Run(std::string("tap GoogleButton\n") + kSignOut +
             "tap SkipLoginButton\n tap confirmButton\n tap loginButton");
  }
}

TEST(StartUp, ASignOutWhileTheScreenHidesLeavesTheGateUp) {
  TestGame game(NewPlayer());
  // With the terms already accepted, their dialog cannot hold up the hiding that the sign-out has
  // to interrupt.
  Prefs().SetInt("AcceptedToS", 1);
  game.SignIn();
  game.Wait(1.5f);
  game.SignOut();
  // Five seconds give an unfinished hide time to run to its end, which would take the gate away if
  // the sign-out had not stopped it.
  game.Wait(5);
  EXPECT_TRUE(game.Shows("Play as a guest"));
  EXPECT_FALSE(game.Find<LoadingScene>().BannerCanvas->shown());
}

TEST(StartUp, ASessionThatEndsInTheShopDoesNotLeaveTwoTunesPlaying) {
  TestGame game({.signedIn = true});
  const auto volume = [&] { return game.engine().audio().Volume(SoundEvents::Instance->backgroundTheme); };
  game.Run("tap OpenShop\n wait 2");
  game.SignOut();
  // The shop's music is playing, so the gate must not bring up the background theme; closing the
  // shop does.
  EXPECT_EQ(volume(), 0);
  game.Run("tap CloseShop\n wait 2");
  EXPECT_EQ(volume(), 1);
}

TEST(StartUp, TheGamePlaysWithServicesThatAreGoneSlowOrMad) {
  // The three troubles are requests that fail, requests that get no answer, and a success whose
  // body is broken JSON.
  const std::function<void(FakeServer&)> troubles[] = {[](FakeServer& server) { server.Fail("/"); },
                                                       [](FakeServer& server) { server.Hold("/"); },
                                                       [](FakeServer& server) { server.Answer("/", 200, "[[\xff"); }};
  for (const auto& trouble : troubles) {
    TestGame game({.signedIn = true});
    trouble(game.server());
    game.Restart();
    // A held request never answers, so in that case the message has to come from giving up, and
    // the script waits long enough for it.
    game.Run("tap OpenUserPanel\n tap cloudSaveButton\n wait 31\n expect could not be read\n tap CloseSavePanel");
  }
}

TEST(StartUp, TheOlderScreenHidesWithoutAGate) {
  TestGame game;
  Node& node = game.NewNode();
  // The hub's own loading screen is switched off so that the older one is alone in acting on the
  // shared flag, which is cleared next to make its later change visible.
  game.Find<LoadingScene>().SetEnabled(false);
  AssetsManager::Instance->hideLoadingScreen = false;
  auto& screen = node.Add<LoadingScreen>();
  // The component is added bare, so its parts are built and assigned by hand before the first
  // frame runs.
  screen.loadingPanel = kit::Layer(node, "loadingPanel");
  screen.progressBar = kit::ProgressBar(*screen.loadingPanel, "progressBar", {100, 10});
  screen.loadingText = kit::Body(*screen.loadingPanel, "loadingText");
  screen.loadingProgressText = kit::Body(*screen.loadingPanel, "loadingProgressText");
  screen.trainAnimator = node.Add<Animator>().Add(Clip("Move", 1));
  int hides = 0;
  screen.OnLoadingScreenHide.Subscribe(node, [&hides] { ++hides; });

  game.Wait(2.8f);
  // The flag is raised while the panel is still up; the panel goes, and the event fires, during
  // the two seconds after that.
  EXPECT_TRUE(AssetsManager::Instance->hideLoadingScreen);
  EXPECT_EQ(screen.trainAnimator->current(), "Move");
  EXPECT_TRUE(screen.loadingPanel->shown());
  game.Wait(2);
  EXPECT_FALSE(screen.loadingPanel->shown());
  EXPECT_EQ(hides, 1);
}

TEST(LoginPanel, AsksForTheTermsFirstAndClosesAtASignIn) {
  TestGame game;
  // Takes back the acceptance that the test game starts with.
  Prefs().DeleteKey("AcceptedToS");
  game.Run("tap loginButton\n await Terms of Service");
  EXPECT_FALSE(game.Shows("or continue with"));
  // Cancelling leaves the terms unaccepted, so they come again at the next tap. After they are
  // accepted, the third tap leads straight to the providers.
  game.Run(
      "tap CancelTos\n tap loginButton\n tap AccepToS\n tap CloseLoginDialog\n tap loginButton\n tap GoogleButton\n "
      "wait 0.5");
  EXPECT_TRUE(SupabaseManager::Instance->IsSingedIn());
  EXPECT_FALSE(game.Find<LoginPanel>().backgroundDim->shown());
  EXPECT_FALSE(game.Find<LoginPanel>().loginButton->node().shown());
}

TEST(LoginPanel, EnterDoesNotRepeatASignInThatIsUnderWay) {
  TestGame game;
  // The held request keeps the first sign-in under way while Enter is pressed again.
  game.server().Hold("/auth/v1/token");
  game.Run("tap loginButton\n tap PasswordInput\n key Enter\n wait 0.5\n tap PasswordInput\n key Enter\n wait 0.5");
  EXPECT_EQ(game.server().Count("/auth/v1/token"), 1);
}

TEST(LoginPanel, SaysSoWhenAccountsAreOffForTheRun) {
  TestGame game;
  game.Quit();
  // A folder in the place of the session file makes the store unusable. It is put there while the
  // game is down, so that start-up runs into it.
  std::filesystem::create_directory(game.dataDir() / "gotrue.cache");
  game.Restart();
  game.Run("tap loginButton\n await Accounts are not available");
}

TEST(UserPanel, DeletionIsOnTheLastPageAndOnlySignsOut) {
  TestGame game({.signedIn = true});
  auto& panel = game.Find<UserPanel>();
  game.Run("tap OpenUserPanel\n await player@example.com\n tap OpenOrvelPanel");
  EXPECT_EQ(game.Events("user_panel_open").size(), 1u);
  // The pages stop at both ends: Previous on page 0 stays at 0, and Next on page 2 stays at 2.
  const std::pair<const char*, int> steps[] = {{"PreviousButton", 0}, {"NextButton", 1},     {"NextButton", 2},
                                               {"NextButton", 2},     {"PreviousButton", 1}, {"NextButton", 2}};
  for (const auto& [button, page] : steps) {
    game.Run(std::string("tap ") + button);
    EXPECT_EQ(panel.ContentText->text(), panel.Content[page].text);
    EXPECT_EQ(panel.DeleteAccountButton->node().shown(), page == 2);
  }
  game.Run("tap DeleteAccountButton\n tap cancelButton\n wait 0.5");
  EXPECT_TRUE(SupabaseManager::Instance->IsSingedIn());
  // Earlier requests are forgotten, so the equal counts below mean that confirming sent nothing
  // but logout requests.
  game.server().ClearRequests();
  game.Run("tap DeleteAccountButton\n tap confirmButton\n await Play as a guest");
  EXPECT_EQ(game.server().Count(), game.server().Count("/auth/v1/logout"));
}

TEST(PanelControllers, FollowTheSessionEvenWhileTheyAreClosed) {
  TestGame game;
  Ref<Node> login;
  game.NewNode().Spawn("Panels", [&](Node& panels) {
    // The login node is kept in a Ref because its controller hides it, and the test has to see it
    // come back.
    login = panels.AddChild("Login").Add<LoginPanelController>().node();
    panels.AddChild("Npc").Add<NPCPanelController>().button = kit::PrimaryButton(panels, "Talk", "Talk");
    auto& user = panels.AddChild("User").Add<UserPanelController>();
    user.signinButton = kit::PrimaryButton(panels, "In", "In");
    user.signoutButton = kit::PrimaryButton(panels, "Out", "Out");
  });
  game.Frames();
  const auto state = [&] {
    return std::tuple(login->shown(), game.Find<NPCPanelController>().button->interactable(),
                      game.Find<UserPanelController>().signinButton->node().shown());
  };
  EXPECT_EQ(state(), std::tuple(true, false, true));
  game.SignIn();
  EXPECT_EQ(state(), std::tuple(false, true, false));
  // The event is raised by hand, with no real sign-out behind it: the controllers follow the
  // event, and the hidden login node hears it too.
  SessionListener::Instance->OnSignedOut.Invoke();
  EXPECT_EQ(state(), std::tuple(false, false, true));
}

TEST(StartUp, TheRocksFloatUntilTheyAreStopped) {
  TestGame game({.firstRun = true});
  game.Wait(3);
  auto& backdrop = game.Find<NewLoadingScene>();
  // Measures how far the first rock moves in 0.2 seconds; a stopped rock must give exactly 0.
  const auto drift = [&] {
    const float before = backdrop.RockList.at(0)->position().y;
    game.Wait(0.2f);
    return backdrop.RockList.at(0)->position().y - before;
  };
  EXPECT_NE(drift(), 0);
  backdrop.StopFloating();
  EXPECT_EQ(drift(), 0);
}

}  // namespace
}  // namespace veyra
