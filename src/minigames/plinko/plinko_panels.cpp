/*
 * Keeps the widgets around the board in step with the ball. PlinkoControls reads the state of the
 * manager and the ball anew each frame instead of listening for changes, so the buttons, the hint
 * and the status text follow the same state. The shop watcher stops and restarts game time through
 * the manager, and the result panel adds a sharing bonus to the card it is built on.
 */
#include "minigames/plinko/plinko_panels.h"

#include <fmt/core.h>

#include "minigames/plinko/plinko_game_manager.h"
#include "minigames/plinko/plinko_rules.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

// Tests the latest stage first: a ball that has paid is also dropped and started, so the reverse
// order would hide the later messages.
std::string Status(const PlinkoGameManager& game) {
  if (game.winnings) return fmt::format("The basket pays\n{} <sprite name=moonpearl>", *game.winnings);
  if (game._ball->dropped) return "Good luck!";
  if (game._ball->_started) return "Aim, then tap the board to drop.";
  const auto bet = ParseBet(game._betAmountTMP->text());
  if (!bet) return "Type a bet, such as 1 or 5.";
  if (*bet > MoneyManager::Instance->lumion.amount) return "You don't have that much Lumion.";
  return fmt::format("This ball costs\n{} <sprite name=moonpearl>", *bet);
}

}  // namespace

void PlinkoInputFieldScript::OnFirstFrame() {
  _inputField->onValueChanged.Subscribe(*this,
                                        [this](const std::string& text) { _following->SetShown(!text.empty()); });
}

void PlinkoControls::OnLateFrame() {
  const auto& game = *PlinkoGameManager::Instance;
  const BallScript& ball = *game._ball;
  // A bet that cannot be paid is refused without a word, and the status line already says why.
  const auto bet = ParseBet(game._betAmountTMP->text());
  betButton->SetInteractable(!ball._started && bet && *bet <= MoneyManager::Instance->lumion.amount);
  dropArea->SetShown(ball.aiming());
  // Locked from the drop until the restart, since new rows would move pegs around a falling ball.
  rowsSlider->SetInteractable(!ball.dropped);
  rowsText->SetText(fmt::format("{} rows of pegs", game._height));
  statusText->SetText(Status(game));
  leavingHint->SetText(ball.aiming()                    ? "Leaving gives your bet back."
                       : ball.dropped && !game.winnings ? "The falling ball pays even if you leave."
                                                        : "Your winnings are safe.");
}

void PlinkoShopWatcher::OnShow() { PlinkoGameManager::Instance->OpenShop(); }

void PlinkoShopWatcher::OnHide() {
  // The manager can be gone already when this node is hidden, as while the scene is taken down.
  if (!PlinkoGameManager::Instance) return;
  PlinkoGameManager::Instance->CloseShop();
}

void PlinkoGameoverPanel::Show() {
  // Needs the label that BuildPlinkoGameoverPanel puts inside the icon.
  firstTimeShareBonusIcon->GetInChildren<Label>()->SetText(
      fmt::format("{} <sprite name=moonpearl>", firstTimeShareBonusMoonPearl));
  GameOverPanel::Show();
}

PlinkoGameoverPanel& BuildPlinkoGameoverPanel(Node& root) {
  auto& panel = kit::Layer(root, "PlinkoGameoverPanel", theme::layer::kDialog).Add<PlinkoGameoverPanel>();
  Node& card = BuildResultCard(panel);
  panel.adsButton->Bind(panel, &GameOverPanel::HideAdsButton);
  panel.firstTimeShareBonusIcon = card.AddChild("firstTimeShareBonusIcon").At(kBottomLeft, {210, 40});
  kit::Body(*panel.firstTimeShareBonusIcon, "Bonus");
  return panel;
}

}  // namespace veyra
