/*
 * Lays out the board and carries a bet from the wallet to the payout and on to a fresh round.
 * StartGame takes the stake and lets the player aim; a basket calls Pay and RestartSoon, and a
 * delayed RestartGame clears the state. Baskets and pegs are pooled: surplus ones are hidden and
 * shown again later, not destroyed. Leaving by the menu or quitting with a bet in play goes
 * through SettleBet.
 */
#include "minigames/plinko/plinko_game_manager.h"

#include "engine/log.h"
#include "minigames/plinko/plinko_rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/hub/scene_loader.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kRestartSeconds = 2;
// Sixty seconds of simulated time, counted in physics steps.
constexpr int kLongestFallSteps = 60 / Time::kPhysicsStep;

/// The holder's child at an index, shown, and made first when it is missing.
Node& ShowChild(Node& holder, int index, const char* name, const Template& prefab) {
  return index < holder.childCount() ? holder.child(index).Show() : holder.Spawn(name, prefab);
}

void HideChildrenFrom(Node& holder, int first) {
  for (int index = first; index < holder.childCount(); ++index) holder.child(index).Hide();
}

/// Where the first of a row stands when the row is centred.
float RowStart(int count, float spacing) { return (count - 1) * -spacing * 0.5f; }

}  // namespace

void PlinkoGameManager::OnFirstFrame() {
  // Noted before aiming moves the ball, as RestartGame puts it back here.
  _ballIniPos = _ball->node().WorldPosition();
  SetWidthBoard(_width);
  UpdateCurrency();
  AudioManager::Instance->InitializeSlotMachineMusic(SoundEvents::Instance->slotMachineTheme);
  AudioManager::Instance->SetSlotMachineMusicParameter(kSlotMachineMusicVolume, 1);
}

void PlinkoGameManager::SetWidthBoard(float width) {
  _width = static_cast<int>(width);
  SpawnBasket(_width);
  SpawnPeg(_width, _height);
}

void PlinkoGameManager::SetHeightBoard(float height) {
  _height = static_cast<int>(height);
  SpawnPeg(_width, _height);
}

void PlinkoGameManager::SpawnBasket(int width) {
  Node& floor = _basketHolder->child(0);
  floor.SetScale({width * SCALE, floor.scale().y});
  // Five baskets start at (5 - 1) * -1.95 / 2 = -3.9, with the borders at -7.725 and 7.725.
  const float start = RowStart(width, PIXEl);
  _borderLeft->SetX(start - BORDER_2_BASKET);
  _borderRight->SetX(-start + BORDER_2_BASKET);
  for (int k = 0; k < width; ++k) {
    Node& basket = ShowChild(*_basketHolder, kFirstBasket + k, "Basket", _basketPrefab).SetX(start + PIXEl * k);
    basket.Require<BasketScript>().SetScore(BasketMultiplier(k, width, _highestRate, _rateIncrase));
  }
  HideChildrenFrom(*_basketHolder, kFirstBasket + width);
}

void PlinkoGameManager::SpawnPeg(int width, int height) {
  LogInfo("Width: {} Height: {} spawn peg", width, height);
  int placed = 0;
  for (int row = 0; row < height; ++row) {
    // Odd rows have one peg fewer and so sit half a step in: width 5 and height 5 give 5 + 4 + 5 +
    // 4 + 5 = 23 pegs.
    const int count = width - row % 2;
    for (int k = 0; k < count; ++k) {
      ShowChild(*_pegHolder, placed++, "Peg", _pegPrefab)
          .SetPosition({RowStart(count, PIXELPEG) + PIXELPEG * k, INITPOSY + PIXELPEG * row});
    }
  }
  HideChildrenFrom(*_pegHolder, placed);
  for (const BorderPeg& border : borderPegs) border.peg->SetShown(border.row < height);
}

void PlinkoGameManager::StartGame() {
  const auto bet = ParseBet(_betAmountTMP->text());
  if (!bet || _ball->_started) return;
  // Comes after the other checks, so a start refused by them has taken nothing.
  if (!MoneyManager::Instance->Consume({CurrencyType::Moonpearl, *bet})) {
    return LogInfo("Not enough moonpearl for betting");
  }
  _betAmount = *bet;
  UpdateCurrency();
  _ball->StartGame();
}

void PlinkoGameManager::Pay(int amount) {
  // Consuming a negative amount adds to the wallet.
  MoneyManager::Instance->Consume({CurrencyType::Moonpearl, SaturatingMultiply(amount, -1)});
  // Set even when the amount is 0, since having a value is what marks the ball as landed.
  winnings = SaturatingAdd(winnings.value_or(0), amount);
  UpdateCurrency();
}

void PlinkoGameManager::UpdateCurrency() {
  _moonPearlRemaining->SetText(std::to_string(MoneyManager::Instance->lumion.amount));
}

void PlinkoGameManager::RestartSoon() {
  if (!restart_.running()) restart_ = StartRoutine(RestartCoroutine());
}

Routine PlinkoGameManager::RestartCoroutine() {
  co_await Seconds(kRestartSeconds);
  RestartGame();
}

void PlinkoGameManager::RestartGame() {
  ResumeGame();
  _ball->node().SetWorldPosition(_ballIniPos);
  _ball->RestartGame();
  for (auto* basket : _basketHolder->GetAllInChildren<BasketScript>()) basket->_finished = false;
  winnings.reset();
}

void PlinkoGameManager::ExitPlinkoGame() {
  SettleBet();
  // OpenShop sets the scale to 0; it is put back so that the hub starts with time running.
  GameTime().scale = 1;
  SceneLoader::Instance->LoadScene(kHubScene);
}

void PlinkoGameManager::OnQuit() {
  if (!_ball->_started) return;
  SettleBet();
  // The save system has had its turn already.
  DataPersistenceManager::instance->SaveToLocal();
}

void PlinkoGameManager::SettleBet() {
  // Restarting the ball clears _started, so the refund cannot happen twice; dropped stays false,
  // which skips the loop below.
  if (_ball->aiming()) {
    _ball->RestartGame();
    MoneyManager::Instance->lumion.Add(_betAmount);
    UpdateCurrency();
  }
  auto& physics = node().Require<PhysicsWorld>();
  // Runs the physics without waiting for frames until Catch sets winnings; the step limit ends it
  // if the ball never lands.
  for (int step = 0; _ball->dropped && !winnings && step < kLongestFallSteps; ++step) physics.OnPhysicsStep();
}

}  // namespace veyra
