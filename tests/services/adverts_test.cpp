/*
 * Plays the rewarded and interstitial adverts of a test game and checks what they pay, when the
 * free claim opens and how consent controls them. Most tests act through the screens or through
 * `AdMobManager`, let the advert run by waiting, then read the wallet, the saved file or the log.
 * Later tests swap in a manager with their own ad units, or a network that fails on purpose.
 */
#include "platform/device_id.h"
#include "services/adverts/advert_screens.h"
#include "services/adverts/consent_form_manager.h"
#include "services/adverts/desktop_consent.h"
#include "services/notifications/notification_manager.h"
#include "shell/state/game_data_json.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

using namespace std::chrono_literals;

// The wallet starts empty, so the totals below consist of payments alone.
constexpr const char* kNoLumion = R"({"Lumion": 0})";
constexpr const char* kClaimKey = "LastFreeRollTimereward_watch_for_lumion";

int Lumion() { return MoneyManager::Instance->lumion.amount; }

void OpenOffer(TestGame& game) { game.Run("tap GetLumion"); }

TEST(Adverts, TheFreeClaimComesEveryTwelveHoursAndTheAdvertInBetween) {
  TestGame game({.save = kNoLumion});
  OpenOffer(game);
  game.Run("tap \"Free rolls\"");
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 3600);
  const Notification reminder = NotificationManager::instance->service->scheduled().at(1051);
  // The reminder is due ten minutes (600 s) after the claim opens again, give or take two seconds.
  EXPECT_NEAR(SecondsBetween(Now(), reminder.fireTime), 12 * 3600 + 600, 2);

  game.Restart(1h);
  OpenOffer(game);
  // Eleven hours remain after the restart, less the moments already played, so the display has
  // dropped to 10h 59m.
  EXPECT_TRUE(game.Shows("10h 59m"));
  // Closing the advert after three seconds pays nothing. Left alone for six seconds, the next one
  // pays 5600.
  game.Run("tap \"Watch video\"\n wait 3\n tap CloseAdvert\n wait 5");
  EXPECT_EQ(Lumion(), 3600);

  OpenOffer(game);
  game.Run("tap \"Watch video\"\n wait 6");
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 3600 + 5600);
  EXPECT_EQ(game.Events("watch_ads_for_free_rolls").size(), 2u);

  // Together with the hour skipped at the restart, this passes the twelve hours since the first
  // claim. The advert watched in between has not moved that time.
  game.MoveClock(11h);
  OpenOffer(game);
  game.Run("tap \"Free rolls\"");
  EXPECT_EQ(Lumion(), 2 * 3600 + 5600);
}

TEST(Adverts, TheClaimOpensAtTwelveHoursExactlyOrWhenItsTimeCannotBeRead) {
  TestGame game;
  auto& panel = BuildWatchAdsPanel(game.NewNode(), kLumionAdUnit);
  // An empty countdown means the claim is open. After 2:50:55 there are 9:09:05 left of the twelve
  // hours, and leading units that are zero are left out, as in "07s". At exactly twelve hours the
  // claim opens, and a stored time that cannot be parsed opens it too, so a bad value cannot lock
  // the player out.
  const std::pair<std::string, std::string> cases[] = {
      {FormatIso(Now() - 2h - 50min - 55s), "Free rolls in: \n09h 09m 05s"},
      {FormatIso(Now() - 11h - 1s), "Free rolls in: \n59m 59s"},
      {FormatIso(Now() - 12h + 7s), "Free rolls in: \n07s"},
      {FormatIso(Now() - 12h), ""},
      {"26.12.2026 kl. 11", ""},
  };
  for (const auto& [stored, countdown] : cases) {
    Prefs().SetString(kClaimKey, stored);
    EXPECT_EQ(panel.CanGetFreeRoll(), countdown.empty()) << stored;
    // No frame runs between the two checks, so the label has to be up to date as soon as
    // `CanGetFreeRoll` returns.
    EXPECT_EQ(panel.cooldownText->text(), countdown);
  }
}

TEST(Adverts, CatchersAndADoubledScoreArePaidAndSavedEvenWhileGameTimeStandsStill) {
  // Stands in for a finished round. Being a component of the game is enough for the double-score
  // advert to find its 321 points.
  struct FinishedGame : Component, DoubledScoreSource {
    int ScoreToDouble() const override { return 321; }
  };
  TestGame game({.save = kNoLumion});
  const int catchers = LiveGameData().GetCatchItem();
  game.NewNode().Add<FinishedGame>();
  // Confirming gives 15 catchers at once, without an advert, and the saved file already has them
  // on the next line.
  BuildWatchAdsPanel(game.NewNode(), kCatcherAdUnit).ConfirmButtonClicked();
  const auto savedCatchers = [&] { return ReadGameData(game.SavedJson()).GetCatchItem(); };
  EXPECT_EQ(savedCatchers(), catchers + 15);

  GameTime().scale = 0;
  for (const char* unit : {kDoubleScoreAdUnit, kCatcherAdUnit}) {
    AdMobManager::instance->ShowAds(unit);
    // The second request comes while the first advert is still up and must not pay again: the
    // wallet ends at 321 and not 642.
    AdMobManager::instance->ShowAds(unit);
    game.Wait(6);
  }
  EXPECT_EQ(savedCatchers(), catchers + 15 + 20);
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 321);
}

