// Reads and writes the local save file, and never writes over one that it could not read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
  /// Sets aside the unreadable file, if that is still to be done. Throws FileError.
  void ClearTheWay();

  std::filesystem::path path_;
  bool foundUnreadable_ = false;
  bool unreadableInTheWay_ = false;
};

}  // namespace veyra
