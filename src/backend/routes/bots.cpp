// The bots that players make and rate, and the chat turns with them and with the game's own characters.
#include <fmt/core.h>

#include "backend/chat/storyteller.h"
#include "backend/core/crypto.h"
#include "backend/core/text.h"
#include "backend/routes/routes.h"
#include "engine/utf8.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxDescriptionLength = 500;
constexpr std::size_t kMaxMessageLength = 4000;
constexpr const char* kGameTitle = "Veyra Tides";

Json BotError(const Refusal& refusal) { return Json::Object({{"detail", std::string("Error: ") + refusal.what()}}); }

// Asks for both a signed-in player and the service's key.
void WithBotKey(Call& call) {
  SignedIn(call);
  if (!SameSecret(call.Header("x-api-key"), call.backend.keys.botService))
    throw Refusal(kUnauthorized, "Invalid API key");
}

/// For the routes whose address names the user.
void AsNamedUser(Call& call) {
  // Must come first: it signs the player in, and RequireSelf then compares the named user with
  // that player.
  WithBotKey(call);
  call.RequireSelf(call.Query("user_id"));
}

// Reads messages[0].content[0].text of the body. For CreateBot and UpdateBot this is the bot's
// prompt, for Generate it is what the player says. The limit counts bytes.
std::string MessageText(const Call& call) {
  const Json body = call.Body();
  const Json& text = body["messages"].At(0)["content"].At(0)["text"];
  if (!text.IsString()) throw Refusal(kBadRequest, "The message has no text");
  if (text.String().size() > kMaxMessageLength) throw Refusal(kBadRequest, "The text is too long");
  return text.String();
}

// Builds the record from a fixed set of keys, so anything else in the given JSON is dropped.
// Players' bots and samples both pass through here, which gives every stored meta the same shape.
// The optional pieces are cut to kMaxIdLength bytes rather than refused.
Json MetaRecord(const Json& given, const std::string& ownerName) {
  const auto piece = [&](const char* key) { return given[key].String().substr(0, kMaxIdLength); };
  return Json::Object({{"short_desc", RequireText(given, "short_desc", kMaxDescriptionLength)},
                       {"game", given.Has("game") ? piece("game") : kGameTitle},
                       {"character_orig_name", RequireText(given, "character_orig_name")},
                       {"owner_name", ownerName},
                       {"head", piece("head")},
                       {"body", piece("body")},
                       {"legs", piece("legs")}});
}

/// The owner's name comes from the token, so that nobody signs a bot with another's name.
Json MetaOf(const Call& call) {
  const Json given = Json::ParseOrNull(call.Query("meta"));
  if (given["short_desc"].String().size() > kMaxDescriptionLength)
    throw Refusal(kBadRequest, "The description is too long");
  return MetaRecord(given, call.user.email.substr(0, call.user.email.find('@')));
}

// The name column ignores the case of ASCII letters, so "Rex" and "rex" find the same bot.
// Generate depends on this, as it searches with a lower-case name.
Json FindBot(Database& db, const std::string& name) { return db.Row("SELECT * FROM bots WHERE name = ?", name); }

Json RequireBot(Database& db, const std::string& name) {
  Json bot = FindBot(db, name);
  if (bot.IsNull()) throw Refusal(kNotFound, "There is no such bot");
  return bot;
}

// Adds the votes stored per player to the counts that the bot started with. IIF gives NULL where a
// row does not qualify and COUNT skips NULL, so a rating of 0 counts on neither side. The LEFT
// JOIN keeps a bot without votes in the result. With earlier_ups at 10 and votes of 1, 1 and -1,
// thumbs_up is 12 and thumbs_down is earlier_downs + 1.
Json Ratings(Database& db, const Json& botId) {
  return db.Row(R"(
    SELECT earlier_ups + COUNT(IIF(rating > 0, 1, NULL)) AS thumbs_up,
           earlier_downs + COUNT(IIF(rating < 0, 1, NULL)) AS thumbs_down,
           earlier_downloads + COUNT(IIF(downloaded, 1, NULL)) AS downloads
    FROM bots LEFT JOIN bot_ratings ON bot = id WHERE id = ?)",
                botId);
}

