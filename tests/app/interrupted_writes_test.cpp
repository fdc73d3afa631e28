// Whether a write fails or the game is killed in the middle of it, every file is the old one or the new one.
#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/ordeal.h"
#include "app/program.h"
#include "engine/time.h"
#include "platform/files.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

// Searches the subfolders too, but returns bare file names without their folders.
std::vector<std::string> FilesHolding(const fs::path& folder, std::string_view part) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (const std::string name = entry.path().filename(); name.find(part) != name.npos) names.push_back(name);
  }
  return names;
}

// Each of these pieces ends with a semicolon, so that they can be joined into longer scripts.
// kSayHello only makes sense once kIntoChat has opened the chat.
const std::string kPull = "tap Rollx10; wait 0.5; tap skipButton; wait 1; tap gachaContinueButton;";
const std::string kIntoChat = "tap OpenCharactersPanel; tap PremiumChatBtn;";
const std::string kSayHello = "tap Emoji1F60A; tap SendChatButton; wait 0.5;";

struct KeptFile {
  std::string name;
  /// From the hub; gives the file new contents each time.
  std::string change;
};

// GoogleTest finds this by its name and argument, and prints the file's name for a failing case
// instead of its bytes.
void PrintTo(const KeptFile& file, std::ostream* out) { *out << file.name; }

class FailedWrite : public testing::TestWithParam<KeptFile> {};

TEST_P(FailedWrite, LeavesTheOldFileUntilAWriteSucceeds) {
  const auto& [name, change] = GetParam();
  TestGame game({.signedIn = true, .save = RichSave().Dump(), .width = 400, .height = 225});
  // Played once without a fault, so that there is an old file to keep.
  Play(game, change + "; home");
  const std::string old = game.File(name);
  ASSERT_FALSE(old.empty());
  for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Lasts for one turn of the loop, so each step of the write fails alone.
    const WriteFault fault(name, step);
    game.ClearLog();
    Play(game, change + "; home");
    // Shows that the fault was really met. The log was cleared just before, so the message belongs
    // to this step.
    EXPECT_GT(game.Logged("No space left on device"), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print both files, one of which is a
    // picture.
    EXPECT_TRUE(game.File(name) == old);
    EXPECT_EQ(FilesHolding(game.dataDir(), ".tmp"), std::vector<std::string>{});
  }
  // The fault is gone by now, so the same game must be able to write again after four failures.
  Play(game, change);
  EXPECT_TRUE(game.File(name) != old && !game.File(name).empty());
}

// The extension is cut off because GoogleTest allows no dot in a test's name.
INSTANTIATE_TEST_SUITE_P(Files, FailedWrite,
                         testing::Values(KeptFile{"save.json", kPull + "pause"},
                                         KeptFile{"preferences.json", "clock 1500; tap GetLumion; tap \"Free rolls\""},
                                         KeptFile{"gotrue.cache", "clock 55; wait 1"},
                                         KeptFile{"notifications.json", "clock 3000; restart"},
                                         KeptFile{"chatObjectList.json", kIntoChat + kSayHello},
                                         KeptFile{"screenshot.png", "key Space; wait 1"}),
                         [](const auto& info) { return fs::path(info.param.name).stem().string(); });

/// Tells when the game starts to write one of its files.
class WriteWatch {
 public:
  // Sees only files directly in the folder, and only those opened after this call.
  explicit WriteWatch(const fs::path& folder) { ::inotify_add_watch(watch_, folder.c_str(), IN_OPEN); }
  ~WriteWatch() { ::close(watch_); }

  /// False when the program ends first.
  bool Await(Program& game, int writes) {
    constexpr int kPollMilliseconds = 50;
    // Aligned because the events are read in place, as inotify_event.
    alignas(inotify_event) char events[4096];
    while (writes > 0) {
      pollfd ready{watch_, POLLIN};
      // Nothing for 50 milliseconds is the moment to ask whether the program still runs. Without
      // that, a game that ended early would be awaited for ever.
      if (::poll(&ready, 1, kPollMilliseconds) <= 0) {
        if (game.Running()) continue;
        return false;
      }
      const ssize_t size = ::read(watch_, events, sizeof events);
      // One read may bring several events, each as long as its header and its padded name
      // together. An event without a name has a length of zero.
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        // Several may be counted in one read, so the number can fall below zero, which the outer
        // loop allows for.
        if (event->len > 0 && std::string_view(event->name).ends_with(".tmp")) --writes;
        at += sizeof *event + event->len;
      }
    }
    return true;
  }

 private:
  int watch_ = ::inotify_init1(IN_CLOEXEC);
};

