// The doll's face: what each emotion looks and sounds like, and where the face lies on each body.
#include "collection/doll/character_handler.h"
#include "collection/gifts/gift_rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

using Doll = CharacterHandler;

constexpr float kMouthScale = 0.3f;
constexpr float kParticlesBelowEye = 30;
// For a character without an entry in irisColors, and for a doll with no character.
constexpr Color kPlainIris = Color::Hex(0x6663D8);
constexpr float kBlinkSeconds = 0.1f;

/// Pictures are named by their keys in doll.json.
struct Expression {
  // Pointers to members, so that one constant table serves every doll; ShowEmotion applies them to
  // its own. Null means that the emotion has no particles.
  Ref<Particles> Doll::*particle;
  const char* eye;
  const char* mouth;
  // Null keeps the emotion silent, as in the fifth row.
  EventReference SoundEvents::*sound;
  const char* accent = nullptr;
};

// Measures that fit one set of face drawings to bodies of different size. eyeScale also scales the
// accent and the mouth, and mouthDistance is how far the mouth lies below the eye point. A null
// skin gives the empty sprite.
struct Physique {
  float eyeScale;
  float mouthDistance;
  float zoomedY;
  const char* skin;
};

// clang-format off
/// In the order of EmotionType.
constexpr Expression kExpressions[kEmotionCount] = {
    {nullptr,                     "normalEye",        nullptr,            &SoundEvents::normalEmotion, "normalAccent"},
    {&Doll::happyParticle,        "anyaEye",          "anyaMouth",        &SoundEvents::happyEmotion},
    {&Doll::sadParticle,          "sadEye",           nullptr,            &SoundEvents::sadEmotion},
    {&Doll::angryParticle,        "angryEye",         nullptr,            &SoundEvents::angryEmotion},
    {&Doll::happyParticle,        "anyaEye",          "anyaMouth",        nullptr, "giggleAccent"},
    {&Doll::loveParticle,         "anyaEye",          "anyaMouth",        &SoundEvents::loveEmotion, "loveAccent"},
    {&Doll::angryParticle,        "seriousEye",       nullptr,            &SoundEvents::seriousEmotion},
    {&Doll::surprisedParticle,    "seriousEye",       nullptr,            &SoundEvents::surprisedEmotion, "surprisedAccent"},
    {&Doll::embarrassedParticle,  "EmbarrassededEye", nullptr,            &SoundEvents::Embarrasseded},
    {&Doll::disappointedParticle, "DisappointedEye",  nullptr,            &SoundEvents::Disappointed},
    {&Doll::satisfiedParticle,    "SatisfiedEye",     nullptr,            &SoundEvents::Satisfied},
    {&Doll::cheerfulParticle,     "CheerfulEye",      nullptr,            &SoundEvents::Cheerful},
    {&Doll::shockedParticle,      "ShockedEye",       nullptr,            &SoundEvents::Shocked},
    {&Doll::annoyedParticle,      "AnnoyedEye",       nullptr,            &SoundEvents::Annoyed},
    {&Doll::confusedParticle,     "ConfusedEye",      nullptr,            &SoundEvents::Confused},
    {&Doll::furiousParticle,      "FuriousEye",       nullptr,            &SoundEvents::Furious},
    {&Doll::boredParticle,        "BoredEye",         nullptr,            &SoundEvents::Bored},
    {&Doll::mischievousParticle,  "MischievousEye",   nullptr,            &SoundEvents::Mischievous},
    {&Doll::suspiciousParticle,   "SuspiciousEye",    nullptr,            &SoundEvents::Suspicious},
    {&Doll::menacingParticle,     "MenacingEye",      nullptr,            &SoundEvents::Menacing},
    {&Doll::disturbedParticle,    "DisturbedEye",     nullptr,            &SoundEvents::Disturbed},
    {&Doll::curiousParticle,      "CuriousEye",       nullptr,            &SoundEvents::Curious},
    {&Doll::stomachFullParticle,  "stomachFullEye",   "stomachFullMouth", &SoundEvents::sickEmotion},
};

