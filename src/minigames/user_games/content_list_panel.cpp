/*
 * Shows the list of user games page by page, from the end of the list to its start, and opens the
 * one that is chosen. TurnTo limits the page before the slots are filled, since their contents are
 * worked out from currentPage.
 */
#include "minigames/user_games/content_list_panel.h"

#include "engine/log.h"
#include "minigames/picker/minigame_selector.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/vezazov10.h"

namespace veyra {
namespace {

int GameCount() { return static_cast<int>(LiveGameData().listContent.size()); }

}  // namespace

void ContentListPanel::TurnTo(int page) {
  currentPage = page;
  ProcessPage();
  ShowItems();
}

void ContentListPanel::ProcessPage() {
  // Rounds up: 23 games at 10 to a page make 3 pages. An empty list makes 0, and the clamp then
  // still shows page 1.
  const int pages = (GameCount() + itemsPerPage - 1) / itemsPerPage;
  currentPage = std::clamp(currentPage, 0, std::max(0, pages - 1));
  currentPageNumber->SetText(std::to_string(currentPage + 1));
}

void ContentListPanel::ShowItems() {
  for (int slot = 0; slot < itemsPerPage; ++slot) itemNames[slot]->SetText(IdInSlot(slot));
}

int ContentListPanel::NumberInSlot(int index) const {
  // Counts from 1, with 0 for an empty slot. Of 23 games at 10 to a page, the first slot holds
  // number 23; on the third page slot 2 holds number 1 and slot 3 nothing.
  return std::max(0, GameCount() - (currentPage * itemsPerPage + index));
}

std::string ContentListPanel::IdInSlot(int index) const {
  const int number = NumberInSlot(index);
  return number > 0 ? LiveGameData().listContent[number - 1] : "";
}

void ContentListPanel::GoToItem(int index) {
  const std::string id = IdInSlot(index);
  // A second click while a game is still loading is ignored.
  if (!id.empty() && !opening_.running()) opening_ = StartRoutine(OpenGame(id));
}

// The id is taken by value, because the routine outlives the caller's string while it waits.
Routine ContentListPanel::OpenGame(std::string id) {
  try {
    const UGCMetaDataModel metadata = co_await UGCControllers::Instance->GetMetaData(id);
    for (const std::string& text : metadata.contents) LogInfo("ugc content {}", text);
    Vezazov10::Instance->LoadUI(metadata);
    MinigameSelector::instance->EnterMinigame(Minigame::vezazov10);
  } catch (const std::runtime_error& error) {
    LogError("The game could not be opened: {}", error.what());
  }
}

}  // namespace veyra
