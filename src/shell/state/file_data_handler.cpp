#include "shell/state/file_data_handler.h"

#include "engine/log.h"
#include "platform/files.h"
#include "shell/state/game_data_json.h"

namespace veyra {
namespace {

constexpr int kIndent = 2;

}  // namespace

FileDataHandler::FileDataHandler(std::filesystem::path dataDirPath, std::string dataFileName)
    : path_(dataDirPath / dataFileName) {}

std::optional<GameData> FileDataHandler::Load() {
  foundUnreadable_ = unreadableInTheWay_ = false;
  try {
    const auto text = ReadFile(path_);
    if (!text) return std::nullopt;
    std::string problem;
    const auto json = Json::Parse(*text, &problem);
    if (!json) throw JsonError(problem);
    return ReadGameData(*json);
  } catch (const std::runtime_error& error) {
    LogError("Error occured when reading data from file: {}\n{}", path_.string(), error.what());
  }
  foundUnreadable_ = unreadableInTheWay_ = true;
  try {
    ClearTheWay();
  } catch (const FileError& error) {
    LogError("The unreadable save could not be set aside: {}", error.what());
  }
  return std::nullopt;
}

bool FileDataHandler::Save(const GameData& data) {
  LogInfo("{}", path_.string());
  try {
    ClearTheWay();
    WriteFileSafely(path_, WriteGameData(data).Dump(kIndent));
    return true;
  } catch (const FileError& error) {
    LogError("Error occured when saving data to file: {}\n{}", path_.string(), error.what());
    return false;
  }
}

void FileDataHandler::ClearTheWay() {
  if (!unreadableInTheWay_) return;
  LogWarning("The unreadable save is kept as {}", SetAside(path_).string());
  unreadableInTheWay_ = false;
}

}  // namespace veyra
