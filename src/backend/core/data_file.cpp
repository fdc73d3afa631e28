#include "backend/core/data_file.h"

#include <fmt/core.h>

#include "platform/files.h"

namespace veyra::backend {

DataEntry DataEntry::Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error(file.string() + " is missing");
  std::string error;
  auto value = Json::Parse(*text, &error);
  if (!value) throw std::runtime_error(file.string() + ": " + error);
  return {std::move(*value), file.string() + ": "};
}

DataEntry DataEntry::operator[](std::string_view key) const { return {value_[key], fmt::format("{}.{}", place_, key)}; }

std::string DataEntry::Text() const {
  std::string text = value_.String();
  if (text.empty()) Fail("must be a text");
  return text;
}

int DataEntry::Number(int least) const {
  if (!value_.IsInteger() || value_.Int() < least) Fail(fmt::format("must be a whole number of {} or more", least));
  return value_.Int();
}

std::vector<DataEntry> DataEntry::List() const {
  if (!value_.IsArray()) Fail("must be a list");
  std::vector<DataEntry> entries;
  for (const Json& item : value_.Items()) entries.push_back({item, fmt::format("{}[{}]", place_, entries.size())});
  return entries;
}

std::vector<std::string> DataEntry::Texts() const {
  std::vector<std::string> texts;
  for (const DataEntry& entry : List()) texts.push_back(entry.Text());
  if (texts.empty()) Fail("must not be empty");
  return texts;
}

std::vector<std::pair<std::string, DataEntry>> DataEntry::Members() const {
  if (!value_.IsObject()) Fail("must be an object");
  std::vector<std::pair<std::string, DataEntry>> members;
  for (const auto& member : value_.Members()) members.emplace_back(member.first, (*this)[member.first]);
  return members;
}

void DataEntry::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{} {}", place_, problem));
}

}  // namespace veyra::backend
