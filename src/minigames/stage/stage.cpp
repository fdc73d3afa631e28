#include "minigames/stage/stage.h"

#include "engine/engine.h"
#include "engine/physics.h"

namespace veyra {

Camera& BuildStage(Node& root, Sprite backdrop, float gravity) {
  root.AddChild("Backdrop").Fill().Add<Image>(std::move(backdrop), Image::Mode::Cover);
  auto& camera = root.AddChild("MainCamera").Fill().Add<Camera>(kCanvasSize.y / 2 / kStageScale);
  camera.KeepWidthInView(kCanvasSize.x / kStageScale);
  camera.world().Add<PhysicsWorld>(gravity);
  Camera::main = camera;
  return camera;
}

Image& StageArt(Node& parent, std::string name, Sprite sprite, Vec2 position) {
  return kit::Art(parent, std::move(name), sprite, sprite.size() / kStageScale).At(kCenter, position);
}

PauseMenuParts BuildPauseMenu(Node& root) {
  auto& pause = kit::IconButton(root, "PauseGame", "pause").Dock(kTopLeft, {theme::kMargin, -theme::kMargin});

  Node& panel = kit::Cover(root, "pausePanel").node().SetLayer(theme::layer::kDialog);
  auto& menu = panel.Add<PauseMenu>();
  menu.canvasGroup = panel.Add<Group>();
  menu.Close();

  Node& card = kit::Card(panel, "PauseCard", {260, 240});
  kit::Header(card, "Paused");
  kit::Art(card, "Pufflo", "mascot/sleepy", {110, 110}).At(kBottomRight, {36, 44});
  Node& choices = kit::Column(card, "Choices", {.spacing = 10}).Fill({.top = theme::kHeaderHeight});
  auto& resume = kit::IconTextButton(choices, "ResumeGame", "play", "Resume", kit::Tone::Gold, kPauseChoiceSize);
  return {menu, pause, resume, choices};
}

}  // namespace veyra
