// The fruit game's controls: the buttons and keys that steer the holder, and the switch for left-handed players.
#pragma once

#include "shell/kit/ui_button.h"

namespace veyra {

class SuikaPlayerInput : public Component {
 public:
  static inline Ref<SuikaPlayerInput> Instance;

  Ref<UIButton> moveLeftButton;
  Ref<UIButton> moveRightButton;
  Ref<UIButton> dropButton;
  float inputX = 0;  ///< -1, 0 or 1.
  /// Whether the keys steer instead of the buttons. It follows whichever the player used last.
  bool keyboardInput = false;

  void OnCreate() override { Instance = this; }
  void OnFrame() override;
};

enum class DominantHandMode { LeftHanded, RightHanded };

/// Swaps the two groups of controls.
class PlayerHandHelper : public Component {
 public:
  Ref<Node> leftUI;
  Ref<Node> rightUI;
  Ref<Node> buttonKnot;
  DominantHandMode handMode = DominantHandMode::RightHanded;

  static constexpr float kLeftKnotX = 10;
  static constexpr float kRightKnotX = 38;

  void ToggleHandMode();

  void OnFirstFrame() override;

 private:
  Vec2 leftUIStartPosition, leftUIStartAnchorMin, leftUIStartAnchorMax;
  Vec2 rightUIStartPosition, rightUIStartAnchorMin, rightUIStartAnchorMax;
};

}  // namespace veyra
