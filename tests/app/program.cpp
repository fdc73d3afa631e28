/*
 * Starts a built program as a child process and follows it until it has been waited for. The
 * methods meet in id_: positive while the child is still to be collected, 0 afterwards, so that no
 * later call signals or awaits a process number that may have passed to another process.
 */
#include "app/program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace veyra {

namespace fs = std::filesystem;

Program::Program(std::vector<std::string> arguments, const std::string& name) {
  arguments.insert(arguments.begin(), fs::read_symlink("/proc/self/exe").replace_filename(name));
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  // The parent leaves here. The child goes on to become the program, or ends with 127 if that
  // cannot be started.
  if ((id_ = ::fork()) != 0) return;
  ::dup2(::creat(errors_.c_str(), 0600), STDERR_FILENO);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
  ::execv(pointers[0], pointers.data());
  ::_exit(127);
}

Program::~Program() { End(SIGKILL); }

bool Program::Running() {
  // Keeps the status, so End can still give the exit code afterwards.
  if (id_ > 0 && ::waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
  return id_ > 0;
}

void Program::Signal(int signal) {
  if (id_ > 0) ::kill(id_, signal);
}

int Program::End(int signal) {
  Signal(signal);
  if (id_ > 0) ::waitpid(std::exchange(id_, 0), &status_, 0);
  // -1 stands for a death by signal.
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string Program::Errors() const { return ReadFile(errors_).value_or(""); }

bool AwaitText(Program& program, const fs::path& file, std::string_view text) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (program.Running() && std::chrono::steady_clock::now() < giveUp) {
    if (ReadFile(file).value_or("").find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace veyra
