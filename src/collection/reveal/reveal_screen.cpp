/*
 * Builds the reveal's nodes and wires each controller to its stage, directors and buttons. Both
 * controllers go through Equip; the handler then uses that stage as its scene, while the video
 * controller adds three players, each with a stage of its own. The controllers lie beneath the
 * card view and the skip button above it, so the continue button gets its taps through the cards.
 */
#include "collection/reveal/reveal_screen.h"

#include "collection/reveal/gacha_animation_handler.h"
#include "collection/reveal/reveal_stage.h"
#include "shell/kit/kit.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

// Within the reveal the card view has the default layer, between these two.
constexpr int kBeneathCards = -1;
constexpr int kAboveCards = 1;

// The theme starts with the scene's first moment, and the scene's end calls ShowNext just as a tap
// would, cooldown included. The controller can be captured by reference because the director is a
// child of its node.
Animator& AddDirector(RevealController& controller, Clip cutScene) {
  auto& director = controller.node().AddChild("Director").Add<Animator>();
  director.Add(std::move(cutScene.At(0, [&controller] { controller.PlayGachaTheme(); })));
  director.onFinished.Subscribe(controller, &RevealController::ShowNext);
  return director;
}

/// Gives a controller its buttons, and answers its hidden stage.
RevealStage& Equip(RevealController& controller) {
  Node& own = controller.node();
  // Starts hidden, and the controller's OnLateFrame brings it up when there is something to
  // continue.
  controller.gachaContinueButton = kit::Pressable(kit::Layer(own, "gachaContinueButton").Hide(), false);
  auto& stage = kit::Layer(own, "Stage").Hide().Add<RevealStage>();
  controller.stageCamera = stage.camera;
  controller.glowingLight = stage.glowingLight;
  controller.uiBlocker = stage.uiBlocker;
  controller.pufflo = stage.pufflo;
  controller.fourStarDirector = AddDirector(controller, stage.CutScene(4));
  controller.fiveStarDirector = AddDirector(controller, stage.CutScene(5));
  controller.threeStarGlowColor = theme::RarityColor(3);
  controller.fourStarGlowColor = theme::RarityColor(4);
  controller.fiveStarGlowColor = theme::RarityColor(5);

  // Hangs from the controller's parent, not from the controller, whose whole node lies beneath the
  // cards. The controller must therefore have a parent before it is equipped.
  controller.skipButton = kit::IconTextButton(*own.parent(), "skipButton", "skip", "Skip", kit::Tone::Night).Hide();
  controller.skipButton->Dock(kTopRight, {-theme::kMargin, -theme::kMargin}).node().SetLayer(kAboveCards);
  return stage;
}

VideoPlayer& BuildVideo(Node& canvas, std::string name, int rarity) {
  Node& node = kit::Layer(canvas, std::move(name)).Hide();
  auto& stage = node.Add<RevealStage>();
  // The controller tints only the light of its own stage, so each video's light gets its colour
  // here, once.
  stage.glowingLight->color = theme::RarityColor(rarity);
  auto& video = node.Add<VideoPlayer>();
  video.targetTexture = stage.picture;
  // The player runs the stage's cut-scene as its clip, and the stage's picture group serves as its
  // target.
  video.Add(stage.CutScene(rarity)).defaultClip = RevealStage::kCutScene;
  return video;
}

}  // namespace

GachaRewardUI& BuildReveal(Node& root) {
  Node& reveal = kit::Layer(root, "Reveal", theme::layer::kReveal);
  auto& handler = kit::Layer(reveal, "GachaAnimationHandler", kBeneathCards).Add<GachaAnimationHandler>();
  handler.stage = Equip(handler).node();
  Node& skip = handler.skipButton->node();
  skip.Add<Group>().alpha = 0;
  // The button fades but still takes a tap, so a faint mark shows where it is.
  Image& mark = kit::Icon(reveal, "SkipMark", "skip", 22, kWhite.WithAlpha(0.55f)).Hide();
  mark.At(kTopRight, {-theme::kMargin - 22, -theme::kMargin - theme::kControlHeight / 2}).node().SetLayer(kAboveCards);
  // The mark is a sibling of the button, so the button's zero alpha does not hide it. It goes as
  // soon as the button begins to fade in, or is hidden.
  ShowWhile(mark, [&skip] { return skip.shown() && skip.group->alpha == 0; });
  return BuildRewardCards(reveal);
}

GachaAnimation& BuildVideoReveal(GachaRewardUI& cards) {
  // Spawned next to the cards, so that the two can be ordered by layer. The controller's OnCreate
  // pauses both directors, so Equip has to have run by then.
  Node& node = cards.node().parent()->Spawn("GachaAnimation", [](Node& own) {
    auto& controller = own.Fill().Add<GachaAnimation>();
    Equip(controller);
    Node& canvas = kit::Layer(own, "VideoCanvas");
    controller.VideoCanvas = canvas;
    controller.ThreeStarVideo = BuildVideo(canvas, "ThreeStarVideo", 3);
    controller.FourstarVideo = BuildVideo(canvas, "FourstarVideo", 4);
    controller.FivestarVideo = BuildVideo(canvas, "FivestarVideo", 5);
  });
  return node.SetLayer(kBeneathCards).Require<GachaAnimation>();
}

}  // namespace veyra
