// The game's local notifications: a series of reminders that every start pushes forward, and those that features ask
// for.
#pragma once

#include <string>

#include "engine/node.h"
#include "platform/local_notifications.h"

namespace veyra {

enum class NotificationPriority { HighPrior, LowPrior, Default };

class NotificationManager : public Component {
 public:
  static constexpr const char* HighPriorChannelId = "HighPrior_channel";
  static constexpr const char* LowPriorChannelId = "LowPrior_channel";
  static constexpr const char* DefaultChannelId = "Default_channel";

  static inline Ref<NotificationManager> instance;

  Ref<LocalNotifications> service;

  /// Replaces what was scheduled under the same id.
  void ScheduleNotification(const std::string& title, const std::string& description, Instant fireTime,
                            NotificationPriority priority, int notificationId);
  /// Announces a found echo, in words picked at random.
  void ScheduleNotificationForEcho(const std::string& EchoName, int Star, Instant fireTime,
                                   NotificationPriority priority, int notificationId);
  void ScheduleAndroidNotification(const std::string& title, const std::string& description, Instant fireTime,
                                   NotificationPriority priority, int notificationId, const std::string& smallIcon,
                                   const std::string& largeIcon);
  void CancelNotification(int notificationId);
  void CancelAllNotifications();
  static const char* GetChannelId(NotificationPriority priority);

  void OnFirstFrame() override;

 private:
  void CreateNotificationChannels();
  void ScheduleNotifications14days();
};

void BuildNotifications(Node& persistent);

}  // namespace veyra
