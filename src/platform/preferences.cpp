/*
 * Serves reads from a JSON object in memory and posts the whole object to a writer thread after
 * each change. A missing file means an empty start; a bad one must be set aside before anything
 * may be written.
 */
#include "platform/preferences.h"

#include "engine/log.h"
#include "platform/files.h"

namespace veyra {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::string reason = "it is not a JSON object";
  try {
    const auto text = ReadFile(file_);
    if (!text) return;
    if (auto stored = Json::Parse(*text, &reason); stored && stored->IsObject()) {
      values_ = std::move(*stored);
      return;
    }
  } catch (const FileError& error) {
    reason = error.what();
  }
  try {
    LogError("The preferences could not be read ({}) and are kept as {}", reason, SetAside(file_).string());
  } catch (const FileError& error) {
    LogError("The preferences could not be read, and will not be written: {}", error.what());
    mayWrite_ = false;
  }
}

void Preferences::DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  values_.Erase(key);
  Write();
}

void Preferences::Set(std::string_view key, Json value) {
  // An equal value is skipped only while the last write known to have ended succeeded; after a
  // failure, setting it again tries once more.
  if (written_ && values_[key] == value) return;
  values_.Set(key, std::move(value));
  Write();
}

void Preferences::Write() {
  if (!mayWrite_) return;
  TakeEndedWrites(false);
  writer_.PostFile(file_, values_.Dump(2), "preferences");
}

void Preferences::AwaitWrites() { TakeEndedWrites(true); }

void Preferences::TakeEndedWrites(bool wait) {
  // The latest result counts, since each write carries all the values.
  for (const bool written : writer_.TakeEnded(wait)) written_ = written;
}

}  // namespace veyra
