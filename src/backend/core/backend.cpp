/*
 * Holds what the services share: the database, the keys, the clock and the paths to their data.
 * Constructing a Backend only takes the options and names the database file; SetUp then loads the
 * keys and makes the tables, and has to come before any token is signed.
 */
#include "backend/core/backend.h"

#include <ctime>

#include "backend/core/crypto.h"
#include "backend/core/text.h"

namespace veyra::backend {
namespace {

Keys LoadOrMakeKeys(Database& db) {
  db.Script("CREATE TABLE IF NOT EXISTS keys (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  const auto kept = [&db](const char* name, const std::string& fresh) {
    // The insert does nothing when the name is there already, so a fresh value counts only on the
    // first start and later ones read the stored key. Under a changed name a new key would be
    // made, and tokens signed with the old one would no longer pass.
    db.Run("INSERT OR IGNORE INTO keys VALUES (?, ?)", name, fresh);
    return db.Value("SELECT value FROM keys WHERE name = ?", name).String();
  };
  // The short keys have the lengths that the game's clients are built for.
  Keys keys;
  keys.signing = kept("signing", RandomSecret());
  keys.anonymous = kept("anonymous", RandomSecret());
  keys.chatProxyPrefix = kept("chat proxy prefix", RandomText(2, kLowerLetters) + "-");
  keys.botService = kept("bot service", RandomText(8, kLettersAndDigits));
  keys.claimPrefix = kept("claim prefix", RandomText(7, kLowerLetters) + "_");
  keys.claimSuffix = kept("claim suffix", "_" + RandomText(5, kLowerLetters));
  // Derived from the signing key and not stored, so it has to come after that key is loaded.
  keys.tailorToken = SignToken(Json::Object({{"role", "tailor"}}), keys.signing);
  return keys;
}

}  // namespace

Backend::Backend(const LocalServices::Options& options) : options(options), db(options.dataDir / "services.db") {}

void Backend::SetUp() {
  keys = LoadOrMakeKeys(db);
  accounts.SetUp();
  inventory.SetUp();
}

// Game passes its own clock, so moving that clock also moves the expiry of tokens and sessions.
std::int64_t Backend::Now() const { return options.now ? options.now() : std::time(nullptr); }

DataEntry Backend::Data(const std::filesystem::path& name) const {
  return DataEntry::Load(options.assetsDir / "catalogue" / "services" / name);
}

std::string Backend::PictureAddress(const std::string& sprite) const {
  return address + "/pictures/" + sprite + ".png";
}

}  // namespace veyra::backend
