// Small values that outlast a run and are no part of the save. Each change is written at once, on a thread beside the
// frame loop, since syncing the file can take many frames' time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "platform/files.h"

namespace veyra {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// A file that cannot be read is set aside.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const { return values_.Has(key); }
  // A value of another type reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const { return values_[key].Int(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return values_[key].String(fallback);
  }

  // A failed write is logged, and the value holds for this run.
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void DeleteKey(std::string_view key);
  /// Blocks until every change is on disk, or has failed: for a stepped clock, which holds still meanwhile.
  void AwaitWrites();

 private:
  void Set(std::string_view key, Json value);
  void Write();
  void TakeEndedWrites(bool wait);

  std::filesystem::path file_;
  Json values_ = Json::Object();
  bool mayWrite_ = true;
  bool written_ = true;
  WriteBehind writer_;
};

}  // namespace veyra
