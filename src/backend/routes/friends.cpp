// Friend codes, requests and lists. The sample friends accept at once, and some of them ask every new account.
#include "backend/routes/routes.h"
#include "backend/routes/storage.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kTeamSlots = 5;

/// All that a friend gets to see of a cloud save. It is small whatever the save holds, or one player could swell the
/// lists of all their friends until those no longer load.
Json ProfileOf(const Json& save) {
  if (save.IsNull()) return {};
  std::vector<Json::Member> team;
  for (const auto& [echo, star] : save["PlayerEquippedEchoes"].Members()) {
    // An id that is too long is skipped without using up a slot. Of seven entries whose second id
    // is too long, the team gets the first, third, fourth, fifth and sixth.
    if (team.size() < kTeamSlots && echo.size() <= kMaxIdLength) team.emplace_back(echo, star.Int());
  }
  return Json::Object({{"currentDataBankLevel", save["currentDataBankLevel"].Int()},
                       {"PlayerEquippedEchoes", Json::Object(std::move(team))}});
}

Reply OwnCode(Call& call) { return Success({{"data", call.backend.accounts.CodeOf(call.user.id)}}); }

Reply Friends(Call& call) {
  Json friends = Json::Array();
  // A friendship is one row, whichever side asked. IIF picks the side that is not the caller: for
  // a row from A to B, A sees B and B sees A. The order follows when the request was made, not
  // when it was accepted.
  for (const Json& row : call.db.Rows(R"(
         SELECT id, code FROM friendships JOIN accounts ON id = IIF(sender = ?1, receiver, sender)
         WHERE accepted AND ?1 IN (sender, receiver) ORDER BY friendships.rowid)",
                                      call.user.id)) {
    const Json save = LoadSave(call.db, row["id"].String(), call.backend.appId);
    friends.Push(Json::Object({{"friend_code", row["code"]}, {"profile", ProfileOf(save)}}));
  }
  return Success({{"data", friends}});
}

Reply IncomingRequests(Call& call) {
  return Success({{"data", Json::Array(call.db.Rows(R"(
      SELECT code AS friend_code, 'pending' AS status FROM friendships JOIN accounts ON id = sender
      WHERE receiver = ? AND NOT accepted ORDER BY friendships.rowid)",
                                                    call.user.id))}});
}

// Turns the friend code in the body into an account id, for the handlers that act on another
// player. Refusing the caller's own code here also keeps Send from running into the table's CHECK
// (sender != receiver).
std::string OtherPlayer(Call& call) {
  const auto other = call.backend.accounts.FindByCode(RequireText(call.Body(), "friend_code"));
  if (!other) throw Refusal(kNotFound, "No player has that friend code");
  if (*other == call.user.id) throw Refusal(kBadRequest, "That is your own friend code");
  return *other;
}

Json Done(const char* message) { return Success({{"data", Json::Array()}, {"message", message}}); }

// The direction matters: the other player must be the sender and the caller the receiver, so
// nobody can accept a request they sent themselves. Callers read the result as whether a waiting
// request was found.
bool AcceptWaiting(Call& call, const std::string& sender) {
  return call.db.Run("UPDATE friendships SET accepted = 1 WHERE sender = ? AND receiver = ? AND NOT accepted", sender,
                     call.user.id);
}

Reply Send(Call& call) {
  const std::string other = OtherPlayer(call);
  // Asking someone who has already asked you accepts their request. This must come before the
  // check below, which would find that same row and refuse with a conflict.
  if (AcceptWaiting(call, other)) return Done("Friend request accepted");
  // The primary key tells (A, B) from (B, A), so it alone would allow a second row the other way
  // round. This query looks for the pair in both directions, accepted or not.
  if (call.db.Exists("SELECT 1 FROM friendships WHERE sender IN (?1, ?2) AND receiver IN (?1, ?2)", call.user.id,
                     other)) {
    throw Refusal(kConflict, "You are friends already, or have asked before");
  }
  // The third column is the result of the comparison: 1 for a sample account, which makes the
  // friendship accepted at once, and 0 for other accounts, whose request then waits.
  call.db.Run("INSERT INTO friendships SELECT ?, id, provider = ? FROM accounts WHERE id = ?", call.user.id,
              Accounts::kSampleProvider, other);
  return Done("Friend request sent");
}

Reply Accept(Call& call) {
  if (!AcceptWaiting(call, OtherPlayer(call))) throw Refusal(kNotFound, "That player has sent you no request");
  return Done("Friend request accepted");
}

Reply Decline(Call& call) {
  // Removes only a waiting request sent to the caller. An accepted friendship does not match and
  // is left to Unfriend. As the row is gone, the same player can ask again.
  if (!call.db.Run("DELETE FROM friendships WHERE sender = ? AND receiver = ? AND NOT accepted", OtherPlayer(call),
                   call.user.id)) {
    throw Refusal(kNotFound, "That player has sent you no request");
  }
  return Done("Friend request declined");
}

Reply Unfriend(Call& call) {
  // Either side may end a friendship, so both directions match. A request still waiting does not
  // match and stays.
  if (!call.db.Run("DELETE FROM friendships WHERE accepted AND sender IN (?1, ?2) AND receiver IN (?1, ?2)",
                   call.user.id, OtherPlayer(call))) {
    throw Refusal(kNotFound, "That player is not your friend");
  }
  return Done("Unfriended");
}

void AddSampleFriends(Backend& backend) {
  for (const DataEntry& entry : backend.Data("friends.json").List()) {
    const std::string sample = backend.accounts.Sample(entry["friend_code"].Text());
    const Json profile = entry["profile"].Value();
    if (!profile.IsNull()) {
      // A sample profile must come through ProfileOf unchanged, so that friends see just what the
      // data file says. One with six valid team entries would come back with five, differ, and
      // fail here.
      if (ProfileOf(profile) != profile) entry["profile"].Fail("must hold a level, then a team");
      StoreSave(backend.db, sample, backend.appId, profile);
    }
    if (!entry["asksNewPlayers"].Value().Bool()) continue;
    // The row goes in unaccepted, so the newcomer finds it among the incoming requests. The
    // sample's id is copied because the hook runs long after this loop; the database is held by
    // reference and must outlive the hook.
    backend.accounts.OnCreated([&db = backend.db, sample](const std::string& newcomer) {
      db.Run("INSERT INTO friendships VALUES (?, ?, 0)", sample, newcomer);
    });
  }
}

}  // namespace

void AddFriendRoutes(Router& router, Backend& backend) {
  // The CHECK also matters to the queries above: as no row has the same player on both sides, two
  // IN tests on a pair match just its two directions.
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS friendships (
      sender TEXT NOT NULL REFERENCES accounts, receiver TEXT NOT NULL REFERENCES accounts, accepted INTEGER NOT NULL,
      PRIMARY KEY (sender, receiver), CHECK (sender != receiver)))");
  AddSampleFriends(backend);

  const auto users = router.Serve("/v1/users");
  users.Get("/get-friend-code", SignedIn, OwnCode);
  users.Get("/get-friends", SignedIn, Friends);
  users.Get("/incoming-friend-requests", SignedIn, IncomingRequests);
  users.Post("/send-friend-request", SignedIn, Send);
  users.Post("/accept-friend-request", SignedIn, Accept);
  users.Post("/decline-friend-request", SignedIn, Decline);
  users.Post("/unfriend", SignedIn, Unfriend);
}

}  // namespace veyra::backend
