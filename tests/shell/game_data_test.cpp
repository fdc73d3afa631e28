/*
 * Checks the saved player record in two ways: as JSON, where ReadGameData and WriteGameData must
 * agree on key order, defaults, nulls and refused types, and as live state, which changes through
 * GameData's own methods. The JSON, inventory, history and heart level tests work on bare records.
 * The tests that need known characters, the level table or a save file start a TestGame first and
 * then edit LiveGameData(), the record of the running game.
 */
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/state/game_data_json.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Parsing and reading are separate steps, so the refusals tested below concern well-formed JSON of
// the wrong shape.
GameData Read(std::string_view text) { return ReadGameData(Json::Parse(text).value()); }

TEST(GameDataJson, ANewRecordHasEveryKeyInOrderWithItsDefault) {
  // The dumped text is compared, so a renamed or moved key fails here, and so does a changed
  // number format: Kelvane must come out as 240.0, not 240.
  EXPECT_EQ(
      WriteGameData({}).Dump(),
      R"({"hasReceivedFirstTimeLoginReward":false,"skyloopPass":0,"skyloopSpecialPass":100,"moonpearl":0,)"
      R"("goldenTrash":0,"fiveStarPityCounter":0,"fourStarPityCounter":0,"guaranteedLimitedFiveStar":false,)"
      R"("guaranteedLimitedFourStar":false,"totalPulls":0,"fiveStarsPulled":0,"fourStarsPulled":0,)"
      R"("threeStarsPulled":0,"numberOfWins":0,"obtainedItems":[],"gachaHistory":[],)"
      R"("characterEquippedClothings":[],"obtainedItemsDict":{},"suikaHighscores":[],"Lumion":10000,)"
      R"("Silverflow":100,"Prismalt":0,"currentDataBankLevel":0,"currentDataBankExp":0,)"
      R"("DatabankRewardClaimed":{},"currentTamrelPhase":1,"PlayerEquippedEchoes":{},"echoList":[],)"
      R"("Kelvane":240.0,"CharacterHeartsLevel":{},"IsNewEchoGame":true,"listContent":[],"miniGameSettings":[]})");
  // A key the record does not know is dropped on reading, not carried through to the next save.
  EXPECT_EQ(WriteGameData(Read(R"({"unknown": [1]})")), WriteGameData({}));
}

TEST(GameDataJson, NestedRecordsAndKeyOrderSurviveARoundTrip) {
  const Json file = Json::Parse(R"({
    "obtainedItems": [{"itemID": "hat", "quantity": 2, "itemType": 3}],
    "gachaHistory": [{"itemName": "Hat", "rarity": 4}],
    "characterEquippedClothings": [{"characterID": "Ondra", "clotheIDs": ["b", "a"]}],
    "DatabankRewardClaimed": {"10": true, "2": false},
    "PlayerEquippedEchoes": {"null1": 0, "Urchip": 4, "null3": 0},
    "echoList": [{"name": "Urchip", "starAchieve": {"FourStar": true}, "starCounts": {"FiveStar": 0, "TwoStar": 3}}],
    "Kelvane": 0.5,
    "miniGameSettings": [{"minigameID": "g", "data": [{"skinType": "Wall", "SkinId": "s"}]}]})")
                        .value();
  const Json written = WriteGameData(ReadGameData(file));
  // Only the keys present in the input are compared, since the writer adds the defaults of the
  // others. Comparing dumps keeps order in view: "b" stays before "a", and "null1" before
  // "Urchip".
  for (const auto& [key, value] : file.Members()) EXPECT_EQ(written[key].Dump(), value.Dump());
}

