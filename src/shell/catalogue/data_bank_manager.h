// The data bank's table of levels. It lives as long as the game, since the saved state levels up by it.
#pragma once

#include <vector>

#include "engine/component.h"
#include "shell/catalogue/echo_records.h"

namespace veyra {

class CatalogueValue;

std::vector<DataBankLevelSO> ReadDataBankLevels(const CatalogueValue& file);

class DataBankManager : public Component {
 public:
  static inline Ref<DataBankManager> Instance;

  explicit DataBankManager(std::vector<DataBankLevelSO> levels) : _levels(std::move(levels)) {}

  /// With the new level; the map shows its level-up popup on this.
  Event<int> onLevelUp;

  /// Level n stands at index n.
  const std::vector<DataBankLevelSO>& Levels() const { return _levels; }
  /// The nearest level that the table has.
  const DataBankLevelSO& LevelAt(int level) const;
  /// The player's.
  const DataBankLevelSO& CurrentLevel() const;

  void OnCreate() override { ClaimInstance(Instance); }

 private:
  std::vector<DataBankLevelSO> _levels;
};

}  // namespace veyra
