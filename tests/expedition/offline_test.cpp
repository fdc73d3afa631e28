/*
 * Checks what time brings the expedition map: a stored pool paid out after a long absence, the
 * notifications that announce it, and Kelvane regained both in play and away. The tests move the
 * clock, restart the game or just rebuild the hub, then compare live objects with the saved JSON
 * and preferences. Steps within a test build on the state left by the ones before, so their order
 * is part of what is checked.
 */
#include "expedition_test.h"
#include "platform/platform.h"
#include "services/notifications/notification_manager.h"

namespace veyra {
namespace {

using namespace std::chrono_literals;

int Lumion() { return MoneyManager::Instance->lumion.amount; }

void RebuildHub(TestGame& game) {
  // Saving first gives the rebuilt hub the present state to load, and the wait lets its start-up
  // finish before anything is checked.
  DataPersistenceManager::instance->SaveToLocal();
  game.engine().LoadScene("Gacha");
  game.Wait(1);
}

TEST(OfflinePool, ItIsGrantedAfter150MinutesAwayAndOnlyOnce) {
  ExpeditionGame game;
  const RewardDrop pool{{"Blubbet", 3}, {"Lumion", 777}};
  Map().OfflinePool = pool;
  const int before = Lumion();
  game.Restart(149min);
  game.Wait(1);
  EXPECT_EQ(Map().OfflinePool, pool);
  EXPECT_EQ(Lumion(), before);

  game.Restart(150min);
  game.OpenMap();
  game.Run("expect Offline Reward\n expect 777\n tap CloseRewardPanel\n wait 1");
  EXPECT_TRUE(Map().mobileInput->enabled());
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), before + 777);
  EXPECT_NE(Map().OfflinePool, pool);
  EXPECT_GT(CopyCount(), 0);

  // Neither the same absence nor a long stay in the hub pays when the hub is next built.
  for (const auto stay : {0h, 5h}) {
    game.MoveClock(stay);
    RebuildHub(game);
    EXPECT_FALSE(Map().HushveilFieldRewardPanel->shown());
    EXPECT_EQ(Lumion(), before + 777);
  }
}

TEST(OfflinePool, WhatCannotBeReadCountsAsNone) {
  const struct {
    const char *date, *pool;
    bool rollsAnew;
  } cases[] = {{"2001-01-01T00:00:00Z", "{\"Lumion\": ", true},
               {"2001-01-01T00:00:00Z", R"({"Lumion": "many"})", true},
               {"01/02/2001 10:00", R"({"Lumion": 5})", false}};
  for (const auto& [date, pool, rollsAnew] : cases) {
    TestGame game({.preferences = Json::Object({{"LastPlayDate", date}, {"OfflinePool", pool}})});
    game.Wait(1);
    EXPECT_EQ(Lumion(), GameData().Lumion) << pool;
    EXPECT_EQ(CopyCount() > 0, rollsAnew) << pool;
    // The seeded text has a space after the colon and the expected one has none, so a match shows
    // the pool was read and written back unpaid.
    EXPECT_EQ(Prefs().GetString("OfflinePool") == R"({"Lumion":5})", !rollsAnew) << pool;
  }
}

TEST(OfflinePool, APauseAnnouncesThePoolByItsBestEcho) {
  ExpeditionGame game;
  const auto& schedule = NotificationManager::instance->service->scheduled();
  game.Run("pause");
  EXPECT_FALSE(schedule.contains(10050) || schedule.contains(10051));
  Map().OfflinePool = {{"Lumion", 20}};
  game.Run("pause");
  EXPECT_EQ(schedule.at(10050).title, "Your Farming Is Done");
  EXPECT_NEAR(SecondsBetween(Now(), std::chrono::floor<std::chrono::milliseconds>(schedule.at(10050).fireTime)),
              310 * 60, 5);
  // Lumion is no echo, so the second notification appears once Urchip joins the pool.
  EXPECT_FALSE(schedule.contains(10051));
  Map().OfflinePool["Urchip"] = 4;
  game.Run("pause");
  EXPECT_TRUE(schedule.contains(10051));
}

TEST(Kelvane, ItComesBackInPlayAndForTheTimeAwayButNotTwice) {
  ExpeditionGame game;
  LiveGameData().Kelvane = 20;
  game.Wait(59);
  // One step of 6 falls within 59 seconds and the next by second 61: 20, 26, 32.
  EXPECT_EQ(LiveGameData().Kelvane, 26);
  game.Wait(2);
  EXPECT_EQ(game.SavedJson()["Kelvane"].Float(), 32);

  // Every hub also begins with one step of its own.
  game.Restart(30min);
  game.Wait(1);
  EXPECT_EQ(game.SavedJson()["Kelvane"].Float(), 32 + 6 + 60);
  RebuildHub(game);
  EXPECT_EQ(LiveGameData().Kelvane, 98 + 6);
  game.Restart(72h);
  game.Wait(1);
  // Three days away end at the cap of 240.
  EXPECT_EQ(LiveGameData().Kelvane, 240);
}

}  // namespace
}  // namespace veyra
