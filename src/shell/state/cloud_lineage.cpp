/*
 * Keeps the account ids as a JSON array in the preferences, while an id set by a load overrides
 * that list in memory until FileWritten makes it the only stored one.
 */
#include "shell/state/cloud_lineage.h"

#include <algorithm>

#include "platform/platform.h"

namespace veyra {
namespace {

constexpr std::string_view kKey = "CloudCopyAccounts";

Json Stored() { return Json::ParseOrNull(Prefs().GetString(kKey)); }

}  // namespace

bool CloudLineage::Includes(const std::string& accountId) const {
  if (loadedFrom_) return *loadedFrom_ == accountId;
  const Json accounts = Stored();
  return std::ranges::count(accounts.Items(), Json(accountId)) > 0;
}

void CloudLineage::SavedTo(const std::string& accountId) {
  if (loadedFrom_) {
    loadedFrom_ = accountId;
  } else if (!Includes(accountId)) {
    // Reached only for an id not yet listed, so the array gathers no duplicates.
    Prefs().SetString(kKey, Stored().Push(accountId).Dump());
  }
}

void CloudLineage::FileWritten() {
  if (loadedFrom_) Prefs().SetString(kKey, Json::Array().Push(*loadedFrom_).Dump());
  loadedFrom_.reset();
}

void CloudLineage::StartedAnew() {
  loadedFrom_.reset();
  Prefs().DeleteKey(kKey);
}

}  // namespace veyra
