// The cloud saves, one for each account and app.
#pragma once

#include "backend/core/database.h"

namespace veyra::backend {

void StoreSave(Database& db, const std::string& accountId, const std::string& appId, const Json& save);
/// Null when there is none.
Json LoadSave(Database& db, const std::string& accountId, const std::string& appId);

}  // namespace veyra::backend
