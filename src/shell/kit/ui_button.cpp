/*
 * Turns pointer events, which may arrive between frames, into a press state that holds for a whole
 * frame. The pointer handlers set flags and start the scaling, and OnFrame derives from them the
 * first frame, the held time and the release. The button is optional, but one that is not usable
 * refuses the press and the sound.
 */
#include "shell/kit/ui_button.h"

#include "shell/audio/audio_manager.h"

namespace veyra {

void UIButton::OnCreate() { button = node().Get<Button>(); }

void UIButton::OnFrame() {
  if (pressed_) {
    down_ = currentPressTime == 0;
    up_ = false;
    currentPressTime = std::min(currentPressTime + GameTime().delta, maxPressTime);
  } else {
    // A tap that began and ended between two frames still counts as a press for one of them.
    down_ = unseenPress_;
    // The time is cleared just below, so this is true for one frame only.
    up_ = currentPressTime > 0;
    currentPressTime = 0;
  }
  unseenPress_ = false;
}

void UIButton::OnPointerDown(Vec2) {
  if (button && !button->usable()) return;
  pressed_ = unseenPress_ = true;
  ScaleTo(0.85f, 0.05f, Ease::OutQuad);
}

void UIButton::OnPointerUp() {
  if (!std::exchange(pressed_, false)) return;
  down_ = false;
  ScaleTo(1, 0.15f, Ease::OutBack);
}

void UIButton::OnClick() {
  if (playAudio && (!button || button->usable()) && AudioManager::Instance) AudioManager::Instance->PlayUIPressed();
}

void UIButton::ScaleTo(float scale, float seconds, Ease ease) {
  if (!playAnimation) return;
  scaling_.Kill();
  scaling_ = tween::Value(*this, node().pressScale, scale, seconds, [this](float value) { node().pressScale = value; })
                 .SetEase(ease)
                 .Unscaled();
}

}  // namespace veyra
