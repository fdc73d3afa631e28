// Remembers whose cloud copies this data folder's save descends from. Only those may be replaced without asking.
#pragma once

#include <optional>
#include <string>

namespace veyra {

class CloudLineage {
 public:
  bool Includes(const std::string& accountId) const;

  void SavedTo(const std::string& accountId);
  /// The live record is that copy now, but the file is not until it is next written.
  void LoadedFrom(std::string accountId) { loadedFrom_ = std::move(accountId); }
  void FileWritten();
  /// The live record was made from nothing, so it descends from no copy.
  void StartedAnew();

 private:
  std::optional<std::string> loadedFrom_;
};

}  // namespace veyra
