/*
 * Checks the chat bot routes over HTTP, from publishing and rating a bot to talking with one. Ada
 * mostly publishes, while bo reads the list, votes and tries changes that belong to the owner. The
 * fixture's helpers put the player's id in the URL and pass the player on for its token, so a test
 * can make the two disagree. The last test leaves the server out and drives the storyteller
 * directly, keeping the turn counters itself.
 */
#include <fmt/core.h>

#include <set>

#include "backend/chat/storyteller.h"
#include "backend/core/text.h"
#include "services_test.h"

namespace veyra::backend {
namespace {

class BotsTest : public ServicesTest {
 protected:
  static Json Message(const std::string& text) {
    const Json content = Json::Object({{"type", "text"}, {"text", text}, {"app_id", ""}});
    return Json::Object({{"messages", Json::Array().Push(Json::Object({{"content", Json::Array().Push(content)}}))}});
  }
  // Names an owner other than the caller. The first test expects the list to show ada instead, so
  // the server has to fill in the owner itself.
  static std::string Meta(const std::string& description) {
    const Json meta = Json::Object({{"short_desc", description},
                                    {"game", "Veyra Tides"},
                                    {"character_orig_name", "marlow"},
                                    {"owner_name", "somebody else"},
                                    {"head", "costume-head-frog"}});
    // Spaces travel as plus signs, which the server must decode back. A plus in the text stays
    // distinct, because percent encoding has already made it %2B.
    return ReplaceAll(PercentEncode(meta.Dump()), "%20", "+");
  }
  Response Create(const Player& player, const std::string& name, const std::string& description = "Fish all day") {
    return Post(player,
                fmt::format("/bot/characters/?user_id={}&character_name={}&meta={}", player.id, PercentEncode(name),
                            Meta(description)),
                Message("A prompt"));
  }
  Response Update(const Player& player, const std::string& name, const std::string& description) {
    return Post(
        player,
        fmt::format("/bot/characters/{}?new_owner_id={}&meta={}", PercentEncode(name), player.id, Meta(description)),
        Message("A new prompt"));
  }
  Response Rate(const Player& player, const std::string& name, const std::string& rating) {
    return Post(player,
                fmt::format("/ratings/objects/{}/rate?user_id={}&rating={}", PercentEncode(name), player.id, rating));
  }
  Response Say(const Player& player, const std::string& topic, const std::string& text) {
    return Post(player,
                fmt::format("/bot/generate?user_id={}&bot_name=quorbitchat&model=default&extra={}", player.id,
                            PercentEncode(topic)),
                Message(text));
  }
  // Reads the list as bo, so a check on one of ada's bots shows what another player sees.
  Json Listed(const std::string& name) { return Get(bo, "/bot/characters?bot_name=quorbitchat")[name]; }

