/*
 * Plays a short full-screen fanfare for a path, with its emblem and five stars, and then calls the
 * given action. Show resets every animated part and starts Play, which runs LightStars beside
 * itself and ends in Clear. The parts are built once and reused, so each run has to undo what the
 * last one left behind. Hide breaks off a run, and its action is then not called.
 */
#include "collection/reveal/gacha_five_star_indicator.h"

#include "collection/reveal/lights.h"
#include "collection/reveal/rarity.h"
#include "engine/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr Vec2 kStarStarts[kMostStars] = {{-160, -10}, {-100, -45}, {0, -75}, {100, -45}, {160, -10}};
constexpr Vec2 kBeamSize{50, 1000};
constexpr float kHolderScale = 0.85f;
constexpr float kSecondsBetweenStars = 0.1f;

}  // namespace

void GachaFiveStarIndicator::Show(AeonPath path, Action onComplete) {
  // Routines go first, so that none can start new tweens after the old ones are killed.
  StopAllRoutines();
  Node& holder = animationHolder->node();
  holder.ForEach([](Node& part) {
    tween::Kill(part);
    // Tweens on a node and on its graphics are separate targets, so both kinds are stopped.
    for (Graphic* graphic : part.graphics) tween::Kill(*graphic);
  });
  tween::Kill(*animationHolder);

  node().Require<Image>().SetAlpha(1);
  holder.Show().SetScale(kHolderScale);
  animationHolder->SetOpen(true);
  for (int i = 0; i < kMostStars; ++i) {
    stars[i]->Hide().node().SetPosition(kStarStarts[i]);
    // LightStar narrows each beam to nothing, so the full width has to be restored for every run.
    starBackgrounds[i]->Hide().SetSize(kBeamSize);
  }
  StartRoutine(Play(path, std::move(onComplete)));
}

Routine GachaFiveStarIndicator::Play(AeonPath path, Action onComplete) {
  PlaySound(&SoundEvents::levelUp);
  pathIcon->sprite = AssetsManager::Instance->GetPathIconSprite(path);
  StartRoutine(LightStars());
  pathIcon->SetAlpha(0);
  tween::Fade(*pathIcon, 1, 0.5f);
  tween::MoveY(pathIcon->node().SetPosition({0, -75}), 0, 0.6f);
  // Long enough for the stars: the middle one starts at 0.2 and needs 0.4, so all have landed by
  // 0.6, together with the emblem.
  co_await Seconds(0.8f);
  tween::Scale(*animationHolder, 0, 0.4f);
  tween::Fade(*animationHolder, 0, 0.2f);
  // Waits for the fade only. The scaling takes 0.4 and is still under way when the holder is
  // hidden, which is one reason why Show kills leftover tweens.
  co_await Seconds(0.2f);
  // Comes before the action, so that an action which shows something here again is not wiped out.
  Clear();
  onComplete();
}

// In pairs, from the outside in.
Routine GachaFiveStarIndicator::LightStars() {
  constexpr int kMiddle = kMostStars / 2;
  // Lights 0 with 4, then 1 with 3, and leaves 2 for the end.
  for (int outer = 0; outer < kMiddle; ++outer) {
    LightStar(outer);
    LightStar(kMostStars - 1 - outer);
    co_await Seconds(kSecondsBetweenStars);
  }
  LightStar(kMiddle);
}

void GachaFiveStarIndicator::LightStar(int index) {
  tween::Resize(starBackgrounds[index]->Show(), {0, kBeamSize.y}, 0.4f);
  Image& star = stars[index]->Show();
  star.SetAlpha(0.5f);
  tween::Fade(star, 1, 0.15f);
  tween::MoveY(star, 0, 0.4f);
}

void GachaFiveStarIndicator::Hide() {
  StopAllRoutines();
  Clear();
}

void GachaFiveStarIndicator::Clear() {
  node().Require<Image>().SetAlpha(0);
  animationHolder->Hide().blocksInput = false;
}

GachaFiveStarIndicator& BuildFiveStarIndicator(Node& parent) {
  Node& root = kit::Layer(parent, "fiveStarIndicator");
  root.Add<Image>("reveal/backdrop_four_star", Image::Mode::Cover).SetColor(Color::Hex(0x3A3050, 0));
  auto& indicator = root.Add<GachaFiveStarIndicator>();

  // Larger than the screen, so that it still covers it at its reduced scale.
  Node& holder = root.AddChild("animationHolder").Fill({.all = -120}).Hide();
  holder.touchTarget = true;
  indicator.animationHolder = holder.Add<Group>();
  Spin(AddLight(holder, "Rays", "ui/rays", 1100, theme::kGold.WithAlpha(0.5f)), 14);
  AddLight(holder, "Glow", "ui/glow", 760, theme::kGold.WithAlpha(0.7f));
  Spin(AddLight(holder, "Halo", "reveal/halo", 470, theme::kGold), -10);
  indicator.pathIcon = kit::Art(holder, "pathIcon", {}, {250, 250});
  for (const Vec2 start : kStarStarts) {
    Image& beam = AddLight(holder, "starBackground", "reveal/beam", 0, theme::kGold).At(kCenter, {start.x, 0});
    // Lets the beam shrink in width alone while its height stays at 1000.
    beam.mode = Image::Mode::Stretch;
    indicator.starBackgrounds.emplace_back(beam);
  }
  // The stars end in a row under the emblem, and grow towards the middle.
  for (const Vec2 start : kStarStarts) {
    // Gives 56 for the outer stars, 74 for the next two and 104 for the middle one.
    const float size = 104 - std::abs(start.x) * 0.3f;
    indicator.stars.emplace_back(kit::Art(holder, "star", "ui/star", {size, size}).At({0.5f, 0.32f}));
  }
  AddSparkBurst(holder, 50).playOnShow = true;
  return indicator;
}

}  // namespace veyra
