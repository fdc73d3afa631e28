// Each kind of request in turn is broken off, refused, held past its limit and answered with rubbish.
#include "app/ordeal.h"
#include "app/request_table.h"
#include "backend/local_services.h"
#include "drive/driver.h"
#include "engine/assets.h"
#include "engine/widgets/text_field.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

/// Longer than the pauses that screens make before a request and the notices that they show after it.
constexpr float kSettleSeconds = 6;
/// A published game has only so many prizes.
constexpr int kMostTriesInAGame = 6;
// Scrambles are left to the long form, where seeds 1 to 12 are each tried once for a case.
constexpr int kLongFormScrambles = 12;

/// The value with each of its texts, numbers and flags put through `change`.
Json WithLeaves(const Json& value, const std::function<Json(const Json&)>& change) {
  // The shape stays as it was and only the ends change: {"a": [1, "x"]} hands `change` the 1 and
  // then the "x", and the keys are never touched.
  if (!value.IsArray() && !value.IsObject()) return change(value);
  Json changed = value.IsArray() ? Json::Array() : Json::Object();
  for (const Json& item : value.Items()) changed.Push(WithLeaves(item, change));
  for (const auto& [key, member] : value.Members()) changed.Set(key, WithLeaves(member, change));
  return changed;
}

/// Like WithLeaves, and reaches into texts that are JSON themselves.
Json WithAllLeaves(const Json& value, const std::function<Json(const Json&)>& change) {
  // A text holding {"n": 1} is parsed, changed inside and written back as a text, so the outer
  // answer keeps a string in that place. A text such as "5" parses to a bare number and is
  // therefore changed whole.
  return WithLeaves(value, [&](const Json& leaf) {
    const Json inner = Json::ParseOrNull(leaf.String());
    return inner.IsArray() || inner.IsObject() ? Json(WithAllLeaves(inner, change).Dump()) : change(leaf);
  });
}

// A text becomes [{}], and a number, flag or null becomes the text "many", so no leaf keeps its
// type.
Json OfAnotherType(const Json& leaf) { return leaf.IsString() ? Json::Array().Push(Json::Object()) : Json("many"); }

// 1e300 is still a finite double but lies far beyond every integer type, so it tries the
// conversions that follow parsing.
Json Huge(const Json& leaf) { return leaf.IsNumber() ? Json(1e300) : leaf; }

// The same seed scrambles an answer the same way, so the seed named in a failure is enough to
// repeat it.
Json Scrambled(const Json& answer, std::uint64_t seed) {
  const Json oddities[] = {
      Json(),        -1, INT64_MIN, INT32_MAX, -1e300, true, "", "../{}\\U", std::string(5000, 'W'), Json::Array(),
      Json::Object()};
  Random random(seed);
  return WithAllLeaves(answer, [&](const Json& leaf) {
    return random.Int(0, 4) == 0 ? oddities[random.Int(0, std::size(oddities))] : leaf;
  });
}

class BadService : public testing::TestWithParam<RequestCase> {
 protected:
  using Trouble = std::function<void(FakeServer&)>;

  /// Plays the case and tells whether a success showed. The game stays for the next try, which proves that no button
  /// was left stuck, unless the request may have changed what the taps lead to.
  bool Try(const std::string& what, const Trouble& trouble, float extraSeconds = 0) {
    SCOPED_TRACE(what);
    // Whatever is thrown is reported here under the name of the try. The game is then in an
    // unknown state, so it is dropped, and the next try builds another.
    try {
      return Attempt(trouble, extraSeconds);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      game_.reset();
      return false;
    }
  }

  bool TryAnswer(const std::string& what, int status, const std::string& body) {
    return Try(what, [&](FakeServer& server) { server.Answer(target_, status, body); });
  }

  const RequestCase& case_ = GetParam();
  // Initialised from case_, which therefore has to be declared first.
  const std::string target_ = case_.Target();
  std::optional<TestGame> game_;

