/*
 * Plays a combat as overlapping timed routines. SetupCombatPanel clears the stage, then Animation
 * brings the actors on and starts one CombatAnimation for each throw without waiting for it. The
 * throw clip sets off the rock's clip through AnimationHandler, and that one calls
 * PlayEchoAnimationV2 when the item lands, so the hits follow the clips and not the routines. The
 * last throw, or the cancel button, leads to Leave, which goes back to the map, and OnHide puts
 * the swaying nodes back.
 */
#include "expedition/combat/combat_panel.h"

#include "engine/log.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/map/map_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr float kCameraSize = 8;
constexpr float kSecondsBetweenThrows = 2;
constexpr float kVoiceDelay = 0.2f;
constexpr float kHitSeconds = 0.3f;
constexpr int kStunnedBubble = 0, kAngryBubble = 1;

int DrawReaction() { return Rng().Int(1, 5); }

void PlayOnly(const EventReference& theme) {
  AudioManager::Instance->CleanUp();
  PlayBackgroundMusic(theme);
}

}  // namespace

void CombatPanel::OnCreate() {
  // The two nodes and the button are dereferenced here, so BuildCombatScene must have filled them
  // in before this runs.
  TrekkonAnimator = Trekkon->Require<Animator>();
  EchoAnimator = EnemyEchoSprite->Require<Animator>();
  CancelCombatBtn->Bind(*this, &CombatPanel::CancelCombatAnimation);
}

// The next combat must find the stage as the first one did, wherever this one was cut off.
void CombatPanel::OnHide() {
  for (const auto& [cheerer, home] : std::exchange(cheerers_, {})) {
    if (!cheerer) continue;
    // The sway has to end first, or it would go on moving the node away from its home.
    tween::Kill(*cheerer);
    cheerer->SetPosition(home).SetRotation(0);
  }
}

void CombatPanel::SetupCombatPanel(const Sprite& /*enemySprite*/, const std::vector<Sprite>& playerSprites) {
  for (std::size_t index = 0; index < playerSprites.size(); ++index) {
    // A sprite beyond the last slot throws from at(); BuildTeam makes five slots.
    PlayerEchoSprites.at(index)->Hide().sprite = playerSprites[index];
  }
  EnemyEchoSprite->Hide();
  enemyNameText->node().parent()->Hide();
  for (const auto& member : EchoTeam) member->Hide();
  for (const auto& bubble : EchoEmotion) bubble->Hide();
  TrekkonAnimator->Pause();
  RockAnimator->Pause();
  ThrowItem->Hide();
}

Routine CombatPanel::Animation(int time, const EchoSO* enemy) {
  const SoundEvents& sounds = *SoundEvents::Instance;
  MainCamera->SetOrthographicSize(kCameraSize);
  CancelCombatBtn->SetInteractable(true);
  EnemyEchoSprite->Show();
  EnemyEchospritePivot->sprite = enemy->EchoSprite;
  enemyNameText->SetText(enemy->EchoName).node().parent()->Show();
  enemyVigour->fillAmount = 1;
  // A `time` of 5 means 4 throws and so 4 hits of 0.25, which empty the bar. The inner max keeps a
  // `time` of 1 from dividing by zero.
  vigourPerHit_ = 1.0f / static_cast<float>(std::max(time - 1, 1));
  co_await Seconds(0.1f);

  TrekkonAnimator->Play(kTrekkonAppearClip);
  EchoAnimator->Play(kEchoAppearClip);
  // Both sounds wait 0.2 s, so they begin after PlayOnly below has done its CleanUp, although they
  // are launched before it.
  StartRoutine(PlayAudio(sounds.surprisedEmotion, kVoiceDelay));
  StartRoutine(PlayAudio(sounds.chheringSfx, kVoiceDelay));
  PlayOnly(sounds.combatTheme);
  AnimateEchoEnemy();
  ShowTeam();

  for (int count = 1; count < time; ++count) {
    ThrowItem->sprite = Utils::GetRandomElement(randomThrowItemSprites);
    co_await Seconds(kSecondsBetweenThrows);
    StartRoutine(CombatAnimation(count == time - 1));
    LogInfo("throw rock");
  }
}

