// What makes a button feel pressed: it shrinks, clicks, and tells whether it is being held.
#pragma once

#include "engine/input.h"
#include "engine/tween.h"
#include "engine/widgets/controls.h"

namespace veyra {

class UIButton : public Control {
 public:
  float currentPressTime = 0;
  float maxPressTime = 2;
  Ref<Button> button;
  bool playAudio = true;
  bool playAnimation = true;

  /// While the pointer is down on it.
  bool ButtonPressed() const { return pressed_; }
  /// On the first frame of a press.
  bool ButtonDown() const { return down_; }
  /// On the first frame after a release.
  bool ButtonUp() const { return up_; }

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp() override;
  void OnClick() override;

 private:
  void ScaleTo(float scale, float seconds, Ease ease);

  Tween scaling_;
  bool pressed_ = false;
  bool unseenPress_ = false;
  bool down_ = false;
  bool up_ = false;
};

}  // namespace veyra
