// Reads and writes the local save file, and never writes over one that it could not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"
#include "shell/state/game_data.h"

namespace veyra {

class FileDataHandler {
 public:
  FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName);

  /// None when there is no file, or an unreadable one, which is set aside.
  std::optional<GameData> Load();
  /// Whether the file was written. Otherwise the old one is still whole.
  bool Save(const GameData& data);
  /// Whether the last Load met a file that it could not read.
  bool foundUnreadable() const { return foundUnreadable_; }

 private:
  GuardedFile file_;
  bool foundUnreadable_ = false;
};

}  // namespace veyra