 private:
  bool Attempt(const Trouble& trouble, float extraSeconds) {
    // With no game the count is not touched, and it starts at 1 below. A kept game then serves
    // tries 2 to 6, and the next one makes the count 7 and begins a new game.
    if (!game_ || ++tries_ > kMostTriesInAGame) {
      tries_ = 1;
      game_.emplace(TestOptions{.signedIn = case_.signedIn, .save = RichSave().Dump(), .serve = case_.serve});
      WaitCoarsely(*game_, kSettleSeconds);
      Play(*game_, case_.prepare + "; home");
    }
    TestGame& game = *game_;
    // The game may be the one from the last try, whose typing would otherwise still be in the
    // fields.
    for (TextField* field : game.engine().FindAll<TextField>()) field->SetText("");
    Play(game, case_.approach);
    // Counted after the approach, which may itself send to the same target. The trouble also
    // begins only now, so the approach is not hindered by it.
    const int sentBefore = game.server().Count(target_);
    trouble(game.server());
    Play(game, case_.send);
    bool succeeded = false;
    // Once seen, a success stays noted, even if the notice that showed it is gone before the wait
    // ends. A case without a check for success always gives false.
    WaitCoarsely(game, kSettleSeconds + extraSeconds, [&] { succeeded |= case_.succeeded && case_.succeeded(game); });
    // Without this, taps that led nowhere would pass for a request that was properly turned down.
    EXPECT_GT(game.server().Count(target_), sentBefore) << "the request was not sent";
    if (succeeded && IsLongForm()) game.engine().Draw(false);

    // From here until Pass the target fails, whatever the trouble was, and what was held gets a
    // second to end before the loading line must be gone. Pass comes before the way home, so that
    // the next approach meets a working service.
    game.server().Fail(target_);
    game.server().Release();
    WaitCoarsely(game, 1);
    EXPECT_FALSE(game.Shows("Loading.")) << game.driver().Dump();
    game.server().Pass(target_);
    ReturnToHub(game);
    CheckAmounts();
    CheckRequestsAreInTheTable(game);
    EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{});
    if (succeeded) game_.reset();
    return succeeded;
  }

  int tries_ = 0;
};

TEST_P(BadService, LeavesNothingStuckAndShowsNoSuccess) {
  const bool showsSuccess = case_.succeeded != nullptr;
  const bool byStatusAlone = case_.judgedBy == JudgedBy::Status;
  EXPECT_FALSE(Try("broken off", [&](FakeServer& server) { server.Fail(target_); }));
  // The wait grows by the request's own time limit, so that the request has run out before the try
  // is judged.
  EXPECT_FALSE(Try(
      "held", [&](FakeServer& server) { server.Hold(target_); }, HttpRequest::kDefaultTimeLimit));
  EXPECT_FALSE(TryAnswer("refused", 500, R"({"message": 5, "msg": [], "detail": {}})"));

  // A parser that calls itself for each level would run out of stack at this depth.
  constexpr std::size_t kDepth = 100'000;
  std::vector<std::string> rubbish = {"<html>\xFF{", std::string(kDepth, '[') + std::string(kDepth, ']')};
  if (IsLongForm()) rubbish.insert(rubbish.end(), {"", "null", "1e999", "\"text\"", "[7]"});
  for (const std::string& body : rubbish) {
    // Only the first six characters name the try, since the nested body is 200,000 long. A case
    // judged by status alone takes even rubbish for a success, because it came with a 200.
    EXPECT_EQ(TryAnswer("answered " + body.substr(0, 6), 200, body), byStatusAlone) << body.substr(0, 6);
  }

  // Shared with the watcher, which may stay in the server after this statement has ended.
  const auto real = std::make_shared<std::string>();
  EXPECT_EQ(
      Try("in order",
          [&](FakeServer& server) { server.Watch(target_, [real](const FakeReply& reply) { *real = reply.body; }); }),
      showsSuccess);
  // This request went through, even in a case that shows no success, so what the taps lead to may
  // have changed.
  game_.reset();

  // An answer that is not JSON has no leaves to change, so the test ends here for it.
  const std::optional<Json> answer = Json::Parse(*real);
  if (!answer || (byStatusAlone && !IsLongForm())) return;
  EXPECT_EQ(TryAnswer("wrong types", 200, WithLeaves(*answer, OfAnotherType).Dump()),
            case_.judgedBy != JudgedBy::Values);
  // These may still say "success", and then they are one.
  if (const Json huge = WithAllLeaves(*answer, Huge); huge != *answer) TryAnswer("huge numbers", 200, huge.Dump());
  // Each scramble gets a new game, so that it cannot be blamed for what an earlier one left
  // behind.
  for (int seed = 1; seed <= (IsLongForm() ? kLongFormScrambles : 0); ++seed) {
    game_.reset();
    TryAnswer("scrambled " + std::to_string(seed), 200, Scrambled(*answer, seed).Dump());
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, BadService, testing::ValuesIn(RequestCases()),
                         [](const auto& info) { return info.param.name; });

// Equality works both ways: a route that is served but not named fails, and so does a name that is
// no longer served.
TEST(RequestTable, NamesEveryRouteOfTheServices) {
  const TempFolder folder;
  const auto served = backend::LocalServices({.dataDir = folder.path(), .assetsDir = AssetsDirectory()}).Routes();
  std::set<std::string> named(RoutesWithoutAScreen().begin(), RoutesWithoutAScreen().end());
  for (const RequestCase& known : RequestCases()) named.insert(known.route);
  EXPECT_EQ(named, std::set(served.begin(), served.end()));
}

}  // namespace
}  // namespace veyra
