/*
 * Turns keys and buttons into the steering value inputX, which the holder reads each frame, and
 * swaps the two groups of controls for the other hand. Steering stops being updated once the game
 * is over.
 */
#include "minigames/fruit_merge/player_input.h"

#include "minigames/fruit_merge/suika_game_manager.h"

namespace veyra {

void SuikaPlayerInput::OnFrame() {
  if (SuikaGameManager::Instance->gameOver) return;
  const Input& input = GameInput();
  const bool leftKey = input.KeyHeld(Key::A) || input.KeyHeld(Key::Left);
  const bool rightKey = input.KeyHeld(Key::D) || input.KeyHeld(Key::Right);
  const bool leftButton = moveLeftButton->ButtonPressed();
  const bool rightButton = moveRightButton->ButtonPressed();

  // With neither device in use the mode stays as it was. Keys are tested last, so they win when
  // both are used in the same frame.
  if (leftButton || rightButton) keyboardInput = false;
  if (leftKey || rightKey) keyboardInput = true;
  if (keyboardInput) {
    // Left wins when both keys are held, whereas two held buttons cancel out to 0.
    inputX = leftKey ? -1 : rightKey ? 1 : 0;
  } else {
    inputX = leftButton == rightButton ? 0 : leftButton ? -1 : 1;
  }
}

void PlayerHandHelper::OnFirstFrame() {
  leftUIStartPosition = leftUI->position();
  leftUIStartAnchorMin = leftUI->anchorMin();
  leftUIStartAnchorMax = leftUI->anchorMax();
  rightUIStartPosition = rightUI->position();
  rightUIStartAnchorMin = rightUI->anchorMin();
  rightUIStartAnchorMax = rightUI->anchorMax();
}

// Both groups are placed from the spots saved on the first frame, so repeated switching cannot
// make them drift.
void PlayerHandHelper::ToggleHandMode() {
  constexpr float kSlideSeconds = 0.2f;
  const bool toLeft = handMode == DominantHandMode::RightHanded;
  (toLeft ? rightUI : leftUI)->SetAnchors(leftUIStartAnchorMin, leftUIStartAnchorMax).SetPosition(leftUIStartPosition);
  (toLeft ? leftUI : rightUI)
      ->SetAnchors(rightUIStartAnchorMin, rightUIStartAnchorMax)
      .SetPosition(rightUIStartPosition);
  tween::MoveX(*buttonKnot, toLeft ? kLeftKnotX : kRightKnotX, kSlideSeconds);
  handMode = toLeft ? DominantHandMode::LeftHanded : DominantHandMode::RightHanded;
}

}  // namespace veyra