/// In the order of BodyType; the last row serves any other value. Zoomed in beside the wardrobe, each body keeps
/// its tallest hat and its shoulders in sight.
constexpr Physique kPhysiques[] = {
    {1.00f, 14, -170, "skinMaleTall"},
    {0.85f, 12, -100, "skinMaleMedium"},
    {0.85f, 15, -165, "skinFemaleTall"},
    {0.80f,  9, -100, "skinFemaleMedium"},
    {0.72f,  8,    0, "skinFemaleShort"},
    {0.80f, 10, -100, nullptr},
};
// clang-format on

/// All empty for a value outside the enumeration, which the chat can pass on.
Expression ExpressionOf(EmotionType emotion) {
  // The table is read only after the range check. An emotion outside it gets null pointers
  // throughout, so it plays nothing, and SetEye clears the eye picture after a warning.
  const int index = static_cast<int>(emotion);
  return Utils::Between(index, 0, kEmotionCount - 1) ? kExpressions[index] : Expression{};
}

const Physique& PhysiqueOf(BodyType bodyType) {
  // Clamps to the last row: with six rows, a value of 9 gives min(9, 5) = 5. A negative value
  // becomes huge as size_t and lands there too.
  return kPhysiques[std::min(static_cast<std::size_t>(bodyType), std::size(kPhysiques) - 1)];
}

/// "doll/iris_sad" for "doll/eye_sad"; none for eyes that are shut or have a colour of their own.
Sprite IrisArt(const Sprite& eye) {
  if (!eye) return {};
  std::string name(eye.name());
  // Everything before the first underscore is replaced, so the suffix alone pairs an iris with its
  // eye. The folder part must therefore hold no underscore.
  name.replace(0, name.find('_'), "doll/iris");
  return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

}  // namespace

// A null key means no picture. Any other key must be in sprites, since at() throws for one that is
// missing.
Sprite CharacterHandler::DollArt(const char* key) const { return key ? sprites.at(key) : emptySprite; }

Sprite CharacterHandler::GetCorrespondingEye(EmotionType emotion) const {
  const Sprite sprite = DollArt(ExpressionOf(emotion).eye);
  if (!sprite) LogWarning("Can't find corresponding eye for emotion: {}", GetNameOfEnum(emotion));
  return sprite;
}

float CharacterHandler::GetEyeScaleMultiplier(BodyType bodyType) { return PhysiqueOf(bodyType).eyeScale; }
float CharacterHandler::GetMouthDistanceFromEye(BodyType bodyType) { return PhysiqueOf(bodyType).mouthDistance; }
float CharacterHandler::GetYForBodyType(BodyType bodyType) { return PhysiqueOf(bodyType).zoomedY; }
Sprite CharacterHandler::GetCorrespondingBodySprite(BodyType bodyType) const {
  return DollArt(PhysiqueOf(bodyType).skin);
}

void CharacterHandler::ShowEmotion(EmotionType emotion, const Character& character) {
  // Menacing plays the angry particles on top of its own from the table.
  if (emotion == EmotionType::Menacing) angryParticle->Play();
  if (const auto particle = ExpressionOf(emotion).particle) (this->*particle)->Play();
  ShowFace(emotion, character.bodyType);
}

void CharacterHandler::ShowEmotion(EmotionType emotion) {
  if (!currentCharacter) return;
  // The moods in this range change the face alone here; callers who want their particles use the
  // form that takes a character. The test relies on the enumeration keeping them together, with
  // StomachFull outside the range.
  if (Utils::Between(emotion, EmotionType::Embarrasseded, EmotionType::Curious)) {
    ShowFace(emotion, currentCharacter->bodyType);
  } else {
    ShowEmotion(emotion, *currentCharacter);
  }
}

void CharacterHandler::ShowFace(EmotionType emotion, BodyType bodyType) {
  SetEye(emotion, bodyType);
  SetMouth(emotion, bodyType);
}