TEST(GameDataJson, NullsReadAsEmptyAndWrongTypesAreRefused) {
  // A null counts as a missing value: Lumion falls back to its default, null elements and entries
  // are left out of lists and maps, and an echo with null starCounts equals a new one.
  const GameData data = Read(R"({"Lumion": null, "obtainedItems": [null], "gachaHistory": null,
    "CharacterHeartsLevel": {"a": null}, "echoList": [{"name": "E", "starCounts": null}],
    "miniGameSettings": [{"data": [null]}], "skyloopPass": 1e30})");
  EXPECT_EQ(data.Lumion, 10000);
  EXPECT_TRUE(data.obtainedItems.empty() && data.gachaHistory.empty() && data.CharacterHeartsLevel.empty());
  EXPECT_EQ(data.echoList.at(0), Echo("E"));
  EXPECT_TRUE(data.miniGameSettings.at(0).data.empty());
  // A number beyond the int range is clamped, so 1e30 becomes INT32_MAX.
  EXPECT_EQ(data.skyloopPass, INT32_MAX);

  // Null is accepted inside the record but not in place of it. The other cases are a list as root,
  // a string for a number, an object for a list, a number for an echo, a key that is only partly a
  // number, and 1 for a bool.
  for (const char* text : {"[]", "null", R"({"Lumion": "5"})", R"({"obtainedItems": {}})", R"({"echoList": [3]})",
                           R"({"DatabankRewardClaimed": {"1x": true}})", R"({"IsNewEchoGame": 1})"}) {
    EXPECT_THROW(Read(text), JsonError) << text;
  }
}

TEST(GameData, TheInventoryCountsCopiesAndForgetsWhatRunsOut) {
  GameData data;
  const ObtainedItem hat("hat", ItemType::Costume);
  // Copies and distinct items are counted apart: 5 + 1 gives a quantity of 6 but one obtained
  // costume.
  data.AddItemObtained(hat, 5);
  data.AddItemObtained(hat);
  data.AddCatchItem(5);
  // A negative amount takes catch items away: 5 - 2 leaves 3.
  data.AddCatchItem(-2);
  EXPECT_EQ(data.GetObtainedItem("hat")->quantity, 6);
  EXPECT_EQ(data.GetNumerOfObtainedCostumes(), 1);
  EXPECT_EQ(data.GetCatchItem(), 3);
  EXPECT_FALSE(data.HasObtainedItem("Catcher"));

  // 6 - 5 leaves one copy, which is enough to keep the entry.
  data.RemoveItemObtained(hat, 5);
  EXPECT_TRUE(data.HasObtainedItem("hat"));
  // Taking 3 when 1 is left removes the entry instead of storing -2. The argument comes from the
  // lookup itself, so the call must work even if it refers to the entry being erased.
  data.RemoveItemObtained(*data.GetObtainedItem("hat"), 3);
  EXPECT_TRUE(data.obtainedItemsDict.empty());
  // The list still holds hat although the dictionary is empty, so the two cannot stand in for each
  // other.
  EXPECT_EQ(data.obtainedItems.size(), 1u);
}

TEST(GameData, TheHistoryKeepsTheNewestThreeHundred) {
  GameData data;
  // Filling the list directly goes past the limit, and rarity serves here as the number of the
  // pull.
  for (int pull = 0; pull < 310; ++pull) data.gachaHistory.push_back({"old", pull});
  data.AddItemToGachaHistory({"new", 5});
  ASSERT_EQ(data.gachaHistory.size(), 300u);
  // 310 old pulls and one new one make 311, so the oldest 11, numbered 0 to 10, must go in a
  // single call.
  EXPECT_EQ(data.gachaHistory.front().rarity, 11);
  EXPECT_EQ(data.gachaHistory.back().itemName, "new");
}

TEST(GameData, AHeartLevelThatLeavesItsRangeStartsAgain) {
  // Levels from 0 to 99 are kept: 50 + 49 stays 99, while 90 + 10 and 10 - 20 both go back to 0.
  // The first call for a character stores its number unchecked, so 150 stands until the next call,
  // even one that adds 0.
  for (const auto [first, then, expected] : {std::array{90, 10, 0}, {10, -20, 0}, {50, 49, 99}, {150, 0, 0}}) {
    GameData data;
    data.AddHeartLevel("Ondra", first);
    EXPECT_EQ(data.GetHeartLevel("Ondra"), first);
    data.AddHeartLevel("Ondra", then);
    EXPECT_EQ(data.GetHeartLevel("Ondra"), expected);
  }
}

