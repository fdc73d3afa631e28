// The desktop's notification service. The schedule is kept by id in a file, written on a thread beside the frame loop;
// a notification that falls due while the game runs goes to the desktop, if the desktop can show it.
#pragma once

#include <map>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/files.h"
#include "platform/wall_clock.h"

namespace veyra {

struct NotificationChannel {
  enum Importance { kLow = 2, kDefault = 3, kHigh = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = kDefault;
};

struct Notification {
  std::string title;
  std::string text;
  Instant fireTime;
  std::string channelId;
  /// Names of pictures under art/notifications.
  std::string smallIcon;
  std::string largeIcon;
  Color accent;
};

class LocalNotifications : public Component {
 public:
  static constexpr std::string_view kFileName = "notifications.json";

  Event<const Notification&> onDelivered;

  void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
  /// Replaces what was scheduled under the id.
  void Schedule(int id, Notification notification);
  void Cancel(int id);
  void CancelAll();
  const std::map<int, Notification>& scheduled() const { return scheduled_; }

  void OnCreate() override;
  void OnLateFrame() override;
  // The system may end a paused game without a word.
  void OnPause(bool) override { AwaitWrites(); }
  void OnQuit() override { AwaitWrites(); }
  /// Writes the frame's changes and blocks until the schedule is on disk: for a stepped clock, which holds still
  /// meanwhile.
  void AwaitWrites();

 private:
  void Deliver(const Notification& notification);
  void WriteIfChanged();

  std::map<std::string, NotificationChannel> channels_;
  std::map<int, Notification> scheduled_;
  /// A frame's changes are written together.
  bool changed_ = false;
  bool mayWrite_ = true;
  WriteBehind writer_;
};

}  // namespace veyra