void CombatPanel::ShowTeam() {
  int place = 0;
  for (const EchoCopy& member : SavedTeam()) {
    Image& image = *EchoTeam.at(place);
    // The place moves on inside this call's arguments: without the line, each member would land in
    // the first slot.
    LogInfo("echoSO: {}{} {}", member.echo->EchoName, place++, image.node().name);
    image.Show().sprite = member.echo->EchoSprite;
    tween::Scale(image.node().SetScale(0), 1, 0.3f).SetEase(Ease::OutBack);
    PlayCheeringEffect(image);
  }
}

Routine CombatPanel::CombatAnimation(bool IsFinishing) {
  co_await Seconds(0.2f);
  TrekkonAnimator->Play(kThrowClip);
  if (IsFinishing) {
    // Taking length() as the 0.6 s of the throw clip, this is 1.1 s with the default delay. The
    // last hit lands 0.64 s into the throw and its reaction ends by 0.94, the echo flies off at
    // 1.2, and the panel leaves at 2.6, after the flight of 0.5 s.
    const float throwSeconds = TrekkonAnimator->length() + delayTimeThrow;
    StartRoutine(PlayEchoFinished(throwSeconds + 0.1f));
    StartRoutine(ShowLoadingPanel(throwSeconds + 1.5f));
    co_return;
  }
  co_await Seconds(0.8f);
  // Undoes the switching off in PlayEchoAnimationV2. The hit comes about 0.64 s into the throw, so
  // enabling the animator before that would be undone by the hit, and the echo would stand still
  // until the next throw.
  EchoAnimator->SetEnabled(true);
  const int bubble = ShowRandomEmotion();
  if (bubble == kAngryBubble) StartRoutine(PlayAudio(SoundEvents::Instance->angryEmotion, kVoiceDelay));
  if (bubble == kStunnedBubble) StartRoutine(PlayAudio(SoundEvents::Instance->stunnedEmotion, kVoiceDelay));
}

Routine CombatPanel::PlayEchoFinished(float delay) {
  co_await Seconds(delay);
  PlaySound(&SoundEvents::sickEmotion);
  // The animator must not drive the node while the tweens do. The half turn they leave behind is
  // overwritten by the keys of the next appear clip.
  EchoAnimator->SetEnabled(false);
  tween::MoveInWorld(*EnemyEchoSprite, {25, 10}, 0.5f).OnComplete(*this, [this] {
    EchoAnimator->SetEnabled(true);
    EnemyEchoSprite->Hide();
  });
  tween::Rotate(*EnemyEchoSprite, 180, 0.5f);
}

Routine CombatPanel::ShowLoadingPanel(float delayTime) {
  co_await Seconds(delayTime);
  Leave(true);
}

void CombatPanel::CancelCombatAnimation() {
  // Stopping comes first, as it would otherwise end the routine started below too. It also drops a
  // pending ShowLoadingPanel, so a cancelled combat cannot go on to the reward.
  StopAllRoutines();
  CancelCombatBtn->SetInteractable(false);
  StartRoutine(ShowLoadingPanelNoReward(0.5f));
}

Routine CombatPanel::ShowLoadingPanelNoReward(float delayTime) {
  co_await Seconds(delayTime);
  EnemyEchoSprite->SetPosition(kEchoWings);
  EchoAnimator->SetEnabled(true);
  Leave(false);
}

void CombatPanel::Leave(bool rewarded) {
  MapManager& map = *MapManager::Instance;
  PlayOnly(SoundEvents::Instance->backgroundTheme);
  if (rewarded) map.EarnRandomEchoSO(*map.CurrentField, false, false, nullptr);
  Trekkon->SetPosition(kTrekkonWings);
  map.LoadingPanel->ReturnToMap(rewarded);
}

Routine CombatPanel::PlayEchoAnimation(int reaction, float delayTime) {
  if (delayTime > 0) co_await Seconds(delayTime);
  EchoAnimator->SetEnabled(false);
  LogInfo("play animation: {}", reaction);
  Node& echo = *EnemyEchoSprite;
  if (reaction == 1) tween::PunchRotation(echo, 360, kHitSeconds, 30, 0.7f);
  if (reaction == 2) tween::PunchPosition(echo, {25, 0}, kHitSeconds, 3);
  if (reaction == 3) tween::PunchScale(echo, 0.12f, kHitSeconds, 30);
  if (reaction == 4) {
    tween::PunchScale(echo, 0.12f, kHitSeconds, 10);
    tween::PunchRotation(echo, 30, kHitSeconds, 20, 0.7f);
  }
}

