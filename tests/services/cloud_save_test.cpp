/*
 * Tests saving to and loading from the cloud, by hand through the panel and by automatic upload,
 * against the fake server. The fixture signs a player in with a save of 50 Lumion, so any other
 * number must have come from the server. Opening the panel already reads the cloud copy, so tests
 * that need a special load answer mostly program it after `Open`. The last test follows one save
 * through several states in which an upload is or is not allowed.
 */
#include "platform/files.h"
#include "services/account/cloud_save_panel.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

constexpr const char* kSave = "/v1/storage/save";
constexpr const char* kLoad = "/v1/storage/load";

class CloudSave : public testing::Test {
 protected:
  static DataPersistenceManager& Saves() { return *DataPersistenceManager::instance; }
  CloudSavePanel& panel() { return game.Find<CloudSavePanel>(); }
  void Open() { game.Run("tap OpenUserPanel\n tap cloudSaveButton\n wait 0.5"); }
  void Confirm(const std::string& button) { game.Run("tap " + button + "\n tap confirmButton\n wait 0.5"); }
  // Posts straight to the server with the player's token, past this game's persistence manager,
  // which therefore knows nothing of the copy. The 777 tells it apart from the local 50.
  void SaveFromAnotherDevice() {
    game.Call("POST", kSave, game.TokenOf(TestOptions::kEmail),
              Json::Object({{"app_id", AppId()}, {"data", Json::Object({{"Lumion", 777}})}}));
  }
  // Tells whether one automatic upload reached the server within five frames. Earlier requests are
  // cleared first so that they do not count.
  bool BacksUp() {
    game.server().ClearRequests();
    Saves().BackUpToCloud();
    game.Frames(5);
    return game.server().Count(kSave) == 1;
  }

  TestGame game{{.signedIn = true, .save = R"({"Lumion": 50})"}};
};

TEST_F(CloudSave, SendsTheRecordTwiceAndShowsWhatWasReadBack) {
  Open();
  EXPECT_TRUE(game.Shows("There is no cloud save yet"));
  // The save sends 50 but the server now answers 51, so the panel can show 51 only by reading the
  // copy back. This has to come after `Open`, which must still find no copy.
  game.server().Answer(kLoad, 200, R"( [ {"data": {"Lumion": 51}} ] )");
  Confirm("OpenConfirmSavePanel");

  const SeenRequest request = game.server().Last(kSave);
  const Json body = request.json();
  EXPECT_TRUE(request.Header("Authorization").starts_with("Bearer ey"));
  // The same record is sent under "item" and "data". The comparison also fails if the body
  // contains nulls.
  EXPECT_EQ(body, Json::Object({{"app_id", AppId()}, {"item", body["data"]}, {"data", body["data"]}}).WithoutNulls());
  EXPECT_EQ(body["data"]["Lumion"].Int(), 50);
  EXPECT_EQ(panel().moonpearlCloud->text(), "51");
  EXPECT_TRUE(game.Shows("Saved to the cloud"));
}

TEST_F(CloudSave, OnlyTheLastQuestionIsAnsweredAndALoadWritesNoFile) {
  SaveFromAnotherDevice();
  Open();
  // Both questions use the same confirm button. The cancelled save must not run when the load is
  // confirmed.
  game.Run("tap OpenConfirmSavePanel\n tap cancelButton");
  Confirm("OpenConfirmLoadPanel");
  EXPECT_EQ(game.server().Count(kSave), 0);
  EXPECT_EQ(panel().moonpearlLocal->text(), "777");
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 777);
  // The live wallet has the loaded 777 while the file keeps 50: loading changes the game, not the
  // file.
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 50);
}

TEST(CloudSavePanel, ThisDeviceShowsTheWalletsAsTheyAreNotAsLastSaved) {
  TestGame game({.signedIn = true});
  // Changes the wallets just before the panel opens; the labels must show the result of this
  // exchange.
  ASSERT_TRUE(MoneyManager::Instance->ConvertMoonpearlToSpecialPass(2));
  game.Run("tap OpenUserPanel\n tap cloudSaveButton\n await There is no cloud save yet");
  const CloudSavePanel& panel = game.Find<CloudSavePanel>();
  EXPECT_EQ(panel.moonpearlLocal->text(), "9680");
  EXPECT_EQ(panel.ticketLocal->text(), "102");
}