Reply ListBots(Call& call) {
  std::vector<Json::Member> bots;
  // A growing rowid stands for the order of creation, so this puts the newest bot first.
  for (const Json& bot : call.db.Rows("SELECT * FROM bots ORDER BY rowid DESC")) {
    Json record = Ratings(call.db, bot["id"]);
    record.Set("character_name", bot["name"]);
    // The column holds JSON as text. It is parsed so that the reply nests an object instead of a
    // quoted string; MetaRecord wrote it, so it parses.
    record.Set("meta", Json::Parse(bot["meta"].String()).value());
    record.Set("bot_id", bot["id"]);
    record.Set("owner_id", bot["owner"]);
    record.Set("updated_at", IsoTime(bot["updated_at"].Int64()));
    // The reply is one object keyed by name, which works because the table keeps names unique.
    bots.emplace_back(bot["name"].String(), std::move(record));
  }
  return Json::Object(std::move(bots));
}

// Refuses a name before anything is stored. An empty name fails the same test as one made of dots
// and blanks, since neither has another character to find. The length is taken after decoding, so
// a letter of several bytes counts once. Characters' voices are looked up in lower case, and the
// bots' column ignores case by itself.
Reply CreateBot(const Storyteller& storyteller, Call& call) {
  const std::string name = call.Query("character_name");
  // Dots alone would be read as a step in the path of the bot's routes.
  if (name.find_first_not_of(". ") == name.npos || DecodeUtf8(name).size() > kMaxNameLength || !IsPrintable(name)) {
    throw Refusal(kBadRequest, fmt::format("A name needs 1 to {} characters", kMaxNameLength));
  }
  // A conversation is filed under the bot's name or the character's, so the two must never be the same.
  if (storyteller.HasVoice(ToLower(name)) || !FindBot(call.db, name).IsNull()) {
    throw Refusal(kConflict, "That name is already taken");
  }
  // The three zeros are the earlier votes and downloads, which only sample bots bring along.
  call.db.Run("INSERT INTO bots VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0)", RandomUuid(), name, call.user.id,
              MessageText(call), MetaOf(call), call.backend.Now());
  return Json::Object({{"msg", "Bot created"}});
}

// The new owner must be the caller and the caller must be the present owner, so a bot cannot be
// handed on. Name, id and votes stay as they are; only prompt, meta and time change.
Reply UpdateBot(Call& call) {
  call.RequireSelf(call.Query("new_owner_id"));
  const Json bot = RequireBot(call.db, call.args[0]);
  if (bot["owner"].String() != call.user.id) throw Refusal(kForbidden, "Only its owner can change a bot");
  call.db.Run("UPDATE bots SET prompt = ?, meta = ?, updated_at = ? WHERE id = ?", MessageText(call), MetaOf(call),
              call.backend.Now(), bot["id"]);
  return Json::Object({{"msg", "Bot updated"}});
}

Reply Rate(Call& call) {
  const Json botId = RequireBot(call.db, call.args[0])["id"];
  // The query holds text, so "1" is parsed to a number and wrapped in an object, the form in which
  // RequireInt checks the range.
  const Json given = Json::Object({{"rating", Json::ParseOrNull(call.Query("rating"))}});
  // A second vote replaces the first and leaves the downloaded mark alone. Sending 0 takes a vote
  // back, since Ratings counts it nowhere.
  call.db.Run("INSERT INTO bot_ratings VALUES (?1, ?2, ?3, 0) ON CONFLICT DO UPDATE SET rating = ?3", botId,
              call.user.id, RequireInt(given, "rating", -1, 1));
  return Ratings(call.db, botId);
}

/// Like a vote, a download counts once for each player.
Reply Download(Call& call) {
  const Json botId = RequireBot(call.db, call.args[0])["id"];
  // A first download adds a row with the neutral rating 0; if the player has already voted, only
  // the mark changes and the vote stays.
  call.db.Run("INSERT INTO bot_ratings VALUES (?, ?, 0, 1) ON CONFLICT DO UPDATE SET downloaded = 1", botId,
              call.user.id);
  return Ratings(call.db, botId);
}