void CharacterHandler::PlayCharacterReactionAudio(EmotionType emotionType) {
  if (const auto sound = ExpressionOf(emotionType).sound) PlaySound(sound);
}

void CharacterHandler::PlayPrismaltParticles() {
  lumionParticle->Play();
  PayForFullHeart();
}

// Sets the eye, its iris and the accent, but not their positions, which come from
// SetEyeMouthEmotionParticlePosition.
void CharacterHandler::SetEye(EmotionType emotion, BodyType bodyType) {
  eye->sprite = GetCorrespondingEye(emotion);
  // Derived from the eye picture just set, so it must follow that line. Without a matching drawing
  // the iris is emptied, and no colour from the last emotion shows through.
  iris->sprite = IrisArt(eye->sprite);
  // With no character, end() stands in for a failed search, so both cases fall to kPlainIris
  // below.
  const auto own = currentCharacter ? irisColors.find(currentCharacter->itemID) : irisColors.end();
  iris->color = own == irisColors.end() ? kPlainIris : own->second;
  accent->sprite = DollArt(ExpressionOf(emotion).accent);
  // Done before the early return, so the accent is right even when the emotion has no eye picture.
  accent->SetNativeSize().node().SetScale(GetEyeScaleMultiplier(bodyType));
  // Without a picture the eye keeps its former size, scale and highlights.
  if (!eye->sprite) return;
  eye->SetNativeSize();
  ToggleEyeDots(emotion == EmotionType::Normal);
  EyeRect().SetScale(GetEyeScaleMultiplier(bodyType));
}

// Hangs the mouth below the eye's present position, so the eye must already be placed for this
// face. On a body with eyeScale 0.85 and mouthDistance 12, the mouth is drawn at 0.3 * 0.85 =
// 0.255 and lies 12 below the eye.
void CharacterHandler::SetMouth(EmotionType emotion, BodyType bodyType) {
  mouth->sprite = DollArt(ExpressionOf(emotion).mouth);
  mouth->SetNativeSize()
      .node()
      .SetScale(kMouthScale * GetEyeScaleMultiplier(bodyType))
      .SetPosition(EyeRect().position() - Vec2{0, GetMouthDistanceFromEye(bodyType)});
}

// Places everything that hangs on the eye point, which is the pivot's distance from the centre
// times the face's size. A pivot 0.1 above the centre of a face 200 high puts the eyes at y = 20
// and the particles at 20 - 30 = -10. It reads the face's current sprite, so the face must be
// dressed first.
void CharacterHandler::SetEyeMouthEmotionParticlePosition() {
  // A face's drawing carries its eye point in its pivot.
  const Vec2 eyePoint = (Utils::GetSpritePivot(face->sprite) - kCenter) * face->node().rect().size();
  EyeRect().SetPosition(eyePoint);
  accent->node().SetPosition(eyePoint);
  particlesHolder->SetPosition(eyePoint - Vec2{0, kParticlesBelowEye});
  if (!currentCharacter) return;
  mouth->node().SetPosition(eyePoint - Vec2{0, GetMouthDistanceFromEye(currentCharacter->bodyType)});
}

void CharacterHandler::ToggleEyeDots(bool visible) {
  for (Node* dots : EyeRect().children()) dots->SetShown(visible);
}

void CharacterHandler::BlinkEye() {
  // The eye opens to its own width's scale, which is below 1 on the smaller bodies.
  tween::Value(*eye, 1, 0, kBlinkSeconds, [&lids = EyeRect()](float open) {
    // Only the height is animated, so the untouched width still tells how far the open eye
    // reaches: at scale 0.8, half shut is 0.8 * 0.5 = 0.4. The second loop runs backwards and
    // opens the eye again, 0.2 seconds after the start.
    lids.SetScale({lids.scale().x, lids.scale().x * open});
  }).SetLoops(2, Loop::Yoyo);
}

}  // namespace veyra
