/*
 * Checks which notifications are scheduled, replaced, kept over a restart and delivered. The tests
 * move the game's clock instead of waiting, then read the service's schedule, which is keyed by
 * notification id.
 */
#include <set>

#include "services/notifications/notification_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

using namespace std::chrono_literals;

const std::map<int, Notification>& Schedule() { return NotificationManager::instance->service->scheduled(); }

TEST(Notifications, EveryStartPushesTheRemindersForward) {
  TestGame game;
  for (const auto later : {0h, 24h}) {
    game.Restart(later);
    // Ids 1000 to 1006 fall due 2, 4 and so on up to 14 days ahead, each at 19:00 local time.
    for (int step = 0; step < 7; ++step) {
      std::tm day = ToLocal(Now());
      // The day may run past the end of the month; `FromLocal` carries it over. Noon keeps the
      // date clear of clock changes around midnight.
      day.tm_mday += 2 + 2 * step;
      day.tm_hour = 12;
      EXPECT_EQ(FormatLocal(Schedule().at(1000 + step).fireTime, "%F %T"), FormatLocal(FromLocal(day), "%F 19:00:00"));
    }
    EXPECT_FALSE(Schedule().contains(1007));
  }
}

TEST(Notifications, TheLatestOfAnIdOutlastsARestartAndIsDeliveredOnce) {
  TestGame game;
  NotificationManager::instance->ScheduleNotification("Early", "", Now() + 1h, NotificationPriority::LowPrior, 7);
  // Takes the place of "Early", which has the same id. Its priority of 9 ends up on the default
  // channel.
  NotificationManager::instance->ScheduleNotification("Late", "", Now() + 2h, NotificationPriority(9), 7);
  NotificationManager::instance->ScheduleNotification("Missed", "", Now() + 1h, NotificationPriority::LowPrior, 8);
  // After 90 minutes id 8, due at one hour, has been missed and is dropped, while id 7 has 30
  // minutes left.
  game.Restart(90min);
  EXPECT_FALSE(Schedule().contains(8));

  std::vector<std::string> delivered;
  NotificationManager::instance->service->onDelivered.Subscribe(
      game.NewNode(), [&](const Notification& due) { delivered.push_back(due.title + " on " + due.channelId); });
  game.Wait(1);
  EXPECT_TRUE(delivered.empty());
  game.MoveClock(1h);
  game.Wait(1);
  EXPECT_EQ(delivered, std::vector<std::string>{"Late on Default_channel"});
}

TEST(Notifications, AnEchoIsAnnouncedInVariedWordsAndASpoiltScheduleIsSetAside) {
  TestGame game({.files = {{"notifications.json", "[{"}}});
  EXPECT_EQ(game.Logged("schedule cannot be read"), 1);
  std::set<std::string> titles, texts;
  // With 200 draws, missing one of the few wordings is very unlikely if they are drawn evenly. The
  // braces in the name must survive as plain text.
  for (int i = 0; i < 200; ++i) {
    game.MoveClock(1s);
    NotificationManager::instance->ScheduleNotificationForEcho("X{}", 5, Now() + 1h, NotificationPriority::HighPrior,
                                                               9);
    titles.insert(Schedule().at(9).title);
    texts.insert(Schedule().at(9).text);
  }
  EXPECT_EQ(titles.size(), 5u);
  EXPECT_EQ(texts.size(), 6u);
  EXPECT_TRUE(texts.contains("5⭐ 'X{}' Cauught! 🎉"));
}

}  // namespace
}  // namespace veyra
