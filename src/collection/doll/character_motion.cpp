// How the doll moves: its bounce, its dances, and the places it takes beside the panels.
#include "collection/doll/character_handler.h"
#include "engine/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/ui/device_handler.h"

namespace veyra {
namespace {

constexpr Vec2 kBesideCostumes{-200, -50};
constexpr float kBesideListX = 220;
constexpr float kFarRightX = 300;
constexpr float kCloseUpScale = 1.3f;
constexpr float kZoomedScale = 2;
constexpr float kTabletScale = 1.5f;
constexpr float kTiltDegrees = -10;
constexpr float kFourTurns = 1440;

constexpr float kStepSeconds = 0.5f;
constexpr float kStrollSeconds = 0.8f;
constexpr float kZoomShiftSeconds = 0.3f;
constexpr float kReframeSeconds = 0.3f;

void Replace(Tween& running, Tween next) { std::exchange(running, std::move(next)).Kill(); }

}  // namespace

// A move replaces the one before it, which might otherwise outlast it and have the last word.
void CharacterHandler::GlideX(float x, float seconds) { Replace(glidingX_, tween::MoveX(node(), x, seconds)); }
void CharacterHandler::GlideY(float y, float seconds) { Replace(glidingY_, tween::MoveY(node(), y, seconds)); }

void CharacterHandler::GrowTo(float scale, float seconds) {
  // A bounce under way hands where it stands over to the growth, which goes on from there.
  bouncing_.Kill();
  Node& view = node();
  view.SetScale(view.scale() * view.pressScale);
  view.pressScale = 1;
  Replace(growing_, tween::Scale(view, scale, seconds));
}

void CharacterHandler::Frame(Framing framing, float seconds) {
  framing_ = framing;
  framedForTablet_ = DeviceHandler::IsAndroidTabletOrIPad();
  GrowTo(framedForTablet_ ? framing.tablet : framing.phone, seconds);
}

void CharacterHandler::FollowTheScreen() {
  // A window made narrower or wider; a dance that scales the doll has the last word until it ends.
  const bool tablet = DeviceHandler::IsAndroidTabletOrIPad();
  if (tablet == framedForTablet_ || currentTween.active()) return;
  if (framing_.phone == framing_.tablet) {
    framedForTablet_ = tablet;
    return;
  }
  Frame(framing_, kReframeSeconds);
}

void CharacterHandler::LookAndTilt() {
  eyeAnimator->Play("LookRight");
  Replace(tilting_, Sequence(node())
                        .Append(tween::Rotate(node(), kTiltDegrees, 0.4f))
                        .Interval(0.2f)
                        .Append(tween::Rotate(node(), 0, 0.3f)));
}

void CharacterHandler::CostumeOpenMoveToLeft() {
  const bool tablet = DeviceHandler::IsAndroidTabletOrIPad();
  Log(LogLevel::Info, tablet ? "device is tablet or ipad" : "device is not tablet or ipad");
  LookAndTilt();
  GlideX(kBesideCostumes.x, kStrollSeconds);
  GlideY(kBesideCostumes.y, kStrollSeconds);
  Frame({.phone = kCloseUpScale, .tablet = kZoomedScale}, 1);
}

void CharacterHandler::CostumeCloseMoveToCenter() {
  LookAndTilt();
  GlideX(0, kStrollSeconds);
  GlideY(0, kStrollSeconds);
  Frame({.phone = 1, .tablet = kTabletScale}, kStepSeconds);
}

void CharacterHandler::CostumeCloseMoveToRight() {
  LookAndTilt();
  GlideX(kBesideListX, kStepSeconds);
  GlideY(kBesideCostumes.y, kStepSeconds);
  Frame({kCloseUpScale, kCloseUpScale}, kStepSeconds);
}

void CharacterHandler::CharacterPanelOpenMoveToRight() {
  GlideX(kBesideListX, kStepSeconds);
  // A phone's doll keeps its scale.
  framing_.tablet = kTabletScale;
  if (DeviceHandler::IsAndroidTabletOrIPad()) Frame(framing_, kStepSeconds);
}

void CharacterHandler::CharacterPanelOpenMoveToFarRight() { GlideX(kFarRightX, kStepSeconds); }
void CharacterHandler::CharacterPanelCloseMoveToCenter() { GlideX(0, kStepSeconds); }

void CharacterHandler::ZoomCharacterIn() {
  if (!currentCharacter) return;
  GlideY(GetYForBodyType(currentCharacter->bodyType), kZoomShiftSeconds);
  Frame({kZoomedScale, kZoomedScale}, kStepSeconds);
}

void CharacterHandler::ZoomCharacterOut() {
  GlideY(0, kZoomShiftSeconds);
  Frame({1, 1}, kStepSeconds);
}

void CharacterHandler::BounceCharacter() {
  // A bounce returns to the scale that it found, and gifts are refused at one that was only being passed through.
  if (growing_.active() || currentTween.active()) return;
  bouncing_.Complete();
  Node& view = node();
  const float scale = view.scale().x;
  if (scale <= 0) return;
  // It presses the doll as a whole, so that it is drawn at rest and shown scaled: its many pictures then cost their
  // pixels once, however fast the player chats.
  auto press = [&view, scale](float from, float to, float seconds, Ease ease) {
    return tween::Value(view, from / scale, to / scale, seconds, [&view](float value) { view.pressScale = value; })
        .SetEase(ease);
  };
  bouncing_ = Sequence(view)
                  .Append(press(scale, scale - 0.02f, 0.05f, Ease::OutQuad))
                  .Append(press(scale - 0.02f, scale + 0.09f, 0.15f, Ease::InOutBack))
                  .Append(press(scale + 0.09f, scale, 0.1f, Ease::OutQuad));
}

void CharacterHandler::SettleAfterWobble() {
  // Gifts are refused at a tablet's resting scale, so beside the wardrobe the doll keeps its close-up there.
  const bool besideTheWardrobe = node().position().x < kBesideCostumes.x / 2;
  Frame({.phone = 1, .tablet = besideTheWardrobe ? kZoomedScale : kTabletScale}, 0.2f);
}

void CharacterHandler::EidolonDance(int eidolon) {
  if (currentTween.active()) return LogInfo("Animation is still running, cannot start a new one.");
  Node& view = node();
  const auto begin = [this](EmotionType emotion, EventReference SoundEvents::*sound) {
    // A dance that began in a tilt or a bounce would end in it.
    tilting_.Complete();
    bouncing_.Complete();
    if (currentCharacter) ShowEmotion(emotion, *currentCharacter);
    if (sound) PlaySound(sound);
  };
  switch (eidolon) {
    case 1:  // Hops.
      begin(EmotionType::Happy, &SoundEvents::clownHorn);
      glidingY_.Complete();
      currentTween = glidingY_ = tween::MoveY(view, 80, 0.2f).SetLoops(8, Loop::Yoyo);
      break;
    case 2:  // Cartwheels.
      begin(EmotionType::StomachFull, &SoundEvents::sickEmotion);
      currentTween = tween::RotateBy(view, kFourTurns, 0.8f);
      break;
    case 3:  // Wobbles like jelly.
      begin(EmotionType::Happy, &SoundEvents::normalEmotion);
      currentTween =
          Sequence(view).Append(tween::ShakeScale(view, 0.5f)).Join(tween::ShakePosition(view, 0.5f)).Call([this] {
            SettleAfterWobble();
          });
      break;
    case 4:  // Whirls at the player.
      begin(EmotionType::StomachFull, &SoundEvents::sickEmotion);
      framing_ = {1, 1};
      currentTween = Sequence(view)
                         .Append(tween::Scale(view, 3, 0.2f).SetLoops(3, Loop::Yoyo))
                         .Join(tween::RotateBy(view, kFourTurns, 1.2f))
                         .Scale(1, 0.1f);
      break;
    case 5:  // Pirouettes.
      begin(EmotionType::Happy, &SoundEvents::happyEmotion);
      currentTween = tween::YawBy(view, kFourTurns, 1.5f);
      break;
    case 6:  // Swells, pops, and comes back small.
      begin(EmotionType::Normal, nullptr);
      framing_ = {0.5f, 0.5f};
      currentTween = Sequence(view)
                         .Scale(5, 2)
                         .Call([&view] {
                           view.SetScale(0);
                           PlaySound(&SoundEvents::pop);
                         })
                         .Interval(1)
                         .Scale(0.5f, 0.2f)
                         .Call([begin] { begin(EmotionType::Surprised, &SoundEvents::surprisedEmotion); });
      break;
    default:
      LogWarning("Invalid eidolon: {}", eidolon);
  }
}

}  // namespace veyra
