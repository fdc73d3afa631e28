/*
 * Hands saves and deletions to one background writer and reads the session back on the calling
 * thread. LoadSession first waits for the writer, so it sees the latest save or deletion. Saving
 * no session is the same as destroying it.
 */
#include "services/session/session_file.h"

#include "engine/log.h"
#include "platform/platform.h"

namespace veyra {

std::filesystem::path SessionFile::FilePath() { return DataPath("gotrue.cache"); }

void SessionFile::SaveSession(const std::optional<Session>& session) {
  if (!session) return DestroySession();
  writer_.TakeEnded(false);
  writer_.PostFile(FilePath(), session->ToJson().Dump(), "session");
}

void SessionFile::DestroySession() {
  // The path is worked out here and captured by value, so the writer's thread doesn't call
  // FilePath. Removing a file that doesn't exist sets no error, so a second deletion also
  // succeeds.
  Post([path = FilePath()] {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) LogError("The stored session could not be deleted: {}", error.message());
    return !error;
  });
}

std::optional<Session> SessionFile::LoadSession() {
  AwaitWrites();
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

void SessionFile::AwaitWrites() { writer_.TakeEnded(true); }

void SessionFile::Post(std::function<bool()> write) {
  writer_.TakeEnded(false);
  writer_.Post(std::move(write));
}

}  // namespace veyra
