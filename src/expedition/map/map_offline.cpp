// MapManager: the stamina, and the pool of rewards for the time the player is away.
#include "engine/log.h"
#include "expedition/drops/offline_rules.h"
#include "expedition/map/map_manager.h"
#include "platform/platform.h"
#include "services/notifications/notification_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr int kPoolNotificationId = 10050;
constexpr int kEchoNotificationId = 10051;
// Added to the longest absence that earns anything more: with a MaxOfflineFarming of 8, the notice
// comes after 8 hours and 10 minutes.
constexpr std::chrono::minutes kNotificationMargin{10};
// Multiples of KelvaneRestorePerMinutes that a minute brings.
constexpr float kRestoreInPlay = 6;
constexpr float kRestoreAway = 2;

}  // namespace

void MapManager::OnPause(bool paused) {
  // Coming back from a pause pays nothing, as the time away is settled only in StartUp. Quitting
  // arrives here as a pause.
  if (!paused || !absenceSettled_) return;
  StoreOfflineState(OfflinePool);
  HandleNotification();
}

void MapManager::OnDestroy() {
  // Otherwise the time spent in the hub would count as absence when the next hub starts.
  if (absenceSettled_) StoreOfflineState(OfflinePool);
}

void MapManager::HandleNotification() {
  if (OfflinePool.empty()) return LogInfo("The offline pool is empty, so nothing is announced");
  const auto time = Now() + std::chrono::hours(tuning.MaxOfflineFarming) + kNotificationMargin;
  auto& notifications = *NotificationManager::instance;
  // An echo in the pool is announced by name and star; a pool of currencies alone gets the general
  // notice.
  if (const auto best = BestEcho(OfflinePool)) {
    notifications.ScheduleNotificationForEcho(best->first, best->second, time, NotificationPriority::HighPrior,
                                              kEchoNotificationId);
  } else {
    notifications.ScheduleNotification("Your Farming Is Done", "Visit map to claim your reward", time,
                                       NotificationPriority::HighPrior, kPoolNotificationId);
  }
}

// There are three outcomes. Without a stored pool, a first one is rolled and nothing is paid. With
// a pool but too short or unknown an absence, the pool is kept as it is for the next time. After a
// long enough absence the pool is paid and a new one is rolled.
bool MapManager::EarnOfflinePool(std::optional<int> minutesAway) {
  bool granted = false;
  if (const auto stored = StoredOfflinePool()) {
    OfflinePool = *stored;
    if (!minutesAway) return false;
    // The division drops the started farming. With 60 minutes for each and a maximum of 8, 479
    // minutes make 7 and are too few, while 480 pay out.
    if (*minutesAway / tuning.MinutesForEachFarming < tuning.MaxOfflineFarming) {
      LogInfo("not enough offline times");
      return false;
    }
    // This pays the currencies only; the pool's echoes were banked when it was rolled.
    HandleRewardUI(*stored);
    ShowRewardPanel("Offline Reward");
    granted = true;
  } else {
    LogInfo("mapmanager pool json is empty");
  }
  const bool rolled = CalculateOfflineRewardPool();
  return granted || rolled;
}

bool MapManager::CalculateOfflineRewardPool() {
  OfflinePool.clear();
  // This is a copy, so dropping the locked fields leaves the map's own list whole. A boss is
  // compared by its damage number, which keeps it out while that number is above the player's
  // level.
  auto unlocked = HushveilFields;
  std::erase_if(unlocked, [](const auto& field) { return !field->LevelReached(); });
  // A farming's roll would save each time; with a long collection each save costs a good part of a frame.
  for (int farming = 0; farming < tuning.MaxOfflineFarming && !unlocked.empty(); ++farming) {
    // The echo is drawn at random, because no field need have been opened yet and so no echo
    // chosen.
    RollDrops(*Utils::GetRandomElement(unlocked), true, OfflinePool);
  }
  return !unlocked.empty();
}

bool MapManager::offlineRestoreKelvane(std::optional<int> minutesAway) {
  // An unknown absence counts as 0 minutes and returns below, so minutesAway has a value wherever
  // it is read later. At 0.5 per minute, 90 minutes bring 0.5 * 90 * 2 = 90.
  const float amount = tuning.KelvaneRestorePerMinutes * static_cast<float>(minutesAway.value_or(0)) * kRestoreAway;
  if (amount <= 0) return false;
  float& kelvane = LiveGameData().Kelvane;
  kelvane = std::min(kelvane + amount, static_cast<float>(tuning.MaxKelvane));
  LogInfo("Restored {} Kelvane for {} minutes away", amount, *minutesAway);
  UpdateKelvane();
  return true;
}

// Counter starts at the full interval, so the first frame below the maximum restores at once, and
// later ones wait 60 seconds. While the stamina is full, the counter stands still.
void MapManager::RestoreKelvane() {
  if (LiveGameData().Kelvane >= static_cast<float>(tuning.MaxKelvane)) return;
  Counter += GameTime().delta;
  if (Counter < kRestoreSeconds) return;
  LiveGameData().AddKelvane(tuning.KelvaneRestorePerMinutes * kRestoreInPlay);
  Counter = 0;
}

void MapManager::UpdateRemainingCatcher() {
  const std::string text = std::to_string(LiveGameData().GetCatchItem());
  for (const auto& label : {CatcherRemainingFieldTMP, CatcherRemainingTMP, CatcherRemainingBossTMP})
    label->SetText(text);
}

void MapManager::UpdateKelvane() {
  // Up to seven digits without trailing zeros: 42 is shown as 42, and 42.5 as 42.5.
  const std::string text = fmt::format("{:.7g}/{}", LiveGameData().Kelvane, tuning.MaxKelvane);
  for (const auto& label : {KelvaneFieldTMP, KelvaneTMP, KelvaneBoss}) label->SetText(text);
}

}  // namespace veyra
