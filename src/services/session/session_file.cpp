#include "services/session/session_file.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace veyra {

std::filesystem::path SessionFile::FilePath() { return DataPath("gotrue.cache"); }

void SessionFile::SaveSession(const std::optional<Session>& session) {
  if (!session) return DestroySession();
  try {
    WriteFileSafely(FilePath(), session->ToJson().Dump());
  } catch (const FileError& error) {
    LogError("The session could not be stored: {}", error.what());
    throw;
  }
}

void SessionFile::DestroySession() { std::filesystem::remove(FilePath()); }

std::optional<Session> SessionFile::LoadSession() {
  const std::string text = ReadFile(FilePath()).value_or("");
  if (text.empty()) return std::nullopt;
  try {
    // A session that does not say when it was made counts as expired.
    return Session::FromJson(Json::ParseOrThrow(text), Instant());
  } catch (const JsonError& error) {
    LogError("The stored session cannot be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace veyra
