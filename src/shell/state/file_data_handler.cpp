/*
 * Loads and saves GameData as indented JSON through one GuardedFile. Both directions turn the
 * failures they catch into a log line and a plain result, so the caller must look at what it gets
 * back.
 */
#include "shell/state/file_data_handler.h"

#include "engine/log.h"
#include "shell/state/game_data_json.h"

namespace veyra {
namespace {

constexpr int kIndent = 2;

}  // namespace

FileDataHandler::FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName)
    : file_(dataDirPath / dataFileName, "save") {}

std::optional<GameData> FileDataHandler::Load() {
  foundUnreadable_ = false;
  try {
    const auto text = file_.Read();
    // A missing file leaves here, before the lines below that mark the file as unreadable, so
    // foundUnreadable tells the two empty results apart.
    if (!text) return std::nullopt;
    return ReadGameData(Json::ParseOrThrow(*text));
  } catch (const std::runtime_error& error) {
    LogError("Error occured when reading data from file: {}\n{}", file_.path().string(), error.what());
  }
  foundUnreadable_ = true;
  file_.MarkUnreadable();
  return std::nullopt;
}

bool FileDataHandler::Save(const GameData& data) {
  LogInfo("{}", file_.path().string());
  try {
    file_.Write(WriteGameData(data).Dump(kIndent));
    return true;
  } catch (const FileError& error) {
    LogError("Error occured when saving data to file: {}\n{}", file_.path().string(), error.what());
    return false;
  }
}

}  // namespace veyra
