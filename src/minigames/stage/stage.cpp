/*
 * Sets up what a minigame scene needs: a backdrop, a main camera with physics, pictures sized in
 * world units and a pause menu. The menu freezes the game through the shared time scale, so
 * whatever moves by GameTime().delta stops with it.
 */
#include "minigames/stage/stage.h"

#include "engine/engine.h"
#include "engine/physics.h"

namespace veyra {

Camera& BuildStage(Node& root, Sprite backdrop, float gravity) {
  root.AddChild("Backdrop").Fill().Add<Image>(std::move(backdrop), Image::Mode::Cover);
  // Half the canvas height in world units: a canvas 720 high would give 720 / 2 / 45 = 8.
  auto& camera = root.AddChild("MainCamera").Fill().Add<Camera>(kCanvasSize.y / 2 / kStageScale);
  camera.KeepWidthInView(kCanvasSize.x / kStageScale);
  camera.world().Add<PhysicsWorld>(gravity);
  Camera::main = camera;
  return camera;
}

Image& StageArt(Node& parent, std::string name, Sprite sprite, Vec2 position) {
  // A sprite 90 wide becomes 2 world units wide. It is passed on as a copy, because its size is
  // read in the same call.
  return kit::Art(parent, std::move(name), sprite, sprite.size() / kStageScale).At(kCenter, position);
}

void PauseMenu::SetOpen(bool open) {
  canvasGroup->SetOpen(open);
  GameTime().scale = open ? 0 : 1;
}

PauseMenuParts BuildPauseMenu(Node& root, int choiceCount) {
  constexpr float kSpacing = 10;
  constexpr float kFootHeight = 44;
  auto& pause = kit::IconButton(root, "PauseGame", "pause").Dock(kTopLeft, {theme::kMargin, -theme::kMargin});

  Node& panel = kit::Cover(root, "pausePanel").node().SetLayer(theme::layer::kDialog);
  auto& menu = panel.Add<PauseMenu>();
  menu.canvasGroup = panel.Add<Group>();
  // Needs canvasGroup to be set already. It also puts the time scale back to 1, so a scene built
  // after a paused one starts running.
  menu.Close();

  // Three choices take 3 * (44 + 10) + 10 = 172, and the card grows by the same amount.
  const float choicesHeight = choiceCount * (kPauseChoiceSize.y + kSpacing) + kSpacing;
  Node& card = kit::Card(panel, "PauseCard", {260, theme::kHeaderHeight + kSpacing + choicesHeight + kFootHeight});
  kit::Header(card, "Paused");
  kit::Art(card, "Pufflo", "mascot/sleepy", {110, 110}).At(kBottomRight, {36, 44});
  Node& choices = kit::Column(card, "Choices", {.spacing = kSpacing})
                      .Strip(kTop, choicesHeight, {.top = theme::kHeaderHeight + kSpacing});
  Label& hint = kit::Caption(card, "leavingHint").SetSize({kPauseChoiceSize.x, 34}).At(kBottom, {0, 29});
  auto& resume = kit::IconTextButton(choices, "ResumeGame", "play", "Resume", kit::Tone::Gold, kPauseChoiceSize);
  return {menu, pause, resume, choices, hint};
}

}  // namespace veyra
