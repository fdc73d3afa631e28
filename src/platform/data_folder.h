// The folder that holds everything a player keeps. One running game holds it at a time, and others hand it links.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

struct DataFolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  /// Makes and locks it. Throws DataFolderInUse, or FileError.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// $XDG_DATA_HOME, or its default.
  static std::filesystem::path DataHome();
  static std::filesystem::path DefaultPath();
  /// Gives a link to the game that holds the folder; false when none takes it.
  static bool HandOver(const std::filesystem::path& path, std::string_view link);

  const std::filesystem::path& path() const { return path_; }
  /// The links handed over since the last call.
  std::vector<std::string> TakeLinks();

 private:
  std::filesystem::path path_;
  int lock_ = -1;
  int links_ = -1;
  std::string unfinishedLink_;
};

}  // namespace veyra
