// What the minigames that have a scene of their own share: a physical world over a backdrop, and a pause menu.
#pragma once

#include <string>

#include "engine/camera.h"
#include "shell/kit/kit.h"

namespace veyra {

/// Canvas units to a world unit on a stage, in any window.
inline constexpr float kStageScale = 45;

/// Fills the scene with the backdrop and the main camera, whose world has physics.
Camera& BuildStage(Node& root, Sprite backdrop, float gravity);
/// A picture at its own size, under a parent that measures in world units.
Image& StageArt(Node& parent, std::string name, Sprite sprite, Vec2 position = {});

/// Game time stands still while it is open.
class PauseMenu : public Component {
 public:
  Ref<Group> canvasGroup;

  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }

 private:
  void SetOpen(bool open);
};

struct PauseMenuParts {
  PauseMenu& menu;
  Button& pause;   ///< In the scene's top left corner.
  Button& resume;  ///< Neither is bound.
  Node& choices;   ///< The column that `resume` heads.
  Label& hint;     ///< Under the choices: what leaving does.
};
inline constexpr Vec2 kPauseChoiceSize{200, 44};
/// Closed at first. It has room for so many choices, `resume` among them.
PauseMenuParts BuildPauseMenu(Node& root, int choiceCount);

}  // namespace veyra
