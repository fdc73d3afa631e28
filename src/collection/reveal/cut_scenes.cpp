// The timing of the opening scene. Times are in seconds from its start.
#include "collection/reveal/rarity.h"
#include "collection/reveal/reveal_stage.h"
#include "engine/engine.h"
#include "shell/audio/audio_manager.h"

namespace veyra {
namespace {

// The beats up to kClamHovers are shared by both scenes and have to stay in rising order, before
// the plain opening at 2.7. kTurnsGold lies between 2.7 and the golden opening at 4.5.
constexpr float kStarLands = 0.9f;
constexpr float kClamSurfaces = 1.7f;
constexpr float kClamHovers = 2.2f;
constexpr float kTurnsGold = 3.4f;

constexpr Vec2 kWater{90, -128};
constexpr Vec2 kHover{70, 6};
constexpr Vec2 kCloseUp{1.55f, 0.75f};  ///< The risen pearl, in world units.

/// Rocks from side to side, harder and harder, and comes to rest.
Keyframes<float> Rattle(float from, float to, float degrees) {
  constexpr float kSwingSeconds = 0.07f;
  Keyframes<float> keys{{from, 0}};
  // The sign flips on each swing while the size grows with the share of time gone. From 2.2 to 2.7
  // at 11 degrees, the first keys are about -1.5 at 2.27 and 3.1 at 2.34. Stopping short of the
  // end keeps the keys in order before the final 0. A span of 0.07 or less gets no swing, and so
  // an empty span never reaches the division.
  for (float time = from + kSwingSeconds; time < to; time += kSwingSeconds) {
    degrees = -degrees;
    keys.push_back({time, degrees * (time - from) / (to - from)});
  }
  keys.push_back({to, 0});
  return keys;
}

}  // namespace

Clip RevealStage::CutScene(int rarity) {
  const bool golden = rarity == kMostStars;
  // The golden scene opens at 4.5 and ends at 6.1, the plain one opens at 2.7 and ends at 3.7.
  const float opensAt = golden ? 4.5f : 2.7f;
  const float endsAt = opensAt + (golden ? 1.6f : 1);
  Clip clip(kCutScene, endsAt);
  clip.Fade(*picture, {{0, 0}, {0.25f, 1}});
  // The blocker fades in over the last quarter second, from 5.85 to 6.1 in the golden scene. Each
  // value applied also turns on input blocking, whatever the alpha.
  clip.Value(*uiBlocker, {{endsAt - 0.25f, 0}, {endsAt, 1}}, [this](float alpha) {
    uiBlocker->alpha = alpha;
    uiBlocker->blocksInput = true;
  });
  AddBite(clip);
  golden ? AddGoldenSuspense(clip, opensAt) : AddPlainSuspense(clip, opensAt);
  AddOpening(clip, opensAt, endsAt);
  return clip;
}

// The star falls, the float goes under, and Pufflo hauls the clam out of the sea.
void RevealStage::AddBite(Clip& clip) {
  // No track moves these three, so they are placed once while the clip is built. The pillar stands
  // at the x where the clam will hover.
  splash_->node().SetPosition(kWater);
  ripple_->node().SetPosition(kWater);
  pillar_->node().SetX(kHover.x);
  // Float and rod share their keys at 1.1, 1.3 and 1.5, so each tug moves both; shift them
  // together. The clam appears at 1.6, small and 50 below the water point, a moment before the
  // splash at 1.7, and reaches its hovering place at 2.2 along with the last pull of the rod.
  clip.Move(*comet_, {{0.15f, kWater + Vec2{480, 480}}, {kStarLands, kWater, Ease::InSine}})
      .Shown(*comet_, {{0, true}, {kStarLands, false}})
      .Stretch(*ripple_, {{kStarLands, {0, 0}}, {kClamSurfaces, {4.5f, 0.8f}, Ease::OutCubic}})
      .Fade(*ripple_, {{kStarLands + 0.3f, 1}, {kClamSurfaces + 0.2f, 0}})
      .Move(*bobber_, {{0, kWater},
                       {0.45f, kWater + Vec2{0, 5}},
                       {kStarLands, kWater},
                       {1.1f, kWater + Vec2{24, -34}},
                       {1.3f, kWater + Vec2{-22, -14}},
                       {1.5f, kWater + Vec2{20, -38}},
                       {kClamSurfaces, kWater},
                       {kClamHovers, {-92, 30}, Ease::OutBack}})
      .Rotate(*rod_, {{kStarLands, 24}, {1.1f, 2}, {1.3f, 22}, {1.5f, -2}, {kClamHovers, 66, Ease::OutBack}})
      .Shown(*clam_, {{0, false}, {kClamSurfaces - 0.1f, true}})
      .Move(*clam_, {{kClamSurfaces - 0.1f, kWater - Vec2{0, 50}}, {kClamHovers, kHover, Ease::OutBack}})
      .Scale(*clam_, {{kClamSurfaces - 0.1f, 0.3f}, {kClamHovers, 1, Ease::OutBack}})
      .At(0, [this] { pufflo->Play("Standing"); })
      .At(kStarLands,
          [this] {
            splash_->Play();
            pufflo->Play("Startled");
            PlaySound(&SoundEvents::surprisedEmotion);
          })
      .At(1.25f, [this] { pufflo->Play("Hauling"); })
      .At(kClamSurfaces, [this] {
        splash_->Play();
        pufflo->Play("Staring");
        PlaySound(&SoundEvents::pop);
      });
}

void RevealStage::AddPlainSuspense(Clip& clip, float opensAt) {
  // The single keys at 0 put disguise, shower and pillar into a known state. The golden scene ends
  // with the shower still shown, so without its key here a plain scene played next on the same
  // stage could begin with gold rain.
  clip.Value(*this, {{0, 0}}, [this](float share) { disguise_ = share; })
      .Rotate(*clam_, Rattle(kClamHovers, opensAt, 11))
      .Fade(*nightfall_, {{kClamSurfaces, 0}, {opensAt, 0.45f}})
      .Shown(*shower_, {{0, false}})
      .Fade(*pillar_, {{0, 0}})
      .Fade(*flash_, {{opensAt - 0.03f, 0}, {opensAt, 0.7f}, {opensAt + 0.25f, 0}});
  // The last key falls on the end of the plain scene, one second after the opening.
  AddCameraWork(clip, {{kClamSurfaces, 0}, {opensAt, 0.25f}, {opensAt + 0.6f, 0.35f}, {opensAt + 1, 1, Ease::InCubic}});
}

// The clam will not open. The night closes in, three chimes sound, and the sky rains gold.
void RevealStage::AddGoldenSuspense(Clip& clip, float opensAt) {
  // Two rattles in one track: the first comes to rest at 2.7 and the second starts from 0 at 3.4.
  // The clam is still in between, while the chimes at 2.8, 3 and 3.2 sound. The second is appended
  // because its keys are later.
  Keyframes<float> rattle = Rattle(kClamHovers, 2.7f, 11);
  for (const auto& key : Rattle(kTurnsGold, opensAt, 17)) rattle.push_back(key);
  // The key 0.05 before the turn holds the disguise at 1 until then, where a single earlier key
  // would make it slide away slowly. The drop to 0 coincides with the flash, which peaks at 3.4.
  clip.Value(*this, {{kTurnsGold - 0.05f, 1}, {kTurnsGold, 0}}, [this](float share) { disguise_ = share; })
      .Rotate(*clam_, std::move(rattle))
      .Fade(*nightfall_, {{kClamSurfaces, 0}, {2.7f, 0.45f}, {kTurnsGold, 0.9f}, {opensAt, 0.6f}})
      .Shown(*shower_, {{0, false}, {kTurnsGold, true}})
      .Fade(*pillar_, {{kTurnsGold - 0.05f, 0}, {kTurnsGold, 1}, {opensAt, 0.8f}, {opensAt + 0.5f, 0}})
      .Stretch(*pillar_, {{kTurnsGold, {3, 1}}, {kTurnsGold + 0.4f, {1, 1}, Ease::OutCubic}, {opensAt, {1.9f, 1}}})
      .Fade(*flash_, {{kTurnsGold - 0.04f, 0},
                      {kTurnsGold, 0.75f},
                      {kTurnsGold + 0.3f, 0},
                      {opensAt - 0.06f, 0},
                      {opensAt, 0.95f},
                      {opensAt + 0.4f, 0}})
      .At(2.8f, [] { PlaySound(&SoundEvents::slotMachine_1); })
      .At(3, [] { PlaySound(&SoundEvents::slotMachine_2); })
      .At(3.2f, [] { PlaySound(&SoundEvents::slotMachine_3); })
      .At(kTurnsGold,
          [this] {
            sparks_->Play();
            pufflo->Play("Startled");
            PlaySound(&SoundEvents::combatWin);
          })
      .At(opensAt, [this] {
        // AddOpening puts its own action at this same time, so confetti, sparks and both sounds go
        // off together. The sparks already played once at the turn to gold.
        confetti_->Play();
        PlaySound(&SoundEvents::chheringSfx);
      });
  // The camera creeps in to 0.6, then pulls back to the whole set within a quarter second as
  // everything turns gold. It closes in again for the opening, recoils, and reaches the pearl at
  // 6.1, exactly when the scene ends.
  AddCameraWork(clip, {{kClamSurfaces, 0},
                       {2.7f, 0.25f},
                       {kTurnsGold - 0.05f, 0.6f},
                       {kTurnsGold + 0.2f, 0, Ease::OutCubic},
                       {opensAt, 0.4f, Ease::InSine},
                       {opensAt + 0.2f, 0.12f, Ease::OutCubic},
                       {opensAt + 1.1f, 0.25f},
                       {opensAt + 1.6f, 1, Ease::InCubic}});
}

void RevealStage::AddOpening(Clip& clip, float opensAt, float endsAt) {
  // The closed lid is swapped for the open one in a single step at the opening, when the flash is
  // at its peak. The open lid then springs from 0.4 of its height to full, while the pearl rises
  // from 4 to 28 until the end.
  clip.Shown(*lid_, {{0, true}, {opensAt, false}})
      .Shown(*pearl_, {{0, false}, {opensAt, true}})
      .Shown(*openLid_, {{0, false}, {opensAt, true}})
      .Stretch(*openLid_, {{opensAt, {1, 0.4f}}, {opensAt + 0.3f, {1, 1}, Ease::OutBack}})
      .Move(*pearl_, {{opensAt, {0, 4}}, {endsAt, {0, 28}, Ease::OutCubic}})
      .Scale(*rays_, {{kClamSurfaces, 0.2f}, {opensAt, 0.55f}, {opensAt + 0.35f, 1.3f, Ease::OutBack}})
      .Scale(*wave_, {{opensAt, 0}, {opensAt + 0.7f, 6, Ease::OutCubic}})
      .Fade(*wave_, {{opensAt + 0.1f, 1}, {opensAt + 0.7f, 0}})
      .At(opensAt, [this] {
        sparks_->Play();
        pufflo->Play("Cheering");
        PlaySound(&SoundEvents::happyEmotion);
      });
}

// A zoom of 0 shows the whole set, and one of 1 little but the pearl.
void RevealStage::AddCameraWork(Clip& clip, Keyframes<float> zoom) {
  constexpr float kClosestSize = 1.2f;
  clip.Value(*camera, std::move(zoom), [this](float share) {
    camera->SetOrthographicSize(Lerp(kRestingCameraSize, kClosestSize, share));
    // Reads the size set just above, so the order matters. Twice that size is the view's height,
    // and the canvas's proportions turn it into the width to keep.
    camera->KeepWidthInView(2 * camera->orthographicSize() * kCanvasSize.x / kCanvasSize.y);
    // Position and size follow the same share, so the view drifts to the pearl as it narrows: a
    // share of 0.5 puts the camera at (0.775, 0.375).
    camera->SetPosition(kCloseUp * share);
  });
}

}  // namespace veyra
