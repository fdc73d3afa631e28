// What all the services share: the database, the clock, the keys, the accounts and what they own.
#pragma once

#include "backend/core/accounts.h"
#include "backend/core/data_file.h"
#include "backend/core/database.h"
#include "backend/core/inventory.h"
#include "backend/local_services.h"

namespace veyra::backend {

/// Made at the first start and kept in the database. All but `signing` are settings of the game.
struct Keys {
  std::string signing;
  std::string anonymous;
  std::string chatProxyPrefix;
  std::string tailorToken;
  std::string botService;
  std::string claimPrefix;
  std::string claimSuffix;
};

struct Backend {
  explicit Backend(const LocalServices::Options& options);
  /// Makes the shared tables and the keys that are missing. Needs a transaction.
  void SetUp();

  std::int64_t Now() const;
  /// A file of assets/catalogue/services.
  DataEntry Data(const std::filesystem::path& name) const;
  /// Where these services show a sprite of the game.
  std::string PictureAddress(const std::string& sprite) const;

  const LocalServices::Options options;
  const std::string appId = Data("app.json")["appId"].Text();
  Database db;
  Keys keys;
  Accounts accounts{*this};
  Inventory inventory{*this};
  std::string address;
};

}  // namespace veyra::backend