class Killed : public testing::TestWithParam<int> {};

// By turns, the game is killed while it saves at quitting, and while it is being played.
TEST_P(Killed, WhileSavingLosesNothingThatWasSaved) {
  constexpr int kPasses = 100'000;
  constexpr int kMostWritesBeforeTheKill = 6;
  constexpr int kMostMicrosecondsIntoTheWrite = 400;
  const int kills = IsLongForm() ? 50 : 6;
  const TempFolder folder;
  const fs::path data = folder.path() / "game";
  const fs::path script = folder.path() / "script";
  const auto writeScript = [&script](std::string lines) {
    // The pieces are joined with semicolons, while a script file has one command to a line.
    std::ranges::replace(lines, ';', '\n');
    WriteFileSafely(script, lines);
  };
  WriteFileSafely(data / "save.json", RichSave().Set("skyloopSpecialPass", kPasses).Dump());
  writeScript("tap AllowAdverts; tap GoogleButton; tap AcceptToS;" + kIntoChat + kSayHello);
  // This run is left to end by itself, and leaves behind the signed-in player and the files that
  // must be readable after every kill.
  ASSERT_EQ(Program({"--data-dir", data, script}, "veyra-drive").End(), 0);
  std::string play = kPull + "pause;" + kIntoChat;
  for (int turn = 0; turn < kMostWritesBeforeTheKill; ++turn) play += kSayHello + "pause;";
  writeScript(play);

  Random random(GetParam());
  int pulls = 0;
  int halfWritten = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    // Tells a temporary file of this run from one that an earlier kill left.
    const auto started = fs::file_time_type::clock::now();
    // Otherwise the line awaited below could be found in the log of the run before.
    fs::remove(data / "veyra.log");
    const bool played = kill % 2 == 0;
    Program game = played ? Program({"--data-dir", data, script}, "veyra-drive")
                          : Program({"--data-dir", data, "--size", "400x225"});
    ASSERT_TRUE(AwaitText(game, data / "veyra.log", "Successfully Initialized")) << game.Errors();
    // The watch has to stand before the signal is sent, or the write at quitting could begin
    // unseen.
    WriteWatch watch(data);
    if (!played) game.Signal(SIGTERM);
    const bool caught = watch.Await(game, played ? random.Int(1, 2 * kMostWritesBeforeTheKill) : 1);
    // The random pause lets the kill fall at different points of the write, or just after it.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, kMostMicrosecondsIntoTheWrite)));
    // The game may have ended by itself before the kill, so zero is accepted too.
    ASSERT_LE(game.End(SIGKILL), 0) << game.Errors();

    std::map<std::string, Json> files;
    for (const char* name :
         {"save.json", "preferences.json", "gotrue.cache", "notifications.json", "chatObjectList.json"}) {
      const auto json = Json::Parse(ReadFile(data / name).value_or(""));
      ASSERT_TRUE(json) << name;
      files[name] = *json;
    }
    const Json& save = files["save.json"];
    // Compares the count after the last kill with the new one and keeps the new one, so the total
    // may stand still but never fall.
    EXPECT_LE(std::exchange(pulls, save["totalPulls"].Int()), save["totalPulls"].Int());
    // A pull costs one pass and both numbers are in one file, so they must always add up: after 30
    // pulls, 99,970 passes are left.
    EXPECT_EQ(save["skyloopSpecialPass"].Int() + pulls, kPasses);
    EXPECT_EQ(FilesHolding(data, ".unreadable"), std::vector<std::string>{});
    const auto temporary = FilesHolding(data, ".tmp");
    // A kill may leave a temporary file, but only for a known file: save.json.tmp without its last
    // extension is save.json.
    for (const std::string& name : temporary) EXPECT_TRUE(files.contains(fs::path(name).stem())) << name;
    halfWritten += caught && std::ranges::any_of(temporary, [&](const std::string& name) {
                     return fs::last_write_time(data / name) > started;
                   });
  }
  // Printed and not checked, since how many kills hit a write depends on the machine's timing.
  fmt::print("{} kills, {} of them between the start of a write and its end\n", kills, halfWritten);
}

// The end of the range is not included: seeds 1 to 10 with 50 kills each in the long form,
// otherwise seed 1 with 6.
INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(1, IsLongForm() ? 11 : 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace veyra