TEST(GameData, ACharacterIsDressedOnlyTheFirstTime) {
  TestGame game;
  GameData& data = LiveGameData();
  // The second Ondra must not add a second set of clothes, and an id without a character in the
  // catalogue gets none.
  for (const char* id : {"Ondra", "Ondra", "Nobody"}) data.AddItemObtained({id, ItemType::Character});
  ASSERT_EQ(data.characterEquippedClothings.size(), 1u);
  // An equipped id that the catalogue cannot resolve is skipped on reading, so the result still
  // equals the default clothes.
  data.GetCharacterEquippedClothing("Ondra")->clotheIDs.push_back("retired");
  EXPECT_EQ(data.GetEquippedClothings("Ondra"),
            AssetsManager::Instance->FindCharacter("Ondra")->defaultClothes.clothes);
  EXPECT_TRUE(data.GetEquippedClothings("Nobody").empty());
}

TEST(GameDataExpedition, EachNewStarLevelPaysOnceWithItsOwnLevelTest) {
  TestGame game;
  // Without what the expedition's first offline pool has banked.
  GameData& data = LiveGameData() = {};
  std::vector<int> levelUps;
  DataBankManager::Instance->onLevelUp.Subscribe(game.NewNode(), [&](int level) { levelUps.push_back(level); });
  // Pins the table value that the sums below depend on: at level 1, 30 falls short of 40, and 30 +
  // 40 passes it with 30 to spare.
  ASSERT_EQ(DataBankManager::Instance->LevelAt(1).ExpForNextLevel, 40);

  // 20 + 20 completes level 0; 30 + 40 completes level 1, and the surplus is dropped.
  data.AddEchoToBank("Urchip", StarLevel::FiveStar);
  // The bank saves on its own; nothing here asks for it.
  EXPECT_EQ(game.SavedJson()["echoList"].At(0)["starCounts"]["FiveStar"].Int(), 1);
  data.AddEchoToBank("Urchip", StarLevel::FiveStar);
  // Removing a star that was never obtained leaves its count at 0, not -1, and does not lower the
  // echo's level.
  data.RemoveEchoFromBank("Urchip", StarLevel::TwoStar);
  EXPECT_EQ(levelUps, (std::vector{1, 2}));
  EXPECT_EQ(data.currentDataBankExp, 0);
  EXPECT_EQ(data.GetEchoLevelByName("Urchip"), 4);
  EXPECT_EQ(data.FindEcho("Urchip")->starCounts.Get(StarLevel::FiveStar), 2);
  EXPECT_EQ(data.FindEcho("Urchip")->starCounts.Get(StarLevel::TwoStar), 0);
}

TEST(GameDataExpedition, TheLevelStopsAtTheTablesLast) {
  // A stored level beyond the table is brought down to the last one on loading.
  TestGame game({.save = R"({"currentDataBankLevel": 9000})"});
  const int last = DataBankManager::Instance->Levels().back().Level;
  EXPECT_EQ(LiveGameData().currentDataBankLevel, last);
  LiveGameData().AddExp(INT32_MAX);
  // A second INT32_MAX would overflow the stored exp if the first had simply been added up.
  LiveGameData().AddExp(INT32_MAX);
  EXPECT_EQ(LiveGameData().currentDataBankLevel, last);
}

TEST(GameDataExpedition, TeamEditsKeepTheSlotsAndStaminaItsCeiling) {
  TestGame game({.save = R"({"Kelvane": 235,
    "PlayerEquippedEchoes": {"Urchip": 2, "Otterlo": 3, "Inkwick": 4, "null4": 0, "null5": 0}})"});
  GameData& data = LiveGameData();
  // Slots are indexed from 0 but their placeholders are numbered from 1, so emptying index 2
  // leaves "null3". Order in the map is the order of the slots, which is why Blubbet must take the
  // first place and not the end.
  data.RemoveEchoFromTeam(2);
  data.EquipEchoToTeamWithRemoval("Blubbet", 4, 0);
  // Indices 5 and -1 are outside the five slots: each logs one message and changes nothing.
  data.RemoveEchoFromTeam(5);
  data.EquipEchoToTeamWithRemoval("Peeplet", 4, -1);
  // 235 + 10 would be 245; the ceiling keeps it at 240.
  data.AddKelvane(10);
  EXPECT_EQ(game.Logged("Index out of range or invalid."), 2);
  EXPECT_EQ(game.SavedJson()["PlayerEquippedEchoes"].Dump(),
            R"({"Blubbet":4,"Otterlo":3,"null3":0,"null4":0,"null5":0})");
  EXPECT_EQ(game.SavedJson()["Kelvane"].Float(), 240);
}

}  // namespace
}  // namespace veyra
