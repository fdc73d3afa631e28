/*
 * Builds the pull history dialog and keeps it filled. BuildGachaHistoryPanel creates the nodes and
 * stores references to them in the panel; OnShow then copies the history and fills in the totals.
 * ShowPage does all the filling of rows, whether it is called from OnShow or from the paging
 * buttons. The pity counters are read from GachaManager anew on each frame, whereas the rows and
 * totals stay as they were when the panel was shown.
 */
#include "collection/gacha/gacha_history_panel.h"

#include "collection/gacha/gacha_manager.h"
#include "collection/reveal/rarity.h"
#include "platform/analytics.h"
#include "shell/kit/kit.h"

namespace veyra {

void GachaHistoryPanel::OnCreate() {
  // GachaManager::Instance is looked up at the tap, not here, so binding the button does not need
  // the manager to exist yet.
  resetPityButton->Bind(*this, [] { GachaManager::Instance->bannerProgress.ResetProgress(); });
}

void GachaHistoryPanel::OnShow() {
  const auto& history = LiveGameData().gachaHistory;
  // Reverse iterators put the last entry of gachaHistory first. This is a copy, so page numbers
  // keep meaning the same entries until the next OnShow.
  items.assign(history.rbegin(), history.rend());
  const GachaManager& gacha = *GachaManager::Instance;
  totalPulls->SetText(std::to_string(gacha.totalPulls));
  numberOfWins->SetText(std::to_string(gacha.numberOfWins));
  // Whole-number division drops the remainder: 155 pulls with 2 five-stars show 77. Before the
  // first five-star the divisor would be zero, so 0 is shown instead.
  const int average = gacha.fiveStarsPulled > 0 ? gacha.totalPulls / gacha.fiveStarsPulled : 0;
  averagePullsForFiveStar->SetText(std::to_string(average));
  emptyNote->SetShown(items.empty());
  ShowPage(0);
  LogAppEvent("gacha_history_open");
}

void GachaHistoryPanel::OnFrame() {
  const BannerProgress& progress = GachaManager::Instance->bannerProgress;
  fourStarPityCounter->SetText(std::to_string(progress.fourStarPityCounter));
  fiveStarPityCounter->SetText(std::to_string(progress.fiveStarPityCounter));
  // With nothing to reset, a tap would change nothing that the player can see.
  resetPityButton->SetInteractable(progress.fiveStarPityCounter != 0 || progress.fourStarPityCounter != 0 ||
                                   progress.guaranteedLimitedFiveStar || progress.guaranteedLimitedFourStar);
}

void GachaHistoryPanel::ShowPage(int page) {
  const int count = static_cast<int>(items.size());
  // Worked out from the last index, not the count: 10 items give 9 / 5 = page 1, and 11 give 10 /
  // 5 = page 2. The max keeps an empty history on page 0.
  const int lastPage = std::max(count - 1, 0) / itemsPerPage;
  currentPage = std::clamp(page, 0, lastPage);
  currentPageNumber->SetText(std::to_string(currentPage + 1));
  previousPageButton->SetInteractable(currentPage > 0);
  nextPageButton->SetInteractable(currentPage < lastPage);
  for (int row = 0; row < itemsPerPage; ++row) {
    const int index = itemsPerPage * currentPage + row;
    // A row beyond the last item gets a default entry, which replaces what the page before left
    // there. With 7 items, page 1 takes indexes 5 and 6 for its first two rows and the default for
    // the other three.
    const GachaHistoryItem entry = index < count ? items[index] : GachaHistoryItem{};
    itemNames.at(row)->SetText(entry.itemName);
    itemNames[row]->SetColor(ByRarity(entry.rarity, threeStarColor, fourStarColor, fiveStarColor));
    ShowStars(*itemStars[row], entry.rarity);
  }
}

namespace {

constexpr float kStatisticsWidth = 240;
constexpr float kRowHeight = 44;

/// A line of the statistics; answers its number.
Label& AddFigure(Node& column, std::string name, std::string caption) {
  // `name` is copied here and moved only in the last statement, where it names the label.
  Node& line = kit::Well(column, name + "Line", {kStatisticsWidth, 39});
  kit::Body(line, "Caption", std::move(caption)).SetFontSize(13).SetAlign(kLeft).Fill({.left = 12, .right = 58});
  return kit::Heading(line, std::move(name), "0").SingleLine().SetAlign(kRight).Strip(kRight, 52, {.right = 12});
}

void BuildStatistics(Node& body, GachaHistoryPanel& panel) {
  Node& column = kit::Column(body, "Statistics", {.spacing = 6, .align = kTop}).Strip(kLeft, kStatisticsWidth);
  panel.totalPulls = AddFigure(column, "totalPulls", "Total pulls");
  panel.averagePullsForFiveStar = AddFigure(column, "averagePullsForFiveStar", "Pulls for each 5-star");
  panel.numberOfWins = AddFigure(column, "numberOfWins", "5-star 50/50s won");
  panel.fiveStarPityCounter = AddFigure(column, "fiveStarPityCounter", "5-star pity");
  panel.fourStarPityCounter = AddFigure(column, "fourStarPityCounter", "4-star pity");
  panel.resetPityButton =
      kit::IconTextButton(body, "resetPityButton", "refresh", "Reset pity to 0", kit::Tone::Coral).Dock(kBottomLeft);
}

void BuildPages(Node& body, GachaHistoryPanel& panel) {
  Node& side = body.AddChild("Pages").Fill({.left = kStatisticsWidth + 14});
  Node& list = kit::Panel(side, "Results", theme::kInk, 12).Strip(kTop, kRowHeight * panel.itemsPerPage);
  // Makes the rows that ShowPage goes through, adding one name and one star node in each pass so
  // that both lists share the row number. The rows are not rebuilt, so itemsPerPage has to keep
  // its value from here on.
  for (int i = 0; i < panel.itemsPerPage; ++i) {
    Node& row = list.AddChild("Row").Strip(kTop, kRowHeight, {.top = kRowHeight * i});
    if (i % 2 == 1) row.Add<Box>(kWhite.WithAlpha(0.06f));
    Label& name = kit::Body(row, "itemName").Plain().SingleLine().SetAlign(kLeft);
    panel.itemNames.emplace_back(name.Fill({.left = 16, .right = 104}));
    panel.itemStars.emplace_back(kit::Stars(row, "Stars", kMostStars, 17).Dock(kRight, {-14, 0}));
  }
  panel.emptyNote = kit::Layer(list, "emptyNote");
  kit::Art(*panel.emptyNote, "Mascot", "mascot/sleepy", {110, 110}).At(kCenter, {0, 24});
  kit::Body(*panel.emptyNote, "Words", "Nothing pulled yet").SetColor(theme::kCard).At(kCenter, {0, -56});

  Node& pager = kit::Row(side, "Pager", {.spacing = 14}).Strip(kBottom, theme::kControlHeight);
  panel.previousPageButton =
      kit::IconButton(pager, "PreviousPage", "chevron_left").Bind(panel, &GachaHistoryPanel::PreviousPage);
  panel.currentPageNumber = kit::Heading(pager, "currentPageNumber").SetSize({44, theme::kControlHeight});
  panel.nextPageButton = kit::IconButton(pager, "NextPage", "chevron_right").Bind(panel, &GachaHistoryPanel::NextPage);
}

}  // namespace

GachaHistoryPanel& BuildGachaHistoryPanel(Node& parent) {
  const auto dialog = kit::HiddenDialog(parent, "GachaHistoryPanel", "Pull history", {600, 350});
  auto& panel = dialog.root.Add<GachaHistoryPanel>();
  // ShowPage applies these colours, first from OnShow, so they must be set before the panel is
  // shown.
  panel.threeStarColor = Lerp(theme::kSky, kWhite, 0.3f);
  panel.fourStarColor = Lerp(theme::kViolet, kWhite, 0.3f);
  panel.fiveStarColor = theme::kGold;
  BuildStatistics(dialog.body, panel);
  BuildPages(dialog.body, panel);
  return panel;
}

}  // namespace veyra
