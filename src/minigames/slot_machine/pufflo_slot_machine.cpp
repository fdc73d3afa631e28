/*
 * Sways the mascot on a sine wave, turns its head to a given angle and swaps its body sprite for a
 * cheer. The head hangs under the body, so it follows the sway and adds its own turn. LightUpCover
 * is one step of a machine's running light: it sets the covers first, then turns the head and
 * plays the note for that index.
 */
#include "minigames/slot_machine/pufflo_slot_machine.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kLookSeconds = 0.1f;
constexpr float kCheerSeconds = 2;
constexpr float kDimmedAlpha = 0.3f;

}  // namespace

void PuffloSlotMachine::OnFrame() {
  // The speed is added into the phase frame by frame, so changing rotateSpeed alters the pace from
  // then on without a jump in the angle.
  t += GameTime().delta * rotateSpeed;
  node().SetRotation(rotateRange * std::sin(t));
}

// Hiding ends a cheer half-way.
void PuffloSlotMachine::OnHide() {
  if (puffloBodyImage) puffloBodyImage->sprite = puffloBodyNormalSprite;
}

void PuffloSlotMachine::Look(float degrees) { tween::Rotate(*puffloHead, degrees, kLookSeconds); }

Routine PuffloSlotMachine::RaiseHands() {
  Sequence(node()).Scale(1.1f, 0.2f).Scale(1.0f, 0.1f);
  puffloBodyImage->sprite = puffloBodyHandsUpSprite;
  co_await Seconds(kCheerSeconds);
  puffloBodyImage->sprite = puffloBodyNormalSprite;
}

PuffloSlotMachine& BuildPufflo(Node& parent) {
  Image& body = kit::Art(parent, "pufflo", "mascot/body_normal");
  auto& pufflo = body.node().Add<PuffloSlotMachine>();
  pufflo.puffloBodyImage = body;
  // Taken from the picture as built, so a cheer ends on the same sprite that it replaced.
  pufflo.puffloBodyNormalSprite = body.sprite;
  pufflo.puffloBodyHandsUpSprite = "mascot/body_hands_up";
  pufflo.puffloHead = kit::Art(body, "puffloHead", "mascot/head").At(kCenter, {0, 9}).node();
  pufflo.lookUpZ = 24;
  pufflo.lookMiddleZ = 6;
  pufflo.lookDownZ = -14;
  return pufflo;
}

void DimCovers(const std::vector<Ref<Graphic>>& covers, int index) {
  for (int i = 0; i < std::ssize(covers); ++i) covers[i]->SetAlpha(i == index ? 0 : kDimmedAlpha);
}

void LightUpCover(const std::vector<Ref<Graphic>>& covers, int index, PuffloSlotMachine& pufflo) {
  DimCovers(covers, index);
  switch (index) {
    case 0:
      pufflo.LookUp();
      return PlaySound(&SoundEvents::slotMachine_1);
    case 1:
      pufflo.LookMiddle();
      return PlaySound(&SoundEvents::slotMachine_2);
    case 2:
      pufflo.LookDown();
      return PlaySound(&SoundEvents::slotMachine_3);
    // By now DimCovers has run, so an index of 3 leaves all three covers dimmed, the head where it
    // was and no note.
    default:
      LogWarning("Invalid tier");
  }
}

}  // namespace veyra
