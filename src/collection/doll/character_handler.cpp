// The doll's life cycle: who is shown, the beat that calms its face, and its idling.
#include "collection/doll/character_handler.h"

namespace veyra {
namespace {

constexpr Between kBlinkPause{6, 12};
constexpr Between kGlancePause{7, 15};
constexpr float kParadeStepSeconds = 0.5f;

}  // namespace

void CharacterHandler::OnCreate() {
  if (!IsHost()) Instance = this;
  node().pressedAsPicture = true;
}

void CharacterHandler::OnFirstFrame() {
  RefreshGiftAmountTracker();
  // Must be filled before the two tasks below start, since both draw their pauses from it. It
  // takes a single number from the shared generator, as its seed.
  idleChance_.emplace(Rng().Int(0, INT32_MAX));
  // Tasks, so that the doll still idles after a visit to another panel of the hub.
  blinking_ = StartTask(BlinkForever());
  glancing_ = StartTask(GlanceForever());
  if (TestEmotionButton) TestEmotionButton->Bind(*this, [this] { StartRoutine(ParadeEmotions()); });
}

void CharacterHandler::OnHide() {
  // While the doll's own node still counts as shown, the idling goes on.
  if (node().shown()) return;
  blinking_.Stop();
  glancing_.Stop();
}

void CharacterHandler::OnFrame() {
  FollowTheScreen();
  eye->SetShown(currentCharacter != nullptr);
  accent->SetShown(currentCharacter != nullptr);
  if (!currentCharacter) return;
  emotionElapsed += GameTime().delta;
  // ShowEmotion does not restart this beat, so a face shown 2 seconds into a cooldown of 3 lasts
  // only 1 second.
  if (emotionElapsed < emotionCooldown) return;
  emotionElapsed = 0;
  ShowEmotion(EmotionType::Normal, *currentCharacter);
}

// The order matters: the eye's colour is looked up by currentCharacter, and the positions come
// last because they are read from the face that the outfit puts on.
void CharacterHandler::SetCurrentCharacter(const Character& character) {
  currentCharacter = &character;
  RefreshGiftAmountTracker();
  EquipClothesForNewCharacter(character);
  SetEye(EmotionType::Normal, character.bodyType);
  SetEyeMouthEmotionParticlePosition();
}

void CharacterHandler::AssignCurrentCharacter(const Character* character) {
  currentCharacter = character;
  // Before _started, or for null, only the pointer changes.
  if (_started && character) SetCurrentCharacter(*character);
}

Task<> CharacterHandler::BlinkForever() {
  for (;;) {
    co_await Seconds(idleChance_->Float(kBlinkPause.min, kBlinkPause.max));
    BlinkEye();
  }
}

Task<> CharacterHandler::GlanceForever() {
  for (;;) {
    co_await Seconds(idleChance_->Float(kGlancePause.min, kGlancePause.max));
    eyeAnimator->Play("LookLeftRight");
  }
}

Routine CharacterHandler::ParadeEmotions() {
  constexpr int kFirstMood = static_cast<int>(EmotionType::Embarrasseded);
  constexpr int kLastMood = static_cast<int>(EmotionType::Curious);
  // The character is checked again after each wait, as it may have been cleared meanwhile. The
  // two-argument ShowEmotion is used because the other form leaves out these moods' particles.
  for (int mood = kFirstMood; mood <= kLastMood && currentCharacter; ++mood) {
    ShowEmotion(static_cast<EmotionType>(mood), *currentCharacter);
    co_await Seconds(kParadeStepSeconds);
  }
}

}  // namespace veyra
