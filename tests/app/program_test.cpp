// The game's program as a desktop runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/json.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").replace_filename("veyra"));
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    if ((id_ = ::fork()) != 0) return;
    ::dup2(::creat(errors_.c_str(), 0600), STDERR_FILENO);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  ~Program() {
    if (Running()) End(SIGKILL);
  }

  bool Running() {
    if (id_ > 0 && ::waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
    return id_ > 0;
  }
  /// The exit code; without a signal it waits for the program's own end.
  int End(int signal = 0) {
    if (id_ > 0) {
      ::kill(id_, signal);
      ::waitpid(std::exchange(id_, 0), &status_, 0);
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  std::string Errors() const { return ReadFile(errors_).value_or(""); }

 private:
  TempFolder home_;
  fs::path errors_ = home_.path() / "errors";
  pid_t id_ = 0;
  int status_ = 0;
};

bool AwaitLog(Program& game, const fs::path& dataDir, std::string_view text) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (game.Running() && std::chrono::steady_clock::now() < giveUp) {
    if (ReadFile(dataDir / "veyra.log").value_or("").find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(Program, RunsOncePerFolderTakesLinksAndSavesWhenTerminated) {
  const TempFolder folder;
  Program game({"--data-dir", folder.path(), "--size", "400x225"});
  ASSERT_TRUE(AwaitLog(game, folder.path(), "Successfully Initialized")) << game.Errors();

  Program second({"--data-dir", folder.path()});
  EXPECT_EQ(second.End(), 1);
  EXPECT_NE(second.Errors().find("already running"), std::string::npos);
  EXPECT_EQ(Program({"--data-dir", folder.path(), "com.orvelnest.veyratides://hello/"}).End(), 0);
  EXPECT_TRUE(AwaitLog(game, folder.path(), "url: com.orvelnest.veyratides://hello/"));

  EXPECT_EQ(game.End(SIGTERM), 0) << game.Errors();
  EXPECT_EQ(Json::Parse(ReadFile(folder.path() / "save.json").value()).value()["Lumion"].Int(), 10000);
}

TEST(Program, RefusesBadArgumentsInOneLine) {
  const std::vector<std::string> cases[] = {{"--nonsense"},
                                            {"--size", "big"},
                                            {"--size", "0x0"},
                                            {"--settings", "/no/such/file"},
                                            {"--data-dir", "/dev/null/folder"}};
  for (const auto& arguments : cases) {
    Program game(arguments);
    EXPECT_GT(game.End(), 0) << arguments[0];
    EXPECT_TRUE(game.Errors().starts_with("veyra: ")) << game.Errors();
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
  }
}

}  // namespace
}  // namespace veyra
