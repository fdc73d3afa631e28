// A value from one of the services' data files. Its readers throw std::runtime_error, naming the file and the key,
// for whatever is missing or of the wrong kind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json.h"

namespace veyra::backend {

class DataEntry {
 public:
  static DataEntry Load(const std::filesystem::path& file);

  DataEntry operator[](std::string_view key) const;
  Json Value() const { return value_; }

  /// Not empty.
  std::string Text() const;
  int Number(int least = 0) const;
  std::vector<DataEntry> List() const;
  /// At least one.
  std::vector<std::string> Texts() const;
  std::vector<std::pair<std::string, DataEntry>> Members() const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  DataEntry(Json value, std::string place) : value_(std::move(value)), place_(std::move(place)) {}

  Json value_;
  std::string place_;
};

}  // namespace veyra::backend
