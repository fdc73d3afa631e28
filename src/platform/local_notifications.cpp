/*
 * Keeps notifications by id in memory, mirrors them to a JSON file and shows each once its time
 * has come. Changes only set a flag; the late frame step, a pause or the quit turns it into one
 * write of the whole schedule. OnCreate has to run first, since it loads the file and decides
 * whether it may be overwritten at all.
 */
#include "platform/local_notifications.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/log.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace veyra {
namespace {

Json ToJson(int id, const Notification& notification) {
  const Color& accent = notification.accent;
  return Json::Object({{"id", id},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", FormatIso(notification.fireTime)},
                       {"channel", notification.channelId},
                       {"smallIcon", notification.smallIcon},
                       {"largeIcon", notification.largeIcon},
                       {"accent", Json::Array({accent.r, accent.g, accent.b, accent.a})}});
}

// A missing or unreadable time becomes the epoch, so OnCreate drops that entry as overdue.
Notification FromJson(const Json& entry) {
  const Json& accent = entry["accent"];
  return {entry["title"].String(),
          entry["text"].String(),
          ParseIso(entry["fireTime"].String()).value_or(Instant()),
          entry["channel"].String(),
          entry["smallIcon"].String(),
          entry["largeIcon"].String(),
          {accent.At(0).Float(), accent.At(1).Float(), accent.At(2).Float(), accent.At(3).Float()}};
}

}  // namespace

void LocalNotifications::OnCreate() {
  const auto path = DataPath(kFileName);
  try {
    const auto entries = Json::Parse(ReadFile(path).value_or("[]"));
    if (!entries || !entries->IsArray()) {
      LogWarning("The notification schedule cannot be read, and was set aside as {}", SetAside(path).string());
      return;
    }
    for (const Json& entry : entries->Items()) scheduled_[entry["id"].Int()] = FromJson(entry);
  } catch (const FileError& error) {
    // A file that could not be read may still hold a good schedule, so nothing is written over it
    // in this run.
    LogWarning("The notification schedule is left as it is: {}", error.what());
    mayWrite_ = false;
  }
  // What fell due while the game was closed is old news to a player who has just opened it.
  changed_ = std::erase_if(scheduled_, [](const auto& entry) { return entry.second.fireTime <= Now(); }) > 0;
}

void LocalNotifications::Schedule(int id, Notification notification) {
  scheduled_[id] = std::move(notification);
  changed_ = true;
}

void LocalNotifications::Cancel(int id) { changed_ |= scheduled_.erase(id) > 0; }

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  changed_ = true;
}

void LocalNotifications::OnLateFrame() {
  const auto due =
      std::ranges::find_if(scheduled_, [now = Now()](const auto& entry) { return entry.second.fireTime <= now; });
  // At most one is delivered a frame, the lowest id first whatever the due times; the others wait
  // for the next frames. It leaves the map before Deliver runs, so a listener can schedule the
  // same id again without losing it.
  if (due != scheduled_.end()) {
    changed_ = true;
    Deliver(scheduled_.extract(due).mapped());
  }
  WriteIfChanged();
}

void LocalNotifications::Deliver(const Notification& notification) {
  onDelivered.Invoke(notification);
  if (Platform::Current().headless()) return;
  // The desktop's highest urgency is for alarms, so no channel gets more than "normal".
  const bool quiet = channels_[notification.channelId].importance == NotificationChannel::kLow;
  // A channel that was not registered gets the default importance, hence normal urgency. The "--"
  // ends the options, so a title such as "-5 lives" is not taken for one.
  LaunchDetached({"notify-send", "--app-name=" + Setting("ProductName"), quiet ? "--urgency=low" : "--urgency=normal",
                  fmt::format("--icon={}/art/notifications/{}.png", AssetsDirectory(), notification.largeIcon), "--",
                  notification.title, notification.text});
}

void LocalNotifications::WriteIfChanged() {
  if (!std::exchange(changed_, false) || !mayWrite_) return;
  Json entries = Json::Array();
  for (const auto& [id, notification] : scheduled_) entries.Push(ToJson(id, notification));
  writer_.TakeEnded(false);
  writer_.PostFile(DataPath(kFileName), entries.Dump(2), "notification schedule");
}

void LocalNotifications::AwaitWrites() {
  // Posting comes before waiting; the other way round, this frame's changes would still be under
  // way on return.
  WriteIfChanged();
  writer_.TakeEnded(true);
}

}  // namespace veyra
