// Published games and their coins: the trade of coins for credits, publishing, the lists, and tracking.
#include <algorithm>
#include <set>

#include "backend/core/crypto.h"
#include "backend/core/text.h"
#include "backend/routes/published_game.h"
#include "backend/routes/routes.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kMaxRewards = 3;
constexpr std::size_t kMetadataTexts = 4;
constexpr std::size_t kMaxMetadataBytes = 8000;
constexpr int kListedGames = 100;
constexpr int kMaxRate = 5;

Json ItemRecord(const std::string& itemId, const std::string& inGameId, int amount) {
  return Json::Object({{"item_id", itemId}, {"in_game_id", inGameId}, {"amount", amount}});
}

/// The coins are listed even when there are none, or the game's labels would keep the last amount.
Reply Items(Call& call) {
  // The items are those of the signed-in player; the last piece of the path is not read.
  Inventory& inventory = call.backend.inventory;
  Json items = Json::Array().Push(ItemRecord(kCoins, "coin", inventory.Amount(call.user.id, kCoins)));
  for (const auto& [pack, amount] : inventory.PacksOf(call.user.id)) {
    items.Push(ItemRecord(pack.itemId, pack.packId, amount));
  }
  return Success({{"data", Json::Object({{"items", items}})}});
}

/// One for one.
Router::Handler Trade(const char* paid, const char* received, const char* message) {
  // Makes the handler for one direction of the trade: an amount of 50 takes 50 of the one and
  // gives 50 of the other. The amount is at least 1, so a negative one cannot turn the trade
  // round. Both steps belong to the request's transaction, so a refusal leaves both balances as
  // they were.
  return [=](Call& call) {
    const int amount = RequireInt(call.Body(), "amount", 1);
    call.backend.inventory.Spend(call.user.id, paid, amount);
    call.backend.inventory.Give(call.user.id, received, amount);
    return Success({{"message", message}});
  };
}

bool IsSkin(const Json& skin) { return skin["skinType"].IsString() && skin["SkinId"].IsString(); }

// Compares an entry of the list that players see with the checked reward. The two use different
// names for the same values, and item and amount must be equal.
bool Advertises(const Json& shown, const Json& reward) {
  return shown["rewardId"] == reward["item_id"] && shown["rewardAmount"] == reward["amount"] &&
         shown["rewardChance"].IsNumber();
}

/// Name, skins, rewards and description. Every player's list reads them, so one bad text must not get in; and players
/// draw their prize from this list of rewards, so it must be the one that claims are checked against.
Json CheckedMetadata(const Json& metadata, const Json& rewards) {
  // The four texts are, in order, the name, the skins, the rewards and the description. Skins and
  // rewards are themselves JSON inside a string and are parsed a second time here.
  const Json& texts = metadata["contents"];
  // Measured before the inner texts are parsed, so an oversized one is refused without that work.
  if (texts.Dump().size() > kMaxMetadataBytes) throw Refusal(kBadRequest, "The name or the description is too long");
  const Json skins = Json::ParseOrNull(texts.At(1).String());
  const Json shown = Json::ParseOrNull(texts.At(2).String());
  // Text that does not parse becomes null and fails as a skin list. std::ranges::equal wants the
  // same number of rewards in the same order, so a list that is longer, shorter or shuffled is
  // refused.
  if (texts.Items().size() != kMetadataTexts || !texts.At(0).IsString() || !texts.At(3).IsString() ||
      !skins.IsArray() || !std::ranges::all_of(skins.Items(), IsSkin) ||
      !std::ranges::equal(shown.Items(), rewards.Items(), Advertises)) {
    throw Refusal(kBadRequest, "A game needs a name, skins, its rewards and a description");
  }
  // Only the texts are kept; other members of the metadata are dropped.
  return Json::Object({{"contents", texts}});
}

// Returns the rewards with just the three fields that are stored, after checking each one.
// Publish, InsertGame and CheckedMetadata work with this result and not with what was sent.
Json CheckedRewards(const Inventory& inventory, const Json& rewards) {
  if (rewards.Items().empty() || rewards.Items().size() > kMaxRewards) {
    throw Refusal(kBadRequest, "A game needs one to three rewards");
  }
  Json checked = Json::Array();
  std::set<std::string> seen;
  for (const Json& reward : rewards.Items()) {
    const std::string itemId = RequireText(reward, "item_id");
    const Pack* pack = inventory.FindPack(itemId);
    // A missing chance becomes -1, which the range check below refuses. Chances are fractions, so
    // 0.25 stands for 25 percent.
    const double rate = reward["win_rate"].Double(-1);
    // The pack's own itemId must equal the given one, as Publish uses that id to look up what the
    // author owns.
    if (itemId != kCoins && (!pack || pack->itemId != itemId)) throw Refusal(kBadRequest, "That reward does not exist");
    // insert reports false for an id seen before. With coins offered at most once, Publish has one
    // amount to spend and to use as the pool.
    if (!seen.insert(itemId).second) throw Refusal(kBadRequest, "Each reward can be offered once");
    if (rate < 0 || rate > 1) throw Refusal(kBadRequest, "A chance lies between 0 and 100 percent");
    checked.Push(Json::Object({{"item_id", itemId}, {"amount", RequireInt(reward, "amount", 1)}, {"win_rate", rate}}));
  }
  return checked;
}

