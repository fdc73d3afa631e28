// Keeps the session between runs, in a file that only its owner can read.
#pragma once

#include <filesystem>

#include "platform/auth/session.h"

namespace veyra {

class SessionFile : public SessionStore {
 public:
  static std::filesystem::path FilePath();

  /// None deletes the file. Throws FileError.
  void SaveSession(const std::optional<Session>& session) override;
  void DestroySession() override;
  /// None for a file that is missing, empty or no session. Throws FileError for one that cannot be read.
  std::optional<Session> LoadSession() override;
};

}  // namespace veyra
