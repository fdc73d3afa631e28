// Stored tool arguments, by the input text they answer. They stand in when the model's own arguments fail.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace veyra {

class MemoryBankManager : public Component {
 public:
  using Bank = std::map<std::string, std::vector<std::string>>;

  static inline Ref<MemoryBankManager> Instance;

  std::optional<std::vector<std::string>> TryRetrieveFromMemoryBank(const std::string& index) const;
  /// Throws std::out_of_range for a key or a position that the bank lacks.
  void RemoveFromMemoryBank(const std::string& index, std::size_t position);
  /// Adds the thought unless it is there already.
  void UpdateMemoryBank(const std::string& index, const std::string& thought);
  void SwitchMemoryBank(Bank memory) { _memoryBank = std::move(memory); }
  /// Every file of a folder under assets/text, by its name, read as a JSON object of texts.
  static std::map<std::string, std::map<std::string, std::string>> LoadData(const std::string& folder);
  /// Throws FileError, also for a name that is not a plain file name.
  void SaveToDisk(const std::string& username) const;

  void OnCreate() override { Instance = this; }

 private:
  Bank _memoryBank;
};

}  // namespace veyra
