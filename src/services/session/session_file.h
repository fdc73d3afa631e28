// Keeps the session between runs, in a file that only its owner can read. It is written on a thread beside the frame
// loop, since syncing the file can take many frames' time.
#pragma once

#include <filesystem>

#include "platform/auth/session.h"
#include "platform/files.h"

namespace veyra {

class SessionFile : public SessionStore {
 public:
  static std::filesystem::path FilePath();

  /// None deletes the file. A failed write is logged, and the session holds for this run.
  void SaveSession(const std::optional<Session>& session) override;
  /// The file goes after the writes asked for before.
  void DestroySession() override;
  /// None for a file that is missing, empty or no session. Throws FileError for one that cannot be read.
  std::optional<Session> LoadSession() override;
  void AwaitWrites() override;

 private:
  void Post(std::function<bool()> write);

  WriteBehind writer_;
};

}  // namespace veyra