  // Signing up happens while the fixture is being constructed, so the base class must have the
  // services running before these members are initialised.
  const Player ada = SignUp("ada");
  const Player bo = SignUp("bo");
};

TEST_F(BotsTest, OthersSeeABotAndOnlyItsOwnerChangesIt) {
  // The slash, question mark and hash would each cut an unencoded URL short. The %41 catches
  // double decoding: it travels as %2541, and a second pass would turn it into the letter A.
  const std::string name = "a/b?c=%41 #";
  ASSERT_EQ(Create(ada, name).status, 200);
  EXPECT_EQ(Listed(name)["meta"]["short_desc"], "Fish all day");
  EXPECT_EQ(Listed(name)["meta"]["owner_name"], "ada");
  EXPECT_EQ(Listed(name)["meta"]["head"], "costume-head-frog");

  EXPECT_EQ(Create(bo, name)["detail"], "Error: That name is already taken");
  // Neither player has created selune here, yet the name is refused as taken; the storyteller test
  // lists it among the characters with a voice.
  EXPECT_EQ(Create(bo, "selune").status, 409);
  for (const char* bad : {"", "..", "line\nbreak", "\xff"}) EXPECT_EQ(Create(bo, bad).status, 400);
  // These 24 characters take 45 bytes in UTF-8.
  EXPECT_EQ(Create(bo, "Лунный_котик_ловит_рыбку").status, 200) << "the limit counts letters, not bytes";
  EXPECT_EQ(Update(bo, name, "Stolen").status, 403);
  EXPECT_EQ(Update(bo, "nobody", "Stolen").status, 404);
  EXPECT_EQ(Update(ada, name, "Fish all night").status, 200);
  EXPECT_EQ(Listed(name)["meta"]["short_desc"], "Fish all night");
}

TEST_F(BotsTest, NobodyActsAsAnotherOrWithoutTheKey) {
  Create(ada, "pike");
  // Pairs ada's id with bo's token. Each route must compare the two rather than believe the id in
  // the URL.
  const Player impostor{ada.id, bo.token};
  EXPECT_EQ(Create(impostor, "other").status, 403);
  EXPECT_EQ(Update(impostor, "pike", "Stolen").status, 403);
  EXPECT_EQ(Rate(impostor, "pike", "1").status, 403);
  EXPECT_EQ(Say(impostor, "pike", "😊").status, 403);
  EXPECT_EQ(Post(bo, "/ratings/objects/pike/download?user_id=" + ada.id).status, 403);
  EXPECT_EQ(Send("GET", "/bot/characters", {{"Authorization", "Bearer " + bo.token}}).status, 401);
}

TEST_F(BotsTest, APlayerHasOneVoteAndOneDownload) {
  Create(ada, "pike");
  for (int i = 0; i < 2; ++i) Post(bo, "/ratings/objects/pike/download?user_id=" + bo.id);
  Rate(ada, "pike", "1");
  Rate(bo, "pike", "1");
  // The repeated vote changes nothing: one vote each from ada and bo makes two, and bo's two
  // downloads count as one.
  EXPECT_EQ(Rate(bo, "pike", "1").body, R"({"thumbs_up":2,"thumbs_down":0,"downloads":1})");
  // A new rating replaces the player's old one, so bo's vote moves from up to down; the 0 after it
  // withdraws the vote and leaves ada's.
  EXPECT_EQ(Rate(bo, "pike", "-1").body, R"({"thumbs_up":1,"thumbs_down":1,"downloads":1})");
  EXPECT_EQ(Rate(bo, "pike", "0").body, R"({"thumbs_up":1,"thumbs_down":0,"downloads":1})");
  for (const char* bad : {"2", "", "x"}) EXPECT_EQ(Rate(bo, "pike", bad).status, 400);
  EXPECT_EQ(Listed("pike")["thumbs_up"], 1);
}

TEST_F(BotsTest, TheEmotionFollowsTheMood) {
  // Where moods are mixed, the more frequent one wins: two angry faces against one smile give
  // Annoyed.
  const std::pair<const char*, const char*> turns[] = {
      {"👋", "Cheerful"},
      {"😊", "Happy"},
      {"😢", "Sad"},
      {"😠😠😊", "Annoyed"},
      {"😠😂", "Giggle"},
      {"", "Confused"},
      {"gift flower", "Happy"},
      {"gift trash", "Disturbed"},
      {"prank fat bag", "Annoyed"},
      {"gift Catcher", "Embarrasseded"},
  };
  for (const auto& [text, emotion] : turns) EXPECT_EQ(Say(ada, "doriak", text)["msg"]["emotion"], emotion) << text;
  EXPECT_TRUE(Contains(Say(ada, "pomelle", "🍓")["msg"]["content"].String(), "strawberry"));
  EXPECT_EQ(Say(ada, "pomelle", "📷")["msg"]["content"],
            services->Address() + "/pictures/characters/pomelle/splash.png");
  EXPECT_EQ(Say(ada, "../app", "😊").status, 404);
}

TEST_F(BotsTest, ABotSpeaksInItsCharactersVoiceAndCannotPlantALink) {
  Create(ada, "old_pike", "See http://example.com/x");
  std::set<std::string> answers;
  const std::string first = Say(bo, "old_pike", "👋")["msg"]["content"].String();
  // The address loses its colon and slashes, so no client can take it for a link, and the
  // underscore in the bot's name is spoken as a space.
  EXPECT_EQ(first, "Evening. They call me old pike. My goal? See http example.com/x.");
  // The first answer is not in the set, so this asks for ten different answers among turns two to
  // eleven.
  for (int turn = 0; turn < 10; ++turn) answers.insert(Say(bo, "old_pike", "👋")["msg"]["content"].String());
  EXPECT_EQ(answers.size(), 10u);
}

TEST(Storyteller, NoCharacterRepeatsInTenTurnsOfAnyMood) {
  Storyteller storyteller(BuiltAssets());
  const Json moods = AssetJson("catalogue/services/moods.json");
  // Shared by all characters and moods, so a line that two characters have in common fails the
  // test as well.
  std::set<std::string> answers;
  for (const char* character : {"selune", "avrena", "doriak", "kestrin", "pomelle", "tesska", "marlow", "fennick",
                                "ondra", "brannoc", "junipa", "corvel"}) {
    ASSERT_TRUE(storyteller.HasVoice(character));
    for (const auto& [name, mood] : moods.Members()) {
      if (mood["picture"].Bool()) continue;
      // Starts afresh for each character and mood. The callback returns the count before raising
      // it, so a counter reads 0 on its first use, then 1, and so on.
      std::map<std::string, int> counts;
      for (int turn = 0; turn < 10; ++turn) {
        // Four bytes hold one emoji only if it lies beyond the 16-bit range, so each tested mood
        // must list such an emoji first.
        const Answer answer = storyteller.Respond({character}, mood["emojis"].String().substr(0, 4),
                                                  [&](const std::string& counter) { return counts[counter]++; });
        EXPECT_EQ(answer.mood, name);
        EXPECT_FALSE(Contains(answer.text, "{")) << answer.text;
        EXPECT_TRUE(answers.insert(answer.text).second) << character << ": " << answer.text;
      }
    }
  }
}

}  // namespace
}  // namespace veyra::backend