void CombatPanel::PlayEchoAnimationV2() {
  AudioManager::Instance->PlayOneShot(Utils::GetRandomElement(SoundEvents::Instance->CombatHit));
  // The target is worked out from the fill as it stands, so one hit's tween must end before the
  // next begins; throws 2 s apart leave ample time for 0.3 s.
  const float vigour = enemyVigour->fillAmount;
  tween::Value(*this, vigour, vigour - vigourPerHit_, kHitSeconds,
               [this](float left) { enemyVigour->fillAmount = Clamp01(left); });
  EchoAnimator->SetEnabled(false);
  const int reaction = DrawReaction();
  LogInfo("play animation v2: {}", reaction);
  Node& echo = *EnemyEchoSprite;
  if (reaction == 1) tween::PunchRotation(echo, 180, kHitSeconds, 1);
  if (reaction == 2) tween::PunchPosition(echo, {15, 0}, kHitSeconds, 5);
  if (reaction == 3) tween::PunchScale(echo, 0.18f, kHitSeconds, 40);
  if (reaction == 4) {
    tween::PunchScale(echo, 0.14f, kHitSeconds, 5);
    tween::PunchRotation(echo, 80, kHitSeconds, 5);
  }
}

int CombatPanel::ShowRandomEmotion() {
  const int bubble = Rng().Int(0, static_cast<int>(EchoEmotion.size()));
  EchoEmotion.at(bubble)->Show();
  return bubble;
}

void CombatPanel::PlayCheeringEffect(Node& target) {
  const float height = 0.5f + Rng().Float(-0.3f, 0.3f);
  const float seconds = 0.4f + Rng().Float(-0.2f, 0.2f);
  const float delay = Rng().Float(0.2f, 0.5f);
  const float angle = Rng().Float(-25, 25);
  // The home is read before the sway starts. A second call in mid-sway would record a displaced
  // one, so OnHide has to come between two combats.
  cheerers_.push_back({target, target.position()});
  for (const Tween& motion :
       {tween::MoveY(target, target.position().y + height, seconds), tween::RotateBy(target, angle, 2 * seconds)}) {
    tween::BackAndForth(motion.SetDelay(delay));
  }
}

void CombatPanel::AnimateEchoEnemy() {
  for (const auto& plant : EchoEnemy) PlayCheeringEffect(*plant);
}

// The event is taken by value because a coroutine keeps its own copy of such a parameter; a
// reference could dangle after the wait.
Routine CombatPanel::PlayAudio(EventReference audioEvent, float delayTime) {
  co_await Seconds(delayTime);
  AudioManager::Instance->PlayOneShot(audioEvent);
}

Routine CombatPanel::PlayAnimation(std::string name, Ref<Animator> animator, float delayTime) {
  co_await Seconds(delayTime);
  LogInfo("play animation: {}", name);
  animator->Play(name);
}

void CombatPanel::AdjustPivot(Node& echo, const Image* spriteRenderer) {
  if (!spriteRenderer) return;
  const Sprite& sprite = spriteRenderer->sprite;
  // Moves from the present position, so a second call shifts the echo again, unlike
  // OffsetWeaponPivot, which sets the place outright. A sprite of 56 by 56 with its pivot at (0.5,
  // 0) moves 1 unit to the left.
  echo.SetPosition(echo.position() - sprite.pivot() * sprite.size() / kCombatPixelsPerUnit);
}

void CombatPanel::OffsetWeaponPivot(Vec2 customPivot) {
  const Sprite& sprite = ThrowItem->sprite;
  ThrowItem->node().SetPosition((customPivot - sprite.pivot()) * sprite.size() / kCombatPixelsPerUnit);
}

void AnimationHandler::PlayEchoHit() {
  const int reaction = DrawReaction();
  combatPanel->TrekkonAnimator->Play(kThrowClip);
  StartRoutine(combatPanel->PlayEchoAnimation(reaction, 0));
}

}  // namespace veyra
