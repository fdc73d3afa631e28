// One of the built programs, running in a process of its own without a display or a sound card.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace veyra {

class Program {
 public:
  explicit Program(std::vector<std::string> arguments, const std::string& name = "veyra");
  ~Program();

  bool Running();
  void Signal(int signal);
  /// The exit code; without a signal it waits for the program's own end.
  int End(int signal = 0);
  std::string Errors() const;

 private:
  TempFolder home_;
  std::filesystem::path errors_ = home_.path() / "errors";
  pid_t id_ = 0;
  int status_ = 0;
};

/// Whether the text comes into the file while the program runs.
bool AwaitText(Program& program, const std::filesystem::path& file, std::string_view text);

}  // namespace veyra
