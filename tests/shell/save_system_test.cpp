/*
 * Checks that progress outlives scene changes, quits, damaged files and failed writes. The live
 * values sit in MoneyManager and LiveGameData, DataPersistenceManager writes them to save.json,
 * and FileDataHandler puts a file it cannot read aside under another name. SaveToLocal can return
 * before the file is written; FinishSaving waits for the write and reports its outcome. WriteFault
 * makes one step of a write fail for as long as the object lives.
 */
#include "engine/tween.h"
#include "platform/files.h"
#include "shell/hub/scene_loader.h"
#include "shell/ui/ui_popup.h"
#include "shell/wallet/money_manager.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// Looks the manager up on every call, because a reference kept across a reload or restart could be
// left dangling.
int& Lumion() { return MoneyManager::Instance->lumion.amount; }

// Files are matched by content, as the name given to a file set aside is not fixed here.
int CopiesOf(const std::string& bytes, const std::filesystem::path& folder) {
  int copies = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    copies += file.is_regular_file() && ReadFile(file) == bytes;
  }
  return copies;
}

int FilesHolding(const std::filesystem::path& folder, std::string_view part) {
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    files += file.path().filename().string().find(part) != std::string::npos;
  }
  return files;
}

void ReloadHub(TestGame& game) {
  SceneLoader::Instance->LoadScene(kHubScene);
  // Long enough for the whole scene change, fades included.
  game.Wait(1.2f);
}

TEST(SaveSystem, UnsavedChangesSurviveASceneChangeAPauseAndAQuit) {
  TestGame game;
  Lumion() = 1;
  // Neither change is saved by hand, so the scene change has to carry both over.
  LiveGameData().AddPrismalt(7);
  ReloadHub(game);
  EXPECT_EQ(Lumion(), 1);
  EXPECT_EQ(LiveGameData().Prismalt, 7);

  Lumion() = 2;
  game.Run("pause");
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 2);
  EXPECT_TRUE(game.File("save.json").starts_with("{\n  \"hasReceived"));

  Lumion() = 3;
  game.Restart();
  EXPECT_EQ(Lumion(), 3);
}

TEST(SaveSystem, APayoutInTheScenesLastFrameIsKept) {
  TestGame game({.save = R"({"Lumion": 0})"});
  SceneLoader::Instance->LoadScene(kHubScene);
  int paid = 0;
  // The tween would run for 10 s, so it is still paying when its scene ends. A save taken before
  // the last frame's update would miss that payout, and Lumion would come back smaller than paid.
  tween::Value(game.engine().scene(), 0, 1, 10, [&paid](float) { Lumion() = ++paid; });
  game.Wait(1.2f);
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Lumion(), paid);
}

TEST(SaveSystem, EveryUnreadableFileIsSetAsideWhole) {
  const TempFolder folder;
  FileDataHandler handler(folder.path(), "save.json");
  // In turn: an empty file, a cut off object, a wrong type, bytes that are not UTF-8, and nesting
  // deep enough to exhaust the stack of a parser that recurses without a limit.
  const std::string damaged[] = {"", R"({"Lumion": 5)", R"({"Lumion": []})", "\xff\xfe", std::string(100000, '[')};
  for (const std::string& bytes : damaged) {
    WriteFileSafely(folder.path() / "save.json", bytes);
    EXPECT_FALSE(handler.Load());
    // Saving must work straight after a failed load, and must not cost the damaged bytes.
    EXPECT_TRUE(handler.Save({}));
  }
  // Counting after the last round also shows that no later file replaced an earlier copy.
  for (const std::string& bytes : damaged) EXPECT_EQ(CopiesOf(bytes, folder.path()), 1) << bytes.substr(0, 20);
}

TEST(SaveSystem, ThePlayerIsToldOnceOfAnUnreadableFile) {
  TestGame game({.save = "not a save", .firstRun = true});
  game.Run("await \"could not be read\"\n tap confirmButton");
  // The second load finds a readable file, so the message must not come back.
  ReloadHub(game);
  EXPECT_FALSE(UIPopup::Instance->isOpen());
  EXPECT_EQ(Lumion(), 10000);
  EXPECT_EQ(CopiesOf("not a save", game.dataDir()), 1);
}

TEST(SaveSystem, AFileDamagedWhileTheGameRunsCostsNoProgress) {
  TestGame game({.save = R"({"Lumion": 77})"});
  WriteFileSafely(game.dataDir() / "save.json", "garbage");
  // The live record wins over the unreadable file and is written back at once.
  DataPersistenceManager::instance->LoadFromLocal();
  EXPECT_EQ(Lumion(), 77);
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 77) << "a kill now would find no save";
  EXPECT_EQ(CopiesOf("garbage", game.dataDir()), 1);
  game.Run("await None of your progress has been lost");
}

TEST(SaveSystem, AFailedWriteKeepsTheOldFileAndTheLiveRecord) {
  TestGame game;
  auto& saves = *DataPersistenceManager::instance;
  int finished = 0;
  saves.onSavingFinish.Subscribe(game.NewNode(), [&] { ++finished; });
  for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    // Starts each round from a good save, which also clears the warning left by the round before.
    saves.SaveToLocal();
    saves.FinishSaving();
    const std::string before = game.File("save.json");
    const int changed = ++Lumion();
    finished = 0;
    // Lives to the end of the round, so the saves made during the reload fail too. The reload must
    // then keep the changed amount and not fetch the old one from the file.
    const WriteFault fault("save.json", step);
    ReloadHub(game);
    EXPECT_EQ(game.File("save.json"), before);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Lumion(), changed);
    EXPECT_TRUE(game.Shows("is not saved"));
  }

  saves.SaveToLocal();
  saves.FinishSaving();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(game.Shows("is not saved"));
  // Zeroes the live amount, so that only a real load can bring the saved one back.
  const int saved = std::exchange(Lumion(), 0);
  saves.LoadFromLocal();
  EXPECT_EQ(Lumion(), saved);
}

TEST(SaveSystem, SavesAreWrittenBesideTheFrameInTheOrderAsked) {
  TestGame game;
  auto& saves = *DataPersistenceManager::instance;
  saves.SaveToLocal();
  saves.FinishSaving();
  const int old = game.SavedJson()["Lumion"].Int();
  constexpr int kSaves = 20;
  int seen = old;
  for (int save = 1; save <= kSaves; ++save) {
    Lumion() = old + save;
    saves.SaveToLocal();
    // Whenever it is read, the file is whole, and never older than one read before.
    const int now = Json::ParseOrNull(ReadFile(game.dataDir() / "save.json").value_or(""))["Lumion"].Int(-1);
    EXPECT_GE(now, std::exchange(seen, now));
    EXPECT_LE(now, old + save);
  }
  saves.FinishSaving();
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), old + kSaves);
  // A finished save leaves no temporary file behind.
  EXPECT_EQ(FilesHolding(game.dataDir(), ".tmp"), 0);
}

TEST(SaveSystem, AWriteThatFailsBesideTheFrameIsReportedWithALaterFrame) {
  TestGame game;
  auto& saves = *DataPersistenceManager::instance;
  {
    // The inner scope ends the fault before the next save, which must succeed and take the warning
    // away.
    const WriteFault fault("save.json", WriteStep::Sync);
    ++Lumion();
    saves.SaveToLocal();
    saves.AwaitSaves();
    game.Frames(1);
    EXPECT_TRUE(game.Shows("is not saved"));
  }
  saves.SaveToLocal();
  game.Frames(1);
  EXPECT_FALSE(game.Shows("is not saved"));
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), Lumion());
}

}  // namespace
}  // namespace veyra