/// A null pool never runs dry.
void InsertGame(Backend& backend, const std::string& id, const std::string& shortId, const std::string& author,
                const Json& form, const Json& pool) {
  // Publish has checked the rewards already, but the samples come straight here. The metadata is
  // then compared with these checked rewards. The values of the insert stand in the order of the
  // table's columns.
  const Json rewards = CheckedRewards(backend.inventory, form["rewards"]);
  backend.db.Run("INSERT INTO games VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", id, shortId, author,
                 RequireText(form, "minigame"), form["game_id"].String().substr(0, kMaxIdLength),
                 form["tags"].String().substr(0, kMaxIdLength), CheckedMetadata(form["metadata"], rewards),
                 RequireInt(form, "cost", 1), rewards, pool, backend.Now());
}

/// The coins put up leave the author and become the game's prize pool, so publishing makes no coins out of nothing.
/// A pack is a design that the author must own and keeps.
Reply Publish(Call& call) {
  const Json form = call.Body();
  Inventory& inventory = call.backend.inventory;
  const Json rewards = CheckedRewards(inventory, form["rewards"]);
  // Stays 0 when no coins are offered, which is not the same as null: null marks a game whose pool
  // has no limit.
  int pool = 0;
  for (const Json& reward : rewards.Items()) {
    const std::string itemId = reward["item_id"].String();
    if (itemId == kCoins) {
      pool = reward["amount"].Int();
      inventory.Spend(call.user.id, kCoins, pool);
    } else if (inventory.Amount(call.user.id, itemId) < reward["amount"].Int()) {
      throw Refusal(kForbidden, "You can only offer packs that you own");
    }
  }
  const std::string id = RandomUuid();
  // The coins are already spent at this point. If the metadata or the cost is refused here, the
  // request's transaction undoes the payment as well.
  InsertGame(call.backend, id, RandomCode(), call.user.id, form, pool);
  return Success({{"data", Json::Object({{"id", id}})}, {"messge", "Content created"}});
}

// CheckedMetadata built what is stored, so parsing it succeeds.
Json MetadataOf(const Json& game) { return Json::Parse(game["metadata"].String()).value(); }

// Turns rows into the list that Newest and Ranked both answer with, in the order the query gave.
// The prize pool is left out; players see the rewards through the metadata.
Json GameList(const std::vector<Json>& games) {
  Json contents = Json::Array();
  for (const Json& game : games) {
    contents.Push(Json::Object({{"id", game["id"]},
                                {"created_at", IsoTime(game["created_at"].Int64())},
                                {"shorten_id", game["shorten_id"]},
                                {"author_id", game["author"]},
                                {"minigame", game["minigame"]},
                                {"game_id", game["game_id"]},
                                {"tags", game["tags"]},
                                {"metadata", MetadataOf(game)},
                                {"max_players", 1},
                                {"cost", game["cost"]}}));
  }
  return Success({{"data", Json::Object({{"contents", contents}})}});
}

/// A game without a game id, as the samples are, is listed under every one.
Reply Newest(Call& call) {
  // The empty string in the IN list is what lets games without a game id through beside the wanted
  // one.
  return GameList(
      call.db.Rows("SELECT * FROM games WHERE minigame = ? AND game_id IN (?, '') ORDER BY rowid DESC LIMIT ?",
                   call.Query("minigame"), call.Query("game_id"), kListedGames));
}

/// A player counts once for having played and once for their rating, however often they send either.
Reply Ranked(Call& call) {
  // Adds the number of different players to the sum of each player's average rating. Three
  // players, one with ratings of 5 and 3 and another with 1, make 3 + 4 + 1 = 8. TOTAL gives 0
  // where nobody has rated, while SUM would give NULL and make the whole score NULL. Equal scores
  // put the newer game first.
  return GameList(call.db.Rows(R"(
    SELECT * FROM games
    ORDER BY (SELECT COUNT(DISTINCT account) FROM plays WHERE game = games.id) +
             (SELECT TOTAL(rating) FROM (SELECT AVG(rate) AS rating FROM tracking WHERE game = games.id GROUP BY account))
             DESC, rowid DESC LIMIT ?)",
                               kListedGames));
}

