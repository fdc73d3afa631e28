// The save system's operations on the cloud copy.
#include "engine/log.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

Task<bool> DataPersistenceManager::SaveToCloud() {
  // The account is held across the upload, so the lineage below records the one whose token was
  // used, even if another has signed in meanwhile.
  const std::optional<CloudAccount> account = cloudAccount();
  if (!account) {
    LogWarning("User has not logged in yet");
    co_return false;
  }
  LogInfo("Saving game data to cloud");
  // Brings the record up to date first; otherwise the upload would miss what components have
  // changed since they last wrote to it.
  CollectState();
  try {
    co_await _cloudSaveHandler.Save(gameData, account->accessToken);
  } catch (const CloudError& error) {
    LogError("Error saving data to cloud: {}", error.what());
    co_return false;
  }
  // Reached only when the service took the save, so a failed upload adds nothing to the lineage.
  lineage_.SavedTo(account->id);
  onSavingFinish.Invoke();
  co_return true;
}

void DataPersistenceManager::BackUpToCloud() { StartTask(SaveToCloudIfSafe()); }

Task<> DataPersistenceManager::SaveToCloudIfSafe() {
  const std::optional<CloudAccount> account = cloudAccount();
  // An account already in the lineage skips the query and uploads at once. With no account,
  // SaveToCloud logs the warning and gives up.
  if (account && !lineage_.Includes(account->id)) {
    const CloudCopy copy = co_await GetDataFromCloud();
    // Only a definite None lets the upload go ahead. An unreadable answer or a changed account
    // stops it too, since a copy might exist.
    if (copy.status != CloudCopy::Status::None) {
      LogInfo("The cloud copy may come from another device, and is left as it is");
      co_return;
    }
  }
  co_await SaveToCloud();
}

Task<CloudCopy> DataPersistenceManager::LoadFromCloud() {
  const CloudCopy copy = co_await FetchCloudCopy("Load from cloud");
  if (copy.data) {
    lineage_.LoadedFrom(cloudAccount()->id);
    ApplyLoaded(copy.data);
  }
  co_return copy;
}

Task<CloudCopy> DataPersistenceManager::GetDataFromCloud() { return FetchCloudCopy("Getting from cloud"); }

Task<CloudCopy> DataPersistenceManager::FetchCloudCopy(const char* purpose) {
  const std::optional<CloudAccount> account = cloudAccount();
  // A new CloudCopy says SignedOut and holds no data, which is the answer both without an account
  // and when the account changes during the request.
  CloudCopy copy;
  if (!account) {
    LogWarning("User has not logged in");
    co_return copy;
  }
  LogInfo("{}", purpose);
  try {
    copy.data = co_await _cloudSaveHandler.Load(account->accessToken);
    copy.status = copy.data ? CloudCopy::Status::Found : CloudCopy::Status::None;
    if (!copy.data) LogInfo("No save data found from server");
  } catch (const CloudError& error) {
    LogError("Error loading data from cloud: {}", error.what());
    copy.status = CloudCopy::Status::Unreadable;
  }
  // The answer for an account that has been left meanwhile is nobody's.
  if (const auto now = cloudAccount(); !now || now->id != account->id) copy = {};
  co_return copy;
}

}  // namespace veyra