TEST(Adverts, NoneIsShownWithoutConsentAndTheAnswerIsRememberedAndCanBeChanged) {
  TestGame game({.save = kNoLumion, .firstRun = true});
  game.Run("tap DeclineAdverts");
  AdMobManager::instance->ShowAds(kLumionAdUnit);
  // The overlay appears even though no advert may be shown, so it has to go away by itself instead
  // of blocking the screen.
  EXPECT_TRUE(AdMobManager::instance->AdLoadingOverlay->shown());
  game.Wait(6);
  EXPECT_FALSE(AdMobManager::instance->AdLoadingOverlay->shown());
  EXPECT_EQ(Lumion(), 0);

  game.Restart();
  game.Wait(5);
  // The refusal was stored before the restart, so the question is not asked a second time.
  EXPECT_FALSE(game.Find<DesktopConsent>().dialog->shown());
  // The stored answer is a refusal, so this order tests both changes: first to allowed, then back
  // to refused.
  for (const bool allow : {true, false}) {
    AdMobManager::instance->OpenPrivacyOptions();
    game.Run(allow ? "tap AllowAdverts\n wait 0.1" : "tap DeclineAdverts\n wait 0.1");
    EXPECT_EQ(AdMobManager::instance->AdAvailable(kLumionAdUnit), allow);
  }
}

TEST(Adverts, ALoadedFormIsShownOnlyWhileAnAnswerIsMissing) {
  TestGame game;
  ConsentFormManager& consent = *AdMobManager::instance->consentFormManager;
  const Node& form = *game.Find<DesktopConsent>().dialog;
  // This game already has an answer, so loading the form leaves it closed. After the reset the
  // same call opens it.
  consent.LoadConsentForm();
  EXPECT_FALSE(form.shown());
  consent.ResetConsent();
  consent.LoadConsentForm();
  game.Run("tap DeclineAdverts");
  EXPECT_FALSE(form.shown() || consent.CanRequestAds());
}

TEST(Adverts, TheTestersKeyAsksForConsentAgainAndTheDeviceIdIsADigest) {
  TestGame game;
  game.NewNode().Add<Testing>().service = game.Find<DesktopConsent>();
  AdMobManager::instance->consentFormManager->ResetConsent();
  // The tap only succeeds if the key has brought the form up again.
  game.Run("key S\n tap DeclineAdverts");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

/// Puts a manager with the given units in place of the game's.
AdMobManager& ReplaceManager(TestGame& game, const std::vector<std::string>& rewarded,
                             const std::vector<std::string>& interstitial, Ref<AdNetwork> network = {}) {
  Node& node = AdMobManager::instance->node();
  // The network is taken from the old manager before that one is removed, because the new manager
  // needs it to load anything.
  if (!network) network = AdMobManager::instance->network;
  AdMobManager::instance->Remove();
  auto& manager = node.Add<AdMobManager>();
  manager.network = network;
  for (const auto& name : rewarded) manager.rewardedAdUnits.push_back({{name}});
  for (const auto& name : interstitial) manager.interstitialAdUnits.push_back({{name}});
  // Cleared before the new manager's first frames, so that log counts in the tests cover only what
  // this manager reports.
  game.ClearLog();
  game.Frames(3);
  return manager;
}

TEST(Adverts, FaultyUnitNamesAreReportedAndStopNothing) {
  TestGame game;
  // The repeated name is reported once, and the unit remains usable.
  EXPECT_TRUE(ReplaceManager(game, {"reward_b", "reward_a", "reward_b"}, {}).AdAvailable("reward_b"));
  EXPECT_EQ(game.Logged("Ad unit name: reward_b is duplicated"), 1);

  // A name without the prefix is reported and then left out, which is why showing it logs a second
  // message.
  ReplaceManager(game, {"winter"}, {}).ShowAds("winter");
  EXPECT_EQ(game.Logged("winter should contain \"reward\" prefix"), 1);
  EXPECT_EQ(game.Logged("Can't find ad unit name: winter"), 1);
}

TEST(Adverts, AnInterstitialPaysOnceWhenItClosesAndLoadsAgain) {
  TestGame game;
  auto& manager = ReplaceManager(game, {}, {"inter_break"});
  // Two requests and a single close must give one reward. The unit being available afterwards
  // shows that the next advert has been loaded.
  manager.ShowAds("inter_break");
  manager.ShowAds("inter_break");
  game.Run("tap CloseAdvert\n wait 0.1");
  EXPECT_EQ(game.Logged("EarnAdReward should be implemented"), 1);
  EXPECT_TRUE(manager.AdAvailable("inter_break"));
}

TEST(Adverts, AFailedStartIsTriedAgainButAFailedLoadIsNot) {
  // Answers within the call itself. The first start hands back an empty status and later ones a
  // filled one, while every load fails.
  struct FlakyNetwork : AdNetwork {
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
      onComplete(++starts == 1 ? InitializationStatus() : InitializationStatus(std::in_place));
    }
    void Load(Format, const std::string&, LoadCallback onLoaded) override { onLoaded(nullptr, "no fill"); }
    int starts = 0;
  };
  TestGame game;
  auto& network = game.NewNode().Add<FlakyNetwork>();
  ReplaceManager(game, {"reward_a"}, {}, network).InitializeGoogleMobileAds();
  game.Wait(1);
  // One failed and one successful start, and no third during the wait. The single log line shows
  // that the refused load was not repeated.
  EXPECT_EQ(network.starts, 2);
  EXPECT_EQ(game.Logged("Rewarded ad failed to load an ad with error : no fill"), 1);
}

}  // namespace
}  // namespace veyra
