/*
 * Moves the holder within the box and turns the held fruit into a falling one. SpawnFruit puts a
 * fruit without physics in the hand and narrows the holder's range to suit its radius. DropFruit
 * swaps it for a physics fruit of the same level and clears canThrow.
 */
#include "minigames/fruit_merge/holder.h"

#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/player_input.h"
#include "minigames/fruit_merge/suika_game_manager.h"
#include "shell/audio/audio_manager.h"

namespace veyra {

void SuikaPlayerController::OnCreate() {
  const Rect bounds = boundaries->Bounds();
  // The walls limit the drop point, not the node, so the gap between them is added. With the node
  // at 0.5, the drop point at 0.3 and a wall at -2, leftBound is -1.8, which puts the drop point
  // at -2.
  const float offset = node().WorldPosition().x - fruitThrowTransform->WorldPosition().x;
  leftBound = startLeftBound = offset + bounds.min.x;
  rightBound = startRightBound = offset + bounds.max.x;
}

void SuikaPlayerController::ChangeBoundary(float extraWidth) {
  // Measured from the starting bounds each time, so that calls for successive fruits do not add
  // up. A radius of 0.5 and an extra 0.03 move each side in by 0.53.
  const float room = ThrowFruitController::Instance->circleCollider.radius + extraWidth;
  leftBound = startLeftBound + room;
  rightBound = startRightBound - room;
}

void SuikaPlayerController::OnFrame() {
  const float x = node().position().x + SuikaPlayerInput::Instance->inputX * moveSpeed * GameTime().delta;
  node().SetX(std::max(std::min(x, rightBound), leftBound));
}

void ThrowFruitController::OnCreate() {
  Instance = this;
  playerController = node().Require<SuikaPlayerController>();
}

void ThrowFruitController::OnFirstFrame() {
  // This waits for the first frame because the pick uses singletons that are set in their own
  // OnCreate.
  if (const auto* first = FruitSelector::Instance->PickRandomFirstFruit()) SpawnFruit(*first);
}

void ThrowFruitController::OnFrame() {
  // The pause menu covers the buttons, but not the keys.
  if (SuikaGameManager::Instance->gameOver || GameTime().scale == 0) return;
  if (GameInput().KeyPressed(Key::Space)) DropFruit();
  // If both controls are pressed in one frame, the drop above has already cleared canThrow, so
  // only one fruit falls.
  if (SuikaPlayerInput::Instance->dropButton->ButtonDown() && canThrow) DropFruit();
}

void ThrowFruitController::SpawnFruit(const FruitTemplate& fruit) {
  currentFruit = fruitTransform->Spawn("HeldFruit", fruit.build);
  const auto& info = currentFruit->Require<FruitInfo>();
  currentFruit->Require<FruitAnimation>().Setup(info.fruitIndex, true);
  // The collider must be stored before ChangeBoundary, which reads its radius through Instance.
  circleCollider = info.circle;
  playerController->ChangeBoundary(EXTRA_WIDTH);
}

void ThrowFruitController::DropFruit() {
  if (!currentFruit) return;
  const int level = currentFruit->Require<FruitInfo>().fruitIndex;
  Node& fruit = FruitSelector::Instance->SpawnPhysicsFruit(level, *parentAfterThrow, currentFruit->WorldPosition());
  // Too slight to spoil the aim, but fruits dropped from one spot would otherwise balance in a tower.
  constexpr float kDrift = 0.02f;
  fruit.Require<RigidBody>().SetVelocity({Rng().Float(-kDrift, kDrift), 0});
  currentFruit->Destroy();
  canThrow = false;
  PlaySound(&SoundEvents::fruitDrop);
}

void SuikaAimLine::OnFirstFrame() {
  SuikaGameManager::OnGameOver.Subscribe(*this, [this] { SetShown(false); });
}

}  // namespace veyra
