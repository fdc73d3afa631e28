// The paged list of the games that the player has published, newest first. It reads the live record's list.
#pragma once

#include "engine/widgets/label.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

class ContentListPanel : public Component, public IDataPersistence {
 public:
  static constexpr int itemsPerPage = 5;

  std::vector<Ref<Label>> itemNames;
  Ref<Label> currentPageNumber;
  int currentPage = 0;

  void NextPage() { TurnTo(currentPage + 1); }
  void PreviousPage() { TurnTo(currentPage - 1); }
  /// Keeps the page among those that exist.
  void ProcessPage();
  void ShowItems();
  /// Opens the offline Vezazov10 with the look of the game in that slot of the page.
  void GoToItem(int index);
  /// The game's place in the order of publishing, from 1; 0 for an empty slot.
  int NumberInSlot(int index) const;

  void LoadData(const GameData&) override { TurnTo(0); }
  void SaveData(GameData&) override {}
  void OnShow() override { TurnTo(currentPage); }

 private:
  void TurnTo(int page);
  std::string IdInSlot(int index) const;
  Routine OpenGame(std::string id);

  RoutineHandle opening_;
};

}  // namespace veyra