Reply Metadata(Call& call) {
  const Json game = RequireGame(call.db, call.args[0]);
  return Success({{"data", Json::Object({{"id", game["id"]}, {"content", MetadataOf(game)}})}});
}

Reply Track(Call& call) {
  const Json body = call.Body();
  call.RequireSelf(body["user_id"].String());
  const Json game = RequireGame(call.db, RequireText(body, "content_id"));
  // The key is game, account and action, so sending an action again replaces its rate, and a
  // player has one row for each different action. Ranked averages those rows.
  call.db.Run("INSERT OR REPLACE INTO tracking VALUES (?, ?, ?, ?)", game["id"], call.user.id,
              RequireText(body, "action"), RequireInt(body, "rate", -kMaxRate, kMaxRate));
  return Success({{"messge", "Tracked"}});
}

/// The form that the game would have sent to publish this sample.
Json SampleForm(const DataEntry& game) {
  // Translates the sample's reward names into the ones that CheckedRewards reads.
  Json rewards = Json::Array();
  for (const DataEntry& reward : game["rewards"].List()) {
    rewards.Push(Json::Object({{"item_id", reward["rewardId"].Text()},
                               {"amount", reward["rewardAmount"].Number(1)},
                               {"win_rate", reward["rewardChance"].Value()}}));
  }
  // Keeps the order of the four texts that CheckedMetadata expects. Skins and rewards are dumped
  // to strings because it parses them from strings.
  const Json texts = Json::Array(
      {game["name"].Text(), game["skins"].Value().Dump(), game["rewards"].Value().Dump(), game["description"].Text()});
  return Json::Object({{"minigame", game["minigame"].Text()},
                       {"metadata", Json::Object({{"contents", texts}})},
                       {"cost", game["cost"].Number(1)},
                       {"rewards", rewards}});
}

void AddSampleGames(Backend& backend) {
  const auto samples = backend.Data("games.json").List();
  // The list shows the newest first.
  for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
    const std::string shortId = (*sample)["shorten_id"].Text();
    // Runs at every start, and the fixed short id tells which samples are already stored. The full
    // id is random, so it could not serve for that.
    if (backend.db.Exists("SELECT 1 FROM games WHERE shorten_id = ?", shortId)) continue;
    const std::string author = backend.accounts.Sample((*sample)["author"].Text());
    try {
      // The null pool means that a sample pays out without an author's coins behind it.
      InsertGame(backend, RandomUuid(), shortId, author, SampleForm(*sample), nullptr);
    } catch (const Refusal& refusal) {
      // There is no request to answer during set-up, so the refusal's message is reported against
      // the sample's own entry.
      sample->Fail(refusal.what());
    }
  }
}

}  // namespace

void AddContentRoutes(Router& router, Backend& backend) {
  // The tables come before the samples that fill them. The CHECK stops a payment that would take a
  // pool below zero, and lets null through, since in SQL a check fails only when it is false.
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS games (
      id TEXT PRIMARY KEY, shorten_id TEXT NOT NULL UNIQUE, author TEXT NOT NULL REFERENCES accounts,
      minigame TEXT NOT NULL, game_id TEXT NOT NULL, tags TEXT NOT NULL, metadata TEXT NOT NULL, cost INTEGER NOT NULL,
      rewards TEXT NOT NULL, pool INTEGER CHECK (pool >= 0), created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS tracking (
      game TEXT NOT NULL REFERENCES games, account TEXT NOT NULL REFERENCES accounts, action TEXT NOT NULL,
      rate INTEGER NOT NULL, PRIMARY KEY (game, account, action)))");
  AddSampleGames(backend);

  const auto content = router.Serve("/v1/content", ContentError);
  content.Get("/get-items/*", SignedIn, Items);
  content.Post("/buy-coins", SignedIn, Trade(kCredits, kCoins, "Coins bought"));
  content.Post("/sell-coins", SignedIn, Trade(kCoins, kCredits, "Coins sold"));
  content.Post("/create-content", SignedIn, Publish);
  content.Get("/get-contents", SignedIn, Newest);
  content.Get("/get-ranked-contents", SignedIn, Ranked);
  // Matches any single piece, "get-contents" included. The first matching route is taken, so this
  // one has to stay behind the fixed GET paths.
  content.Get("/*", SignedIn, Metadata);
  // With an empty pattern the route is the prefix itself, "/v1/tracking".
  router.Serve("/v1/tracking", ContentError).Post("", SignedIn, Track);
}

}  // namespace veyra::backend
