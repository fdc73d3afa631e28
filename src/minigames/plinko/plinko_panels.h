// The widgets around Plinko's board.
#pragma once

#include "engine/widgets/text_field.h"
#include "minigames/fruit_merge/game_over_panel.h"

namespace veyra {

/// Shows a companion while its node's text field is not empty.
class PlinkoInputFieldScript : public Component {
 public:
  Ref<TextField> _inputField;
  Ref<Node> _following;

  void OnCreate() override { _inputField = node().Require<TextField>(); }
  void OnFirstFrame() override;
};

/// Offers the controls that fit the state of the ball, and says what to do next.
class PlinkoControls : public Component {
 public:
  Ref<Button> betButton;
  Ref<Button> dropArea;
  Ref<Slider> rowsSlider;
  Ref<Label> rowsText;
  Ref<Label> statusText;
  Ref<Label> leavingHint;

  void OnLateFrame() override;
};

/// Stops the game's time while its node, the panel that offers more Lumion, is shown.
class PlinkoShopWatcher : public Component {
 public:
  void OnShow() override;
  void OnHide() override;
};

/// A fruit game's result with a bonus for sharing it. Nothing in Plinko opens it.
class PlinkoGameoverPanel : public GameOverPanel {
 public:
  Ref<Node> firstTimeShareBonusIcon;
  int firstTimeShareBonusMoonPearl = 10000;

  void Show() override;
};

PlinkoGameoverPanel& BuildPlinkoGameoverPanel(Node& root);

}  // namespace veyra
