/*
 * Drives the panels that lie over the map: a field's details, the catcher converter and the
 * tutorial. Showing one stops the map's scrolling and hiding it gives the scrolling back, through
 * the shared base class. The field panel is filled from outside by Init and rebuilt on each call.
 * The converter recalculates itself from the stamina each frame, and the tutorial turns its pages
 * in a circle.
 */
#include "expedition/map/map_panels.h"

#include <fmt/core.h>

#include "expedition/echoes/echo_banner.h"
#include "expedition/effects.h"
#include "expedition/map/map_manager.h"
#include "shell/kit/theme.h"
#include "shell/state/game_data.h"

namespace veyra {
namespace {

void SetMapScrolls(bool scrolls) {
  // Panels are also hidden as the scene is taken down.
  const auto& map = MapManager::Instance;
  if (map && map->mobileInput) map->mobileInput->SetEnabled(scrolls);
}

}  // namespace

void MapPanel::OnShow() { SetMapScrolls(false); }

void MapPanel::OnHide() { SetMapScrolls(true); }

// The cards are rebuilt from nothing, and the first echo ends up chosen, so a caller that wants
// another must call ShowChosen afterwards. The list must not be empty, as at(0) throws then.
void HushveilFieldInfoPanel::Init(const std::vector<const EchoSO*>& echoSOs, int LevelReq, int Catcher) {
  const GameData& data = LiveGameData();
  ContentPanel->DestroyChildren();
  CatcherRequireText->SetText(std::to_string(Catcher));
  CurrentLevelText->SetText(fmt::format("Current Level: {}", data.currentDataBankLevel));
  LevelRequireText->SetText(fmt::format("Level Require: {}", LevelReq))
      .SetColor(data.currentDataBankLevel < LevelReq ? theme::kAlert : theme::kInk);
  for (const EchoSO* echo : echoSOs) {
    auto& card = ContentPanel->Spawn("Farm" + echo->EchoName, cardTemplate).Require<EchoBanner>();
    card.Init(*echo, data.GetEchoLevelByName(echo->EchoName));
  }
  ShowChosen(*echoSOs.at(0));
}

void HushveilFieldInfoPanel::ShowChosen(const EchoSO& echo) {
  SetEchoSprite(echo.EchoSprite);
  // Cards are matched by address, so the echo must be the catalogue's own object and not a copy.
  for (auto* card : ContentPanel->GetAllInChildren<EchoBanner>()) card->SetChosen(card->echoSO == &echo);
}

Routine HushveilFieldInfoPanel::AnimateLevelRequireText() {
  // A call during a running shake ends here. The flag is cleared on leaving the scope, so it does
  // not stay set if the routine is cut off early.
  if (std::exchange(IsAnimating, true)) co_return;
  const ScopeExit ended([this] { IsAnimating = false; });
  ShakeRefusal(*LevelRequireText);
  ShakeRefusal(*CurrentLevelText);
  co_await Seconds(kRefusalSeconds);
}

void HushveilFieldInfoPanel::OnFirstFrame() { PulseForever(*FarmingButton); }

void HushveilFieldInfoPanel::OnFrame() { SkipFarmingButton->node().greyed = LiveGameData().Prismalt <= 0; }

void CatcherConverter::Convert() {
  // The amount is worked out again from the present stamina, so a second tap in the same frame
  // does not spend what the first has taken. With 40 Kelvane, 2 catchers cost 32 and 8 remain,
  // which buys none.
  OnFrame();
  GameData& data = LiveGameData();
  data.Kelvane -= static_cast<float>(KelvaneAmount);
  data.AddCatchItem(KelvaneAmount / kKelvanePerCatcher);
}

void CatcherConverter::OnShow() {
  MapPanel::OnShow();
  // It opens on all that the stamina pays for, so that one tap is enough.
  OnFrame();
  slider->SetValue(slider->maxValue());
}

void CatcherConverter::OnFrame() {
  constexpr float kMostAtOnce = 1e6f;
  // Only whole catchers count: 40 / 16 = 2.5 gives 2. The upper bound keeps the product below at
  // 16,000,000 at most, which fits an int.
  slider->SetRange(0, std::clamp(std::floor(LiveGameData().Kelvane / kKelvanePerCatcher), 0.0f, kMostAtOnce));
  const int catchers = static_cast<int>(slider->value());
  KelvaneAmount = catchers * kKelvanePerCatcher;
  convertAmountText->SetText(std::to_string(catchers));
  CatcherAmountTMP->SetText(std::to_string(catchers));
  KelvaneAmountTMP->SetText(std::to_string(KelvaneAmount));
  hintText->SetText(slider->maxValue() > 0
                        ? fmt::format("{} Kelvane make one catcher", kKelvanePerCatcher)
                        : fmt::format("A catcher takes {} Kelvane, which refills by itself", kKelvanePerCatcher));
  convertButton->SetInteractable(catchers > 0);
}

void TutorialPanel::OnCreate() {
  NextButton->Bind(*this, &TutorialPanel::NextTutorial);
  PreviousButton->Bind(*this, &TutorialPanel::PreviousTutorial);
  ExitBtn->Bind(*this, &TutorialPanel::CloseTutorial);
}

void TutorialPanel::ShowFirstTutorial() {
  ShowTutorialOnIndex(0);
  // OpenMapCanvas asks for this flag, so the tutorial opens by itself only once.
  LiveGameData().IsNewEchoGame = false;
}

void TutorialPanel::ShowTutorialOnIndex(int index) {
  // An empty list hides the panel, and the return below keeps at() from throwing. Otherwise the
  // index must lie within the list.
  SetShown(!tutorialList.empty());
  if (tutorialList.empty()) return;
  const ClassTutorialList& page = tutorialList.at(index);
  TutorialImage->sprite = page.image;
  TitleText->SetText(page.title);
  DescriptionText->SetText(page.description);
  pageText->SetText(fmt::format("{} / {}", index + 1, tutorialList.size()));
  currentIndex = index;
}

void TutorialPanel::NextTutorial() {
  // After the last page comes the first: of 4 pages, index 3 leads to 0.
  ShowTutorialOnIndex(currentIndex + 1 < std::ssize(tutorialList) ? currentIndex + 1 : 0);
}

void TutorialPanel::PreviousTutorial() {
  // On the first page the size stands in for the index, so of 4 pages index 0 leads to 4 - 1 = 3,
  // while index 2 leads to 1.
  ShowTutorialOnIndex((currentIndex > 0 ? currentIndex : static_cast<int>(tutorialList.size())) - 1);
}

}  // namespace veyra
