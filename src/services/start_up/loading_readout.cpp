/*
 * Holds what the start-up screens share: drawing the progress, telling when to hide, and fading
 * through the hub's blocker. A screen polls GateIsDue and then calls SetHiding, which marks the
 * catalogue too, so that the check turns false for every screen.
 */
#include "services/start_up/loading_readout.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/tween.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/panel_switcher.h"

namespace veyra {
namespace {

constexpr float kDotsPerSecond = 2;
constexpr float kDotCycle = 4;

}  // namespace

std::string LoadingDots(float dotCounter) {
  constexpr const char* kDots[] = {" . ", " . . ", " . . . "};
  // A counter of 2.5 rounds to 2 and gives one dot, 3.5 rounds to 4 and gives three. Below 1.5 the
  // index is negative and there are none.
  const long index = std::lrint(dotCounter) - 2;
  return index >= 0 && index < std::ssize(kDots) ? kDots[index] : "";
}

void LoadingReadout::ShowProgress(float loadingProgress) {
  progressBar->fillAmount = loadingProgress;
  loadingProgressText->SetText(fmt::format("{:.2f}%", loadingProgress * 100));
  dotCounter += kDotsPerSecond * GameTime().delta;
  if (dotCounter >= kDotCycle) dotCounter = 0;
  loadingText->SetText(loadingProgress == 1 ? "" : "Loading, this might take a moment " + LoadingDots(dotCounter));
}

bool LoadingReadout::GateIsDue() const {
  const AssetsManager& catalogue = *AssetsManager::Instance;
  return !hideLoadingScreen && catalogue.loadingProgress == 1 && !catalogue.hideLoadingScreen;
}

void LoadingReadout::SetHiding(bool hiding) { hideLoadingScreen = AssetsManager::Instance->hideLoadingScreen = hiding; }

void LoadingReadout::FadeThroughBlocker(float delay, float seconds, Action whenOpaque, Action whenClear) {
  if (!PanelSwitcher::Instance || !PanelSwitcher::Instance->uiBlocker) return;
  const Ref<Group> blocker = PanelSwitcher::Instance->uiBlocker;
  // whenOpaque runs while the blocker covers the hub, so a change of screens behind it is not
  // seen.
  tween::Fade(*blocker, 1, seconds).SetDelay(delay).OnComplete(*this, [=, this] {
    const Tween back = tween::Fade(*blocker, 0, seconds);
    if (whenClear) back.OnComplete(*this, whenClear);
    whenOpaque();
  });
}

}  // namespace veyra
