/*
 * Checks the storage layer on real temporary folders: safe file writes, a size-limited log,
 * background writers, preferences, settings and the lock on the data folder. Injected faults,
 * damaged contents and leftovers of a killed run stand in for what goes wrong on a disk. The
 * common demand is that old data survives a failure and that the caller learns of it.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <future>

#include "platform/bounded_file.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const TempFolder folder;
  const fs::path file = folder.path() / "new" / "save.json";
  WriteFileSafely(file, "old");
  // Each fault lasts for one pass only. A count of 1 in the folder shows that the failed attempt
  // also removed its temporary file.
  for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    const WriteFault fault("save.json", step);
    EXPECT_THROW(WriteFileSafely(file, "new"), FileError);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
  }
  // A leftover under the temporary name must not block the next write.
  WriteFileSafely(file.string() + ".tmp", "what a killed run left");
  WriteFileSafely(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST(Files, MissingIsNotTheSameAsUnreadable) {
  const TempFolder folder;
  EXPECT_EQ(ReadFile(folder.path() / "none"), std::nullopt);
  EXPECT_THROW(ReadFile(folder.path()), FileError);
  // This device never ends, so the read has to stop at the limit and fail.
  EXPECT_THROW(ReadFile("/dev/zero", 1000), FileError);
}

TEST(Files, SettingAsideOverwritesNothing) {
  const TempFolder folder;
  const fs::path file = folder.path() / "save.json";
  WriteFileSafely(file, "first");
  const fs::path first = SetAside(file);
  WriteFileSafely(file, "second");
  // The second copy needs a name of its own, or it would replace "first".
  EXPECT_EQ(ReadFile(SetAside(file)), "second");
  EXPECT_EQ(ReadFile(first), "first");
  EXPECT_FALSE(fs::exists(file));
}

TEST(BoundedFile, KeepsTheLatestLinesWithinItsSizeAcrossRuns) {
  const TempFolder folder;
  const fs::path path = folder.path() / "log";
  // Opens the file anew for each line, so the size must be taken from the disk and not from
  // memory. A line is 4 bytes, so at most 12 fit into 50.
  for (int line = 100; line < 200; ++line) BoundedFile(path, 50).AppendLine(std::to_string(line));
  EXPECT_TRUE(ReadFile(path, 50)->ends_with("198\n199\n"));
  EXPECT_TRUE(ReadFile(path.string() + ".1", 50));
}

TEST(WriteBehind, WritesInOrderAndTellsOfEachWriteThatWasMade) {
  const TempFolder folder;
  const fs::path file = folder.path() / "count";
  WriteBehind writer;
  constexpr int kWrites = 50;
  int seen = 0;
  for (int count = 1; count <= kWrites; ++count) {
    // The count is captured by value, because the task may run after the loop has moved on.
    writer.Post([&file, count] {
      WriteFileSafely(file, std::to_string(count));
      return true;
    });
    // Whole whenever it is read, and never older than before.
    const int now = std::stoi(ReadFile(file).value_or("0"));
    // Stores the new reading and compares it with the one before, so a step backwards would fail.
    EXPECT_GE(now, std::exchange(seen, now));
  }
  // Passing true waits for the outstanding writes, which is why the file can be compared right
  // after.
  const std::vector<bool> outcomes = writer.TakeEnded(true);
  EXPECT_EQ(ReadFile(file), std::to_string(kWrites));
  EXPECT_FALSE(outcomes.empty());
  EXPECT_LE(outcomes.size(), kWrites) << "a write that a newer one made needless is not made";
  EXPECT_EQ(std::ranges::count(outcomes, true), std::ssize(outcomes));

  // A failed write and one that throws are both told as failed.
  writer.Post([] { return false; });
  writer.Post([]() -> bool { throw std::runtime_error("no room"); });
  writer.Await();
  const std::vector<bool> failed = writer.TakeEnded(false);
  EXPECT_TRUE(!failed.empty() && std::ranges::none_of(failed, std::identity())) << failed.size();
  // Outcomes are handed out once, so a second call finds nothing.
  EXPECT_TRUE(writer.TakeEnded(true).empty());
}

TEST(WriteBehind, TwoFilesReachTheDiskInTheOrderAsked) {
  WriteBehind saves, preferences;
  std::promise<void> release;
  std::atomic<bool> saved = false;
  // Holds up the first writer until release is set. A shared future is used since it can be copied
  // along with the task, which a plain one cannot.
  saves.Post([held = release.get_future().share(), &saved] {
    held.wait();
    saved = true;
    return true;
  });
  std::atomic<bool> savedFirst = false;
  preferences.Post([&] {
    savedFirst = saved.load();
    return true;
  });
  release.set_value();
  preferences.Await();
  EXPECT_TRUE(savedFirst) << "a file that speaks for another may not run ahead of it";
  // The task refers to locals that are destroyed before the writers, so it must have ended by
  // here.
  saves.Await();
}

TEST(Preferences, SurviveARestartAFailedWriteAndADamagedFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "preferences.json";
  WriteFileSafely(file, "{damaged");
  Preferences preferences(file);
  EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), "{damaged");
  preferences.SetString("name", "Selune");
  {
    const WriteFault fault("preferences.json", WriteStep::Sync);
    preferences.SetInt("count", 3);
    preferences.AwaitWrites();
    // The failed write must not lose the value in memory.
    EXPECT_EQ(preferences.GetInt("count"), 3);
  }
  // The same value again, as the file lacks it.
  preferences.SetInt("count", 3);
  preferences.AwaitWrites();

  const Preferences later(file);
  EXPECT_EQ(later.GetString("name"), "Selune");
  EXPECT_EQ(later.GetInt("count"), 3);
  // A value of another type counts as absent and gives the default.
  EXPECT_EQ(later.GetInt("name", -1), -1);
}

TEST(Settings, ABadFileGivesOneLineThatQuotesNoValue) {
  const TempFolder folder;
  const fs::path file = folder.path() / "settings.json";
  EXPECT_THROW(Settings().ApplyFile(file), std::runtime_error);
  for (const char* text : {"", "[]", "{\"Key\": \"secret\n", R"({"Key": ["secret"]})"}) {
    WriteFileSafely(file, text);
    try {
      Settings().ApplyFile(file);
      // Records a failure without throwing, so the catch below cannot swallow it.
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& error) {
      const std::string line = error.what();
      EXPECT_NE(line.find(file.string()), line.npos);
      EXPECT_EQ(line.find('\n'), line.npos);
      EXPECT_EQ(line.find("secret"), line.npos);
    }
  }
}

TEST(DataFolder, HasOneHolderWhichOthersHandLinks) {
  const TempFolder folder;
  {
    DataFolder holder(folder.path());
    EXPECT_THROW(DataFolder{folder.path()}, DataFolderInUse);
    EXPECT_TRUE(DataFolder::HandOver(folder.path(), "app://one"));
    EXPECT_TRUE(DataFolder::HandOver(folder.path(), "app://two#x"));
    // A link with a line break is refused whole: neither half is among the links taken next.
    EXPECT_FALSE(DataFolder::HandOver(folder.path(), "app://a\napp://b"));
    EXPECT_EQ(holder.TakeLinks(), (std::vector<std::string>{"app://one", "app://two#x"}));
    EXPECT_TRUE(holder.TakeLinks().empty());
  }
  // With the holder gone nobody would take the link, so the caller must be told.
  EXPECT_FALSE(DataFolder::HandOver(folder.path(), "app://late"));
  EXPECT_NO_THROW(DataFolder{folder.path()});
}

}  // namespace
}  // namespace veyra