// Answers one turn of a chat. "extra" names either one of the game's characters or a bot, and
// CreateBot keeps those names apart, so the lower-case topic is enough to tell which is meant.
Reply Generate(Storyteller& storyteller, Call& call) {
  const std::string topic = ToLower(call.Query("extra"));
  Speaker speaker{topic};
  if (!storyteller.HasVoice(topic)) {
    const Json bot = RequireBot(call.db, topic);
    const Json meta = Json::Parse(bot["meta"].String()).value();
    // A bot speaks with the character's original name, its own name and its description; for one
    // of the game's characters the topic alone is given.
    speaker = {meta["character_orig_name"].String(), bot["name"].String(), meta["short_desc"].String()};
  }
  // Counts for one player, topic and counter: the first call inserts 0 and returns it, the next
  // ones return 1, 2 and so on. The counts are stored, so a conversation goes on where it stopped
  // after a restart.
  const auto count = [&](const std::string& counter) {
    return call.db
        .Value(
            "INSERT INTO chat_counts VALUES (?, ?, ?, 0) ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
            call.user.id, topic, counter)
        .Int();
  };
  const Answer answer = storyteller.Respond(speaker, MessageText(call), count);
  // An answer with a sprite sends the picture's address in place of its text.
  const std::string content = answer.sprite.empty() ? answer.text : call.backend.PictureAddress(answer.sprite);
  return Json::Object(
      {{"msg", Json::Object({{"content", content}, {"emotion", answer.emotion}, {"raw_emotion", answer.mood}})}});
}

void AddSampleBots(Backend& backend) {
  const auto samples = backend.Data("bots.json").List();
  // The list shows the newest first.
  for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
    const DataEntry& bot = *sample;
    Json meta = bot["meta"].Value();
    for (const char* required : {"short_desc", "character_orig_name"}) meta.Set(required, bot["meta"][required].Text());
    // Runs at every start. The unique name makes the insert skip a bot that is already there, so
    // the new random id causes no second copy, but a changed entry in bots.json does not reach a
    // stored bot either.
    backend.db.Run("INSERT OR IGNORE INTO bots VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", RandomUuid(),
                   bot["character_name"].Text(), backend.accounts.Sample(bot["owner"].Text()), bot["prompt"].Text(),
                   MetaRecord(meta, bot["owner"].Text()), backend.Now(), bot["thumbs_up"].Number(),
                   bot["thumbs_down"].Number(), bot["downloads"].Number());
  }
}

}  // namespace

void AddBotRoutes(Router& router, Backend& backend) {
  // The tables must exist before the samples are added. The key (bot, account) allows one row per
  // player and bot, and the upserts in Rate and Download rest on it, as the counting in Generate
  // rests on the key of chat_counts.
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS bots (
      id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, owner TEXT NOT NULL REFERENCES accounts,
      prompt TEXT NOT NULL, meta TEXT NOT NULL, updated_at INTEGER NOT NULL,
      earlier_ups INTEGER NOT NULL, earlier_downs INTEGER NOT NULL, earlier_downloads INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS bot_ratings (
      bot TEXT NOT NULL REFERENCES bots, account TEXT NOT NULL REFERENCES accounts, rating INTEGER NOT NULL,
      downloaded INTEGER NOT NULL, PRIMARY KEY (bot, account));
    CREATE TABLE IF NOT EXISTS chat_counts (
      account TEXT NOT NULL REFERENCES accounts, topic TEXT NOT NULL, counter TEXT NOT NULL, count INTEGER NOT NULL,
      PRIMARY KEY (account, topic, counter)))");
  AddSampleBots(backend);
  // Two handlers use the same storyteller, and std::function needs handlers that can be copied, so
  // they share ownership and it lives as long as the routes.
  const auto storyteller = std::make_shared<Storyteller>(backend.options.assetsDir);

  const auto bots = router.Serve("/bot", BotError);
  bots.Get("/characters", WithBotKey, ListBots);
  bots.Post("/characters", AsNamedUser, [storyteller](Call& call) { return CreateBot(*storyteller, call); });
  // Names the user in "new_owner_id" instead of "user_id", so UpdateBot checks that itself.
  bots.Post("/characters/*", WithBotKey, UpdateBot);
  bots.Post("/generate", AsNamedUser, [storyteller](Call& call) { return Generate(*storyteller, call); });
  const auto ratings = router.Serve("/ratings/objects", BotError);
  ratings.Post("/*/rate", AsNamedUser, Rate);
  ratings.Post("/*/download", AsNamedUser, Download);
}

}  // namespace veyra::backend