TEST_F(CloudSave, ARefusedSaveIsAFailure) {
  int finished = 0;
  const Object listener;
  Saves().onSavingFinish.Subscribe(listener, [&finished] { ++finished; });
  game.server().Answer(kSave, 500);
  Open();
  Confirm("OpenConfirmSavePanel");
  EXPECT_TRUE(game.Shows("could not be saved"));
  // `onSavingFinish` announces successful saves only, so a refusal must not raise it.
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(game.Logged("save sucessfully"), 0);
  EXPECT_EQ(game.Logged("Error saving data to cloud"), 1);
}

TEST_F(CloudSave, NoBadAnswerIsShownOrApplied) {
  // A readable body does not help when the status is 500. Stray text, two records or a value of
  // the wrong type make the answer unreadable, whereas an empty list or an entry without "data"
  // means there is no save.
  const std::tuple<int, const char*, const char*> answers[] = {
      {500, R"([{"data": {"Lumion": 1}}])", "could not be read"},
      {200, "", "could not be read"},
      {200, R"(x{"data": {"Lumion": 1}}x)", "could not be read"},
      {200, R"([{"data": {}}, {"data": {}}])", "could not be read"},
      {200, R"([{"data": {"Lumion": "many"}}])", "could not be read"},
      {200, R"([{"data": 5}])", "could not be read"},
      {200, "[]", "no cloud save"},
      {200, R"([{"app_id": "x"}])", "no cloud save"},
  };
  Open();
  for (const auto& [status, body, words] : answers) {
    SCOPED_TRACE(body);
    game.server().Answer(kLoad, status, body);
    Confirm("OpenConfirmLoadPanel");
    EXPECT_TRUE(game.Shows(words));
    // A bad answer leaves the cloud label empty and the live data at 50, even where the body
    // offers Lumion 1.
    EXPECT_EQ(panel().moonpearlCloud->text(), "");
    EXPECT_EQ(LiveGameData().Lumion, 50);
  }
}

TEST_F(CloudSave, TheBusyScreenGoesWhenNoAnswerComes) {
  Open();
  // Held only now, because `Open` makes a load of its own that has to finish first.
  game.server().Hold(kLoad);
  Confirm("OpenConfirmLoadPanel");
  EXPECT_TRUE(panel().loadingScreen->shown());
  game.Wait(30);
  EXPECT_FALSE(panel().loadingScreen->shown());
}

TEST_F(CloudSave, SignedOutNothingIsSent) {
  game.SignOut();
  EXPECT_FALSE(game.Await(Saves().SaveToCloud()));
  EXPECT_FALSE(game.Await(Saves().LoadFromCloud()).data);
  // The path matches as a prefix, so this covers saving and loading alike.
  EXPECT_EQ(game.server().Count("/v1/storage"), 0);
  EXPECT_EQ(game.Logged("User has not logged in"), 2);
}

TEST_F(CloudSave, TheAutomaticUploadReplacesOnlyACopyThatThisSaveComesFrom) {
  // While the load fails, the game cannot know whether an upload would overwrite something, so it
  // sends nothing.
  game.server().Fail(kLoad);
  EXPECT_FALSE(BacksUp()) << "unknown whether there is a copy";
  game.server().Pass(kLoad);
  SaveFromAnotherDevice();
  EXPECT_FALSE(BacksUp()) << "another device's copy";
  // Loading ties the local save to the cloud copy. The tie must outlast the restart that follows.
  game.Await(Saves().LoadFromCloud());
  game.Restart();
  EXPECT_TRUE(BacksUp()) << "loaded before";

  // The game is closed before its file is overwritten, and finds the damaged file at the next
  // start. The new save does not come from the cloud copy, so it must not replace it.
  game.Quit();
  WriteFileSafely(game.dataDir() / "save.json", "damaged");
  game.Restart();
  EXPECT_FALSE(BacksUp()) << "the save has been started anew";
  game.SignIn("other@example.com");
  // This account has no copy, so the first upload is allowed; the second may replace the copy made
  // by the first.
  EXPECT_TRUE(BacksUp()) << "no copy";
  EXPECT_TRUE(BacksUp()) << "saved before";
}

}  // namespace
}  // namespace veyra
