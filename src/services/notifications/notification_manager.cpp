/*
 * Schedules local notifications: a series of evening reminders at start, and single ones on
 * request. On the first frame the manager registers its channels and then renews the reminders,
 * with words from notifications.json. Every scheduling method ends in ScheduleAndroidNotification,
 * which picks the channel by priority and passes the notification to the service. That service
 * must be set before the first frame, as BuildNotifications does.
 */
#include "services/notifications/notification_manager.h"

#include "platform/platform.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr const char* kSmallIcon = "orvelnest_veyo_notify_icon_small";
constexpr const char* kLargeIcon = "orvelnest_veyo_notify_icon_large";
constexpr Color kAccent{0.737f, 0.835f, 0.882f, 1};

// Reminders take one id each from here on, so five of them use 1000 to 1004. Other notifications
// need ids outside that range, or the next start cancels them.
constexpr int kFirstReminderId = 1000;
constexpr int kDaysBetweenReminders = 2;
constexpr int kReminderHour = 19;

CatalogueValue Words() { return CatalogueValue::Open("notifications.json"); }

/// By the calendar, so that the hour holds across a change to or from summer time.
Instant ReminderTime(int daysFromToday) {
  std::tm evening = ToLocal(Now());
  // May run past the end of the month: the 30th plus 4 gives day 34, which FromLocal has to carry
  // over.
  evening.tm_mday += daysFromToday;
  evening.tm_hour = kReminderHour;
  evening.tm_min = evening.tm_sec = 0;
  return FromLocal(evening);
}

}  // namespace

void NotificationManager::OnFirstFrame() {
  if (!instance) instance = this;
  // Channels come before scheduling, because each notification names its channel by id.
  CreateNotificationChannels();
  ScheduleNotifications14days();
  // A second manager leaves only after it has scheduled. It uses the same ids and cancels them
  // first, so the reminders are renewed and not doubled.
  if (instance != this) Remove();
}

void NotificationManager::CreateNotificationChannels() {
  using enum NotificationChannel::Importance;
  service->RegisterChannel({HighPriorChannelId, "High Priority Channel", "For high-priority notifications", kHigh});
  service->RegisterChannel({LowPriorChannelId, "Low Priority Channel", "For low-priority notifications", kLow});
  service->RegisterChannel({DefaultChannelId, "Default Channel", "For default notifications", kDefault});
}

// Starts the series afresh, counted from today: the first reminder comes in 2 days, the second in
// 4, and a seventh would come in 14. A player who starts the game every day thus keeps pushing the
// first one ahead.
void NotificationManager::ScheduleNotifications14days() {
  LogInfo("Scheduling funny Veyra Tides reminders at 7:00 PM every 2 days.");
  const auto reminders = Words()["reminders"].Items();
  for (int id = kFirstReminderId; id < kFirstReminderId + std::ssize(reminders); ++id) {
    service->Cancel(id);
    LogInfo("Canceled old notification with ID: {0}", id);
  }
  for (int step = 0; step < std::ssize(reminders); ++step) {
    ScheduleNotification(reminders[step]["title"].Text(), reminders[step]["text"].Text(),
                         ReminderTime(kDaysBetweenReminders * (step + 1)), NotificationPriority::HighPrior,
                         kFirstReminderId + step);
  }
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& description,
                                               Instant fireTime, NotificationPriority priority, int notificationId) {
  ScheduleAndroidNotification(title, description, fireTime, priority, notificationId, kSmallIcon, kLargeIcon);
}

void NotificationManager::ScheduleNotificationForEcho(const std::string& EchoName, int Star, Instant fireTime,
                                                      NotificationPriority priority, int notificationId) {
  // A generator of its own, so that a choice of words never shifts the game's draws.
  Random random(Now().time_since_epoch().count());
  const auto pick = [&](const CatalogueValue& list) {
    const auto texts = list.Texts(1);
    // The index is checked by at(), so an empty list throws and is not read.
    return texts.at(random.Int(0, static_cast<int>(texts.size())));
  };
  const CatalogueValue words = Words();
  const std::string title = pick(words["echoTitles"]);
  // The pattern comes from the catalogue, so it can be checked only at run time, and a malformed
  // one throws. {0} is Star and {1} is EchoName: "{1} has {0} stars" with 4 and "Ash" gives "Ash
  // has 4 stars".
  const std::string text = fmt::format(fmt::runtime(pick(words["echoTexts"])), Star, EchoName);
  ScheduleNotification(title, text, fireTime, priority, notificationId);
}

void NotificationManager::ScheduleAndroidNotification(const std::string& title, const std::string& description,
                                                      Instant fireTime, NotificationPriority priority,
                                                      int notificationId, const std::string& smallIcon,
                                                      const std::string& largeIcon) {
  const char* channel = GetChannelId(priority);
  service->Schedule(notificationId, {title, description, fireTime, channel, smallIcon, largeIcon, kAccent});
  LogInfo("Scheduled Android notification '{0}' at {1} on channel {2}", title, FormatLocal(fireTime, "%F %T"), channel);
}

// Any priority other than high or low falls to the default channel.
const char* NotificationManager::GetChannelId(NotificationPriority priority) {
  if (priority == NotificationPriority::HighPrior) return HighPriorChannelId;
  return priority == NotificationPriority::LowPrior ? LowPriorChannelId : DefaultChannelId;
}

void NotificationManager::CancelNotification(int notificationId) {
  service->Cancel(notificationId);
  LogInfo("Canceled Android notification with ID: {0}", notificationId);
}

// This takes the reminders too; they return only when ScheduleNotifications14days runs again.
void NotificationManager::CancelAllNotifications() {
  service->CancelAll();
  LogInfo("Canceled all Android notifications");
}

void BuildNotifications(Node& persistent) {
  Node& node = persistent.AddChild("NotificationManager");
  auto& service = node.Add<LocalNotifications>();
  // Both components sit on one node, and the service is assigned here because OnFirstFrame uses it
  // at once.
  node.Add<NotificationManager>().service = service;
}

}  // namespace veyra
