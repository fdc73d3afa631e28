/*
 * Starts programs that run on beside the game, and registers a command as the desktop's handler
 * for a link scheme. Registration builds a desktop entry, writes it under the data home when it
 * differs from the one there, and then uses the launcher to make it the default.
 */
#include "platform/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/assets.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace veyra {
namespace {

/// An argument of a desktop entry's command, which is unescaped twice: as a value, and then as a quoted word.
std::string ExecArgument(const std::string& argument) {
  // For example, 5$% becomes "5\\$%%". Unescaping the value leaves "5\$%%", unquoting the word
  // leaves 5$%%, and the doubled sign stands for a plain percent.
  std::string quoted = "\"";
  for (const char character : argument) {
    if (character == '\\') {
      quoted += R"(\\\\)";
    } else if (character == '\n') {
      quoted += "\\n";
    } else {
      if (character == '"' || character == '`' || character == '$') quoted += R"(\\)";
      if (character == '%') quoted += '%';
      quoted += character;
    }
  }
  return quoted + '"';
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // The pointers borrow from the command's strings, which outlive the spawn.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // A browser may outlive the game, and must not keep its sockets open.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  // The wait clears the child's process entry once it ends, on a thread of its own so that the
  // caller goes on.
  if (started) std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return started;
}

void RegisterLinkHandler(const std::string& scheme, const std::vector<std::string>& command) {
  std::string exec;
  // The space after each argument leaves %u as a last word of its own, where the desktop puts the
  // link.
  for (const std::string& argument : command) exec += ExecArgument(argument) + ' ';
  const std::string name = scheme + ".desktop";
  const std::string type = "x-scheme-handler/" + scheme;
  const std::string entry = fmt::format(
      "[Desktop Entry]\nType=Application\nName=Veyra Tides\nExec={}%u\nIcon={}/art/ui/app_icon.png\n"
      "Categories=Game;\nMimeType={};\n",
      exec, AssetsDirectory(), type);
  try {
    const auto path = DataFolder::DataHome() / "applications" / name;
    // An unchanged entry ends the work here, so a default that the player has since chosen is left
    // alone.
    if (ReadFile(path) == entry) return;
    WriteFileSafely(path, entry);
    LaunchDetached({"xdg-mime", "default", name, type});
  } catch (const FileError& error) {
    LogWarning("The desktop will not hand links to the game: {}", error.what());
  }
}

}  // namespace veyra
