/*
 * Keeps lists of distinct texts under string keys in memory, and writes them to disk as one JSON
 * object per name. LoadData is separate: it reads asset files into a map of its own and does not
 * touch the bank.
 */
#include "services/completions/memory_bank_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace veyra {

std::optional<std::vector<std::string>> MemoryBankManager::TryRetrieveFromMemoryBank(const std::string& index) const {
  const auto found = _memoryBank.find(index);
  return found == _memoryBank.end() ? std::nullopt : std::optional(found->second);
}

void MemoryBankManager::RemoveFromMemoryBank(const std::string& index, std::size_t position) {
  // Tested first because operator[] below would insert a missing key.
  if (!_memoryBank.contains(index)) throw std::out_of_range("Key " + index + " not contained in bank");
  auto& thoughts = _memoryBank[index];
  if (position >= thoughts.size())
    throw std::out_of_range(fmt::format("Key {0} does not have {1} memory", index, position));
  // The key stays after its last text is gone, so a later lookup returns an empty list and not
  // none.
  thoughts.erase(thoughts.begin() + position);
}

void MemoryBankManager::UpdateMemoryBank(const std::string& index, const std::string& thought) {
  auto& thoughts = _memoryBank[index];
  if (std::ranges::find(thoughts, thought) == thoughts.end()) thoughts.push_back(thought);
}

std::map<std::string, std::map<std::string, std::string>> MemoryBankManager::LoadData(const std::string& folder) {
  std::map<std::string, std::map<std::string, std::string>> data;
  for (const std::string& path : ListAssets("text/" + folder)) {
    const Json texts = Json::ParseOrNull(ReadAsset(path).value_or(""));
    // Keyed by file name without folder or extension. A file that cannot be read or parsed still
    // gets an entry, with no texts.
    auto& entry = data[std::filesystem::path(path).stem()];
    for (const auto& [key, text] : texts.Members()) entry[key] = text.String();
  }
  return data;
}

void MemoryBankManager::SaveToDisk(const std::string& username) const {
  // The explicit length of 3 keeps the null character in the set; without it the view would end
  // before that character.
  constexpr std::string_view kNotInAName("/\\\0", 3);
  if (username.find_first_of(kNotInAName) != username.npos) throw FileError("A memory bank's name cannot be a path");
  Json bank = Json::Object();
  for (const auto& [index, thoughts] : _memoryBank) bank.Set(index, Json::ArrayOf(thoughts));
  WriteFileSafely(DataPath("Resources/MemoryBank/" + username + ".json"), bank.Dump());
}

}  // namespace veyra
