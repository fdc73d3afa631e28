// Paid sessions of published games. The fee goes to the author, and a session pays one prize, to its owner.
#include <algorithm>

#include "backend/core/crypto.h"
#include "backend/core/text.h"
#include "backend/routes/published_game.h"
#include "backend/routes/routes.h"
#include "platform/url.h"

namespace veyra::backend {
namespace {

// Limits the text as it arrives, before percent-decoding, which makes it no longer.
constexpr std::size_t kMaxClaimLength = 1000;

// The rewards column holds JSON text, which is parsed anew at each call. If it does not parse,
// value() throws.
std::vector<Json> RewardsOf(const Json& game) { return Json::Parse(game["rewards"].String()).value().Items(); }

/// The pool must hold a coin prize for every open session, so that no honest claim finds it empty.
bool CanPayAnotherSession(Database& db, const Json& game) {
  // A game whose pool is null has no limit on its open sessions.
  if (game["pool"].IsNull()) return true;
  const std::int64_t open = db.Value("SELECT COUNT(*) FROM plays WHERE game = ? AND open", game["id"]).Int64();
  // A session pays one prize, so each coin reward is tested by itself. With a reward that pays 50
  // and a pool of 120, one open session lets another start, as 2 * 50 = 100 fits; with two open, 3
  // * 50 = 150 does not.
  return std::ranges::none_of(RewardsOf(game), [&](const Json& reward) {
    return reward["item_id"].String() == kCoins && (open + 1) * PrizeOf(reward) > game["pool"].Int64();
  });
}

Reply Play(Call& call) {
  const Json game = RequireGame(call.db, call.args[0]);
  if (!CanPayAnotherSession(call.db, game)) throw Refusal(kConflict, "This game has run out of prizes");
  // The fee moves from player to author and leaves the pool as it is. If Spend throws, the author
  // gets nothing and no session is made.
  call.backend.inventory.Spend(call.user.id, kCoins, game["cost"].Int());
  call.backend.inventory.Give(game["author"].String(), kCoins, game["cost"].Int());
  const std::string sessionId = RandomUuid();
  // Stores the game's own id, as the path may have held the short one. CloseSession and the count
  // of open sessions both compare with this id.
  call.db.Run("INSERT INTO plays VALUES (?, ?, ?, 1)", sessionId, game["id"], call.user.id);
  return Success({{"data", Json::Object({{"session_id", sessionId}})}});
}

void CloseSession(Call& call, const Json& game, const std::string& sessionId) {
  // Session, game and account must all match, so another player's session looks like one that does
  // not exist. A closed row is kept with open = 0, which is how a second attempt is told from an
  // unknown session.
  const Json open = call.db.Value("SELECT open FROM plays WHERE id = ? AND game = ? AND account = ?", sessionId,
                                  game["id"], call.user.id);
  if (open.IsNull()) throw Refusal(kNotFound, "You have no such play session");
  if (open.Int() == 0) throw Refusal(kConflict, "This play session is over");
  call.db.Run("UPDATE plays SET open = 0 WHERE id = ?", sessionId);
}

Reply Leave(Call& call) {
  CloseSession(call, RequireGame(call.db, call.args[0]), call.args[1]);
  return Success({{"message", "You left the game"}});
}

/// Undoes the game's keyed substitution. A position whose character or key character is no letter or digit was copied.
std::string Decipher(std::string text, const std::string& key) {
  constexpr std::size_t kSize = kLettersAndDigits.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto shifted = kLettersAndDigits.find(text[i]);
    // The key position follows i, so characters that are copied use up a key character too. The
    // key must not be empty, or the remainder would divide by zero.
    const auto shift = kLettersAndDigits.find(key[i % key.size()]);
    // A character that is not found gives npos, which fails the size test. Adding kSize keeps the
    // unsigned subtraction from wrapping: with 62 symbols, index 3 and shift 5 give (3 + 62 - 5) %
    // 62 = 60.
    if (shifted < kSize && shift < kSize) text[i] = kLettersAndDigits[(shifted + kSize - shift) % kSize];
  }
  return text;
}

/// The reward of this game that the claim names with its exact prize.
Json ClaimedReward(const Json& game, const std::string& plainText) {
  const Json claim = Json::ParseOrNull(plainText);
  for (const Json& reward : RewardsOf(game)) {
    const Json& claimed = claim.At(0);
    // The claim must be a list of exactly one item, with the amount that a win pays and not the
    // amount put up: for a reward of 500 coins it must say 50. Text that does not parse becomes
    // null and ends in the refusal below.
    if (claim.Items().size() == 1 && claimed["item_id"] == reward["item_id"] &&
        claimed["amount"] == Json(PrizeOf(reward))) {
      return reward;
    }
  }
  throw Refusal(kBadRequest, "That is not a reward of this game");
}

Reply Claim(Call& call) {
  const Json body = call.Body();
  const Json game = RequireGame(call.db, RequireText(body, "shorten_id"));
  const std::string sessionId = RequireText(body, "session_id");
  // Closing comes before any prize is given, so a second claim on the same session is refused as
  // over.
  CloseSession(call, game, sessionId);

  const Keys& keys = call.backend.keys;
  const std::string cipherText = PercentDecode(RequireText(body, "data", kMaxClaimLength));
  const Json reward = ClaimedReward(game, Decipher(cipherText, keys.claimPrefix + sessionId + keys.claimSuffix));
  const std::string itemId = reward["item_id"].String();
  // Only coins are drawn from the pool. A null pool stays null, since subtracting from NULL gives
  // NULL in SQL.
  if (itemId == kCoins) call.db.Run("UPDATE games SET pool = pool - ? WHERE id = ?", PrizeOf(reward), game["id"]);
  call.backend.inventory.Give(call.user.id, itemId, PrizeOf(reward));
  return Success({{"message", itemId == kCoins ? "You won coins!" : "You won a costume pack!"}});
}

}  // namespace

void AddPlayRoutes(Router& router, Backend& backend) {
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS plays (
      id TEXT PRIMARY KEY, game TEXT NOT NULL REFERENCES games, account TEXT NOT NULL REFERENCES accounts,
      open INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS plays_by_game ON plays (game))");
  const auto content = router.Serve("/v1/content", ContentError);
  content.Get("/play/*", SignedIn, Play);
  content.Get("/leave/*/*", SignedIn, Leave);
  content.Post("/claim-reward", SignedIn, Claim);
}

}  // namespace veyra::backend
