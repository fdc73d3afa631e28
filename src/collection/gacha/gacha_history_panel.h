// The panel with the pull statistics, the two pity counters and the pages of past results.
#pragma once

#include <vector>

#include "engine/widgets/controls.h"
#include "shell/state/game_data.h"

namespace veyra {

class GachaHistoryPanel : public Component {
 public:
  std::vector<Ref<Label>> itemNames;
  std::vector<Ref<Node>> itemStars;  ///< Beside each name; its children are the stars.
  Ref<Label> currentPageNumber;
  // Each is disabled at its end of the history, where paging stays on the same page.
  Ref<Button> previousPageButton;
  Ref<Button> nextPageButton;
  Color threeStarColor;
  Color fourStarColor;
  Color fiveStarColor;
  Ref<Label> fourStarPityCounter;
  Ref<Label> fiveStarPityCounter;
  Ref<Button> resetPityButton;
  Ref<Label> totalPulls;
  Ref<Label> numberOfWins;
  Ref<Label> averagePullsForFiveStar;
  Ref<Node> emptyNote;

  std::vector<GachaHistoryItem> items;  ///< Newest first.
  int itemsPerPage = 5;
  int currentPage = 0;

  void NextPage() { ShowPage(currentPage + 1); }
  void PreviousPage() { ShowPage(currentPage - 1); }

  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  /// Past either end it stays on the first or the last.
  void ShowPage(int page);
};

/// Hidden at first.
GachaHistoryPanel& BuildGachaHistoryPanel(Node& parent);

}  // namespace veyra
