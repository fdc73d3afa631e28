// The set of the opening scene, laid out in canvas units.
#include "collection/reveal/reveal_stage.h"

#include "collection/reveal/lights.h"
#include "engine/engine.h"
#include "shell/kit/kit.h"
#include "shell/ui/decorations.h"

namespace veyra {
namespace {

// The camera's size is half the height it sees, so at rest one unit of the set covers one canvas
// unit. A size of 5 and a canvas 1000 high would give 0.01.
constexpr float kWorldPerCanvasUnit = 2 * RevealStage::kRestingCameraSize / kCanvasSize.y;

Animator& BuildMascot(Node& parent) {
  Image& figure = kit::Art(parent, "pufflo", "mascot/sleepy", {130, 130});
  // With the pivot at the bottom, the leaning and stretching below work from the feet.
  Node& body = figure.node().SetPivot(kBottom);
  auto& animator = body.Add<Animator>();
  // Makes a looping clip that peaks halfway and ends as it began, so the loop has no jump. A lean
  // of 20 goes from 6.7 to 20 degrees and back. The moves are offsets from the parent node, which
  // holds the mascot's place on the pier.
  const auto pose = [&](std::string name, float seconds, Sprite sprite, float hop, float lean, Vec2 stretch) {
    const float half = seconds / 2;
    animator.Add(Clip(std::move(name), seconds)
                     .Sprites(figure, {{0, sprite}})
                     .Move(body, {{0, {0, 0}}, {half, {0, hop}, Ease::OutQuad}, {seconds, {0, 0}, Ease::InQuad}})
                     .Rotate(body, {{0, lean / 3}, {half, lean}, {seconds, lean / 3}})
                     .Stretch(body, {{0, {1, 1}}, {half, stretch}, {seconds, {1, 1}}})
                     .Looping());
  };
  // The controller plays this pose by name when it resets the stage, so the two names must stay
  // the same.
  pose("Standing", 1.2f, "mascot/sleepy", 0, -4, {1.04f, 0.96f});
  pose("Startled", 0.36f, "mascot/surprised", 34, 0, {0.92f, 1.12f});
  pose("Hauling", 0.2f, "mascot/hands_up", 0, 20, {1.05f, 0.95f});
  pose("Staring", 0.14f, "mascot/surprised", 0, 3, {1.02f, 1});
  pose("Cheering", 0.4f, "mascot/happy", 30, -8, {0.95f, 1.08f});
  return animator;
}

}  // namespace

RevealStage::RevealStage() {
  Node& view = kit::Layer(node(), "Picture");
  picture = view.Add<Group>();
  camera = view.Add<Camera>(kRestingCameraSize);
  // The set lives in the camera's world and moves with its zoom and position. The flash and the
  // blocker below hang from the stage's own node and keep still.
  Node& set = camera->world().AddChild("Set").SetScale(kWorldPerCanvasUnit);
  BuildSky(set);
  BuildPier(set);
  BuildCatch(set);
  flash_ = kit::Panel(node(), "Flash", kClear).Fill();
  uiBlocker = kit::Cover(node(), "uiBlocker", kBlack).node().Add<Group>();
  uiBlocker->SetOpen(false);
}

// Lights listed here take the glow's colour each frame in OnLateFrame. glowingLight is made with
// plain AddLight because it is the source of that colour: if it were listed, the violet of the
// disguise would be mixed in again every frame.
Image& RevealStage::AddTintedLight(Node& parent, std::string name, Sprite sprite, float size) {
  return *lights_.emplace_back(AddLight(parent, std::move(name), std::move(sprite), size));
}

void RevealStage::BuildSky(Node& set) {
  constexpr Vec2 kSetSize{1120, 672};
  kit::Art(set, "Sea", "backdrop/sea", kSetSize).At(kCenter, {0, 34});
  // Clear at first, and half as large again as the sea, 1680 by 1008, which leaves a margin for
  // camera moves.
  nightfall_ = kit::Panel(set, "Nightfall", theme::kNight.WithAlpha(0)).SetSize(kSetSize * 1.5f);
  // The comets fly towards 225 degrees, down and to the left, and their sprites are turned by the
  // same angle to point along the path.
  shower_ = set.AddChild("StarShower").SetPosition({200, 260});
  shower_->Add<Particles>(ParticleStyle{.sprites = {"reveal/comet"},
                                        .colors = {theme::kGold, Color::Hex(0xFFF0B0)},
                                        .burst = 8,
                                        .rate = 26,
                                        .looping = true,
                                        .area = {1000, 160},
                                        .direction = {225},
                                        .speed = {420, 760},
                                        .life = {0.6f, 1},
                                        .size = {70, 170},
                                        .rotation = {225},
                                        .additive = true});
  comet_ = AddTintedLight(set, "Comet", "reveal/comet", 260);
  // The pivot sits near the right end of the picture, so the node's position is that of the
  // comet's head and the tail trails behind. The core is anchored at the same point.
  comet_->node().SetPivot({0.9f, 0.5f}).SetRotation(225);
  AddLight(*comet_, "Core", "ui/sparkle", 54).At({0.9f, 0.5f});
}

void RevealStage::BuildPier(Node& set) {
  kit::Art(set, "Pier", "reveal/pier").At(kCenter, {-330, -84});
  // The left pivot lets OnLateFrame put this end at the rod's tip and stretch the line towards the
  // bobber.
  line_ = kit::Panel(set, "Line", theme::kCard.WithAlpha(0.8f)).node().SetPivot(kLeft);
  pufflo = BuildMascot(set.AddChild("Mascot").SetPosition({-196, -88}));
  rod_ = kit::Art(set, "Rod", "reveal/rod").At(kCenter, {-156, -48}).node().SetPivot({0.06f, 0.35f});
}

void RevealStage::BuildCatch(Node& set) {
  // AddLight makes squares only, so the real size is set afterwards, and the stretch mode lets the
  // beam fill that tall shape.
  pillar_ = AddTintedLight(set, "Pillar", "reveal/beam", 0).SetSize({170, 1000});
  pillar_->mode = Image::Mode::Stretch;
  ripple_ = AddTintedLight(set, "Ripple", "reveal/ring", 120);
  bobber_ = kit::Art(set, "Bobber", "reveal/bobber").node();

  // The clam's parts, lights and bursts are children of this node, so moving or scaling it carries
  // them all.
  clam_ = set.AddChild("Clam");
  rays_ = AddTintedLight(*clam_, "Rays", "ui/rays", 760);
  Spin(*rays_, 9);
  AddTintedLight(*clam_, "Gleam", "ui/glow", 420);
  openLid_ = kit::Art(*clam_, "OpenLid", "reveal/clam_open").node().SetPivot(kBottom).SetY(-22);
  kit::Art(*clam_, "Base", "reveal/clam_base").At(kCenter, {0, -32});
  pearl_ = kit::Art(*clam_, "Pearl", "reveal/pearl");
  glowingLight = AddLight(*pearl_, "glowingLight", "ui/glow", 190);
  lid_ = kit::Art(*clam_, "Lid", "reveal/clam_lid").At(kCenter, {0, 4}).node();
  wave_ = AddTintedLight(*clam_, "Wave", "reveal/ring", 200);
  sparks_ = AddSparkBurst(*clam_, 44);
  confetti_ = AddConfetti(*clam_);

  // Gravity pulls the drops back within their short life: one thrown straight up at 380 tops out
  // after about 0.54 seconds, some 103 units high.
  splash_ = set.AddChild("Splash").Add<Particles>(ParticleStyle{.sprites = {"ui/circle"},
                                                                .colors = {kWhite, theme::kSky, theme::kTeal},
                                                                .burst = 36,
                                                                .area = {50, 0},
                                                                .direction = {50, 130},
                                                                .speed = {140, 380},
                                                                .life = {0.5f, 0.9f},
                                                                .size = {5, 14},
                                                                .endScale = 0.4f,
                                                                .gravity = {0, -700}});
  Image& waves = kit::Art(set, "Waves", "backdrop/waves", {1200, 153}).At(kCenter, {0, -226});
  // Tiling lets the picture repeat without a gap as the background scrolls.
  waves.mode = Image::Mode::Tiled;
  waves.tileScale = 1.7f;
  waves.node().Add<ScrollingBackground>().x = 0.08f;
}

// Derives the colours and the fishing line from the state of other nodes, late in the frame so
// that they match where the rod and bobber have got to.
void RevealStage::OnLateFrame() {
  // At a disguise of 0 the lights show the rarity's true colour, at 1 plain violet, and in between
  // a mix. Each light keeps its own alpha, so its fades are not disturbed.
  const Color colour = Lerp(glowingLight->color, theme::kViolet, disguise_);
  for (const auto& light : lights_) light->color = colour.WithAlpha(light->alpha());
  pearl_->color = Lerp(colour, kWhite, 0.25f);

  // The tip lies 0.91 of the rod's width from its pivot, 2 degrees above the picture's axis. A rod
  // 100 wide with no rotation has its tip about 90.9 to the right and 3.2 up.
  const Vec2 tip = rod_->position() + Direction(rod_->rotation() + 2) * (rod_->size().x * 0.91f);
  const Vec2 span = bobber_->position() - tip;
  line_->SetPosition(tip).SetSize({span.Length(), 1.4f}).SetRotation(Degrees(std::atan2(span.y, span.x)));
}

}  // namespace veyra
