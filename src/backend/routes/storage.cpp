/*
 * Keeps each save as JSON text in one row per account and app. StoreSave and LoadSave work on any
 * account, and the friend routes use them too, while the Save and Load handlers pass only the
 * signed-in player's id. The table made in AddStorageRoutes must exist before either is called.
 */
#include "backend/routes/storage.h"

#include "backend/routes/routes.h"

namespace veyra::backend {

void StoreSave(Database& db, const std::string& accountId, const std::string& appId, const Json& save) {
  // A second save for the same account and app replaces the first. The WHERE skips the write when
  // the text is unchanged.
  db.Run("INSERT INTO saves VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET data = ?3 WHERE data != ?3", accountId, appId,
         save);
}

Json LoadSave(Database& db, const std::string& accountId, const std::string& appId) {
  const Json stored = db.Value("SELECT data FROM saves WHERE account = ? AND app_id = ?", accountId, appId);
  if (stored.IsNull()) return {};
  auto save = Json::Parse(stored.String());
  // A damaged save throws and does not return null, or callers would take it for no save at all.
  if (!save) throw std::runtime_error("a stored save cannot be read");
  return std::move(*save);
}

namespace {

Reply Save(Call& call) {
  const Json body = call.Body();
  // This also keeps out a JSON null, which LoadSave's callers could not tell from a missing save.
  if (!body["data"].IsObject()) throw Refusal(kBadRequest, "The data must be an object");
  StoreSave(call.db, call.user.id, RequireText(body, "app_id"), body["data"]);
  return Success({{"message", "Saved"}});
}

/// An array of the one copy, or an empty one.
Reply Load(Call& call) {
  const std::string appId = RequireText(call.Body(), "app_id");
  Json copies = Json::Array();
  if (Json save = LoadSave(call.db, call.user.id, appId); !save.IsNull()) {
    copies.Push(Json::Object({{"app_id", appId}, {"data", std::move(save)}}));
  }
  return copies;
}

}  // namespace

void AddStorageRoutes(Router& router, Backend& backend) {
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS saves (
      account TEXT NOT NULL REFERENCES accounts, app_id TEXT NOT NULL, data TEXT NOT NULL,
      PRIMARY KEY (account, app_id)))");
  const auto storage = router.Serve("/v1/storage");
  storage.Post("/save", SignedIn, Save);
  storage.Post("/load", SignedIn, Load);
}

}  // namespace veyra::backend
