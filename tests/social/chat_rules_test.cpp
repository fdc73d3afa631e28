/*
 * Checks the rules under the chat without starting a game: emoji text, heart levels, the history
 * file and the tidying of bot data. Most tests hand literal input to one function and compare the
 * whole result, so the tables of cases double as the description of each rule. The history tests
 * share a fixture with a folder of its own, and wait for pending writes before they look at the
 * folder behind the ChatHistoryFile's back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "social/bots/bot_service.h"
#include "social/chat/chat_records.h"
#include "social/chat/emoji_text.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

TEST(EmojiText, EscapesBecomeTheFirstMatchingEmojiOfTheTable) {
  const EmojiDataWrapper table{.emoji_data = {{"family", "1F468-1F469", "", "👪"},
                                              {"man", "1F468", "", "👨"},
                                              {"heart", "2764", "", "❤"},
                                              {"grin", "1F600", "", "😀"}}};
  // Conversion drops the x and the short \U123 and leaves five digits, so 2764 becomes 02764 and
  // no longer equals its row. Lower-case 1f600 finds no row either. 1F468 also matches the start
  // of 1F468-1F469, and as that row stands first, the family wins over the man. ProcessEmojiString
  // leaves out what it can't match, while ConvertUnicodeToString names the code.
  const std::string text = EmojiEscape(0x1F600) + "x" + EmojiEscape(0x2764) + "\\U0001F468\\U0001f600\\U123";
  EXPECT_EQ(CountEmojis(text), 3);
  EXPECT_EQ(ConvertStringToUnicode(text), "1F600 02764 1F468 1f600");
  EXPECT_EQ(table.ProcessEmojiString(ConvertStringToUnicode(text)), "😀👪");
  EXPECT_EQ(table.ConvertUnicodeToString(text), "grin,emoji unicode:02764,family,emoji unicode:1f600,");
}

TEST(EmojiText, RangesAreInclusiveAndBadOnesAreSkipped) {
  // Just the first entry is a usable range. The others are a lone code, three parts, a start above
  // its end, digits that are not hexadecimal, and an end far beyond the possible code points,
  // which must be refused and not expanded.
  const EmojiCategory category{"mixed", {"1F600-1F602", "1F610", "1-2-3", "20-10", "x-y", "0-FFFFFFFF"}};
  EXPECT_EQ(category.CodePoints(), (std::vector{0x1F600, 0x1F601, 0x1F602}));
}

TEST(ChatRecords, AHeartLevelOutsideItsRangeStartsAgain) {
  // The level runs from 0 to 99 and is not clamped: 90 + 20 gives 110 and so 0, not 99. The last
  // case would overflow an int if it were added plainly, and must also end at 0.
  const int cases[][3] = {{0, -20, 0}, {0, 99, 99}, {0, 100, 0}, {90, 20, 0}, {15, -10, 5}, {INT32_MAX, 50, 0}};
  for (const auto& [before, change, after] : cases) {
    ChatObject conversation{.HeartLevel = before};
    conversation.AddHeartLevel(change);
    EXPECT_EQ(conversation.HeartLevel, after) << before << " + " << change;
  }
}

class HistoryFile : public testing::Test {
 protected:
  // The order of these members counts: path is built from folder and file from path. Destruction
  // runs backwards, so file is gone before its folder.
  TempFolder folder;
  fs::path path = folder.path() / ChatHistoryFile::kName;
  ChatHistoryFile file{path};
};

TEST_F(HistoryFile, KeepsItsKeysInOrderAndWhatWasMissingAsNull) {
  // HeartLevel stands first here and last in the result, which shows that the writer sets the
  // order. Its 250 comes through unchanged, because the range is applied when a level is added to
  // and not when it is read.
  WriteFileSafely(path, R"([{"HeartLevel": 250, "TopicId": "a", "History": [null, {"message": "é\\U"}]}])");
  file.Write(file.Read());
  file.AwaitWrites();
  const std::string text = ReadFile(path).value();
  EXPECT_TRUE(text.starts_with("[\n  {\n    \"TopicId\""));
  EXPECT_EQ(Json::Parse(text)->Dump(),
            R"([{"TopicId":"a","Character":{"botName":null,"characterId":null,"description":null,"head":null,)"
            R"("body":null,"legs":null},"History":[null,{"role":null,"message":"é\\U","type":null,)"
            R"("timestamp":null}],"HeartLevel":250}])");
}

TEST_F(HistoryFile, OneThatCannotBeReadIsSetAside) {
  // Broken JSON, a null, an object in place of the list, an entry that is no object, and a History
  // that is no list.
  const std::vector<std::string> spoiled = {"[{", "null", "{}", "[3]", R"([{"History": 7}])"};
  for (const std::string& text : spoiled) {
    WriteFileSafely(path, text);
    EXPECT_TRUE(file.Read().empty());
    file.Write({});
    // Without this wait a pending write could land on top of the next spoiled text.
    file.AwaitWrites();
  }
  // An empty file also reads as no chats, but it is not set aside: the copies counted below are
  // the five spoiled texts and nothing more.
  WriteFileSafely(path, "");
  EXPECT_TRUE(file.Read().empty());

  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (entry.path() != path) kept.push_back(ReadFile(entry.path()).value());
  }
  // A directory is listed in no fixed order, so the copies are compared as a set with repeats.
  EXPECT_TRUE(std::ranges::is_permutation(kept, spoiled));
}

TEST_F(HistoryFile, AFailedWriteLeavesTheOldOne) {
  file.Write({ChatObject{.TopicId = "old"}});
  file.AwaitWrites();
  for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    // The fault lasts for one pass of the loop, so each pass breaks the write at a different step.
    // In all four the earlier chat must still be there to read.
    WriteFault fault(ChatHistoryFile::kName, step);
    file.Write({});
    EXPECT_EQ(file.Read().at(0).TopicId, "old");
  }
}

TEST(BotRules, OnlyThisGamesBotsAreKept) {
  // Keys match in any case, and a game name may go on after the expected one, as in "a". A missing
  // game is accepted, as in "f", but a missing meta or character_orig_name is not.
  const auto bots = ReadBotList(*Json::Parse(R"({
    "a": {"Character_Name": "longer", "META": {"game": "Veyra Tides 2", "character_orig_name": "x"}, "downloads": 4},
    "b": {"character_name": "other", "meta": {"game": "Other", "character_orig_name": "x"}},
    "c": {"character_name": "no meta"},
    "d": {"character_name": "no base", "meta": {}},
    "e": 5,
    "f": {"character_name": "no game", "meta": {"character_orig_name": "x"}}})"));
  ASSERT_EQ(bots.value().size(), 2u);
  EXPECT_EQ(bots->front().character_name, "longer");
  EXPECT_EQ(bots->front().counts.downloads, 4);
  EXPECT_EQ(bots->back().character_name, "no game");
  // The outer value must be an object keyed by bot; a list gives no result at all, which differs
  // from an empty one.
  EXPECT_FALSE(ReadBotList(Json::Array()));
}

TEST(BotRules, NamesCountsAndNoticesAreTidied) {
  // The run of spaces in front becomes one underscore, the space, underscore and space in the
  // middle become one too, and the run at the end goes.
  EXPECT_EQ(ModifyString("  Star _ Guide  "), "_Star_Guide");
  EXPECT_EQ(ModifyString("  "), "");
  // A suffix starts above its threshold and not on it: 1000 stays plain and 1001 is 1K. Two
  // decimals are kept at most, without closing zeros, so 999999 rounds up to 1000K and does not
  // turn into 1M.
  const std::pair<int, const char*> counts[] = {{1000, "1000"},    {1001, "1K"},       {1234, "1.23K"},
                                                {999999, "1000K"}, {1000000, "1000K"}, {1000001, "1M"},
                                                {2500000, "2.5M"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(FormatCount(count), text);
  // The notice is what follows the first "Error:", trimmed, so a second one stays in the text.
  // Without that mark there is no notice.
  EXPECT_EQ(ErrorResponse{"409 Error:  Taken Error: x "}.Notice(), "Taken Error: x");
  EXPECT_EQ(ErrorResponse{"Taken"}.Notice(), "");
}

}  // namespace
}  // namespace veyra
