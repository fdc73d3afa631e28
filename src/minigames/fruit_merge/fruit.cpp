/*
 * Follows one fruit from its first contact to its merge or the end of the game. A dropped fruit's
 * first contact calls Land, which brings the next fruit into the hand. Contact with a fruit of the
 * same level goes through Touch to MergeWith, which scores, spawns the next level and destroys
 * both. Meanwhile a timer counts the time spent in the lose zone. The components reach the
 * manager, selector and thrower through their Instance pointers, so those must exist before a
 * fruit acts.
 */
#include "minigames/fruit_merge/fruit.h"

#include "minigames/fruit_merge/fruit_selector.h"
#include "minigames/fruit_merge/holder.h"
#include "minigames/fruit_merge/suika_game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"

namespace veyra {
namespace {

constexpr float kShakeDistance = 0.025f;
constexpr float kShakeSeconds = 0.1f;
constexpr int kGameOverShakes = 5;
constexpr float kShakeFaceSeconds = 1;
constexpr float kLandingFaceSeconds = 0.5f;
constexpr float kExplosionSeconds = 0.1f;
constexpr float kParticleSeconds = 1;
/// The share of the lose time after which a fruit starts to redden; one that only falls through never does.
constexpr float kWarningShare = 0.25f;

void ShowEffect(ObjectPool& pool, Vec2 position, float rotation, float seconds) {
  pool.GiveBackAfter(pool.Take(pool.node()).SetWorldPosition(position).SetRotation(rotation), seconds);
}

}  // namespace

void FruitInfo::OnCreate() {
  rb = node().Get<RigidBody>();
  if (rb) rb->SetMass(fruitMass);
}

void FruitAnimation::Setup(int index, bool isHeld) {
  isNonPhysicsFruit = isHeld;
  Setup(FruitSelector::Instance->GetNormalSprite(index), FruitSelector::Instance->GetCuteSprite(index));
}

void FruitAnimation::Setup(Sprite normal, Sprite cute) {
  spriteRenderer->sprite = normalSprite = std::move(normal);
  cuteSprite = std::move(cute);
}

void FruitAnimation::OnFirstFrame() {
  if (isNonPhysicsFruit) StartRoutine(Fidget());
}

Routine FruitAnimation::Fidget() {
  co_await Seconds(Rng().Float(0.5f, 3));
  while (true) {
    ShakeCutely();
    if (SuikaGameManager::Instance->gameOver) co_return;
    co_await Seconds(Rng().Float(5, 7));
  }
}

Routine FruitAnimation::MakeFace(float seconds) {
  spriteRenderer->sprite = cuteSprite;
  co_await Seconds(seconds);
  spriteRenderer->sprite = normalSprite;
}

void FruitAnimation::ShakeCutely() {
  StartRoutine(MakeFace(kShakeFaceSeconds));
  sequence.Kill();
  Sequence shake(node());
  // The positions are absolute, so the fruit swings about x = 0 of its parent: to -0.025, 0.025,
  // -0.025, 0.025 and back to 0. That suits a fruit in the hand; one lying elsewhere would be
  // pulled sideways.
  for (float side : {-1, 1, -1, 1, 0}) shake.Append(tween::MoveX(node(), side * kShakeDistance, kShakeSeconds));
  sequence = shake;
}

void FruitAnimation::ShakeGameOver() {
  if (!isNonPhysicsFruit) StartRoutine(Tremble());
}

// The movement is unscaled, so it plays even while game time stands still. A yoyo may end to one
// side, so completion adds a last move back to the centre that was read at the start.
Routine FruitAnimation::Tremble() {
  co_await NextFrame();
  StartRoutine(MakeFace(kShakeFaceSeconds));
  sequence.Kill();
  const Vec2 centre = node().position();
  const Vec2 aside = Direction(node().rotation()) * kShakeDistance;
  sequence = Sequence(node())
                 .Append(tween::Move(node(), centre + aside, kShakeSeconds))
                 .Append(tween::Move(node(), centre - aside, kShakeSeconds))
                 .SetLoops(kGameOverShakes, Loop::Yoyo)
                 .Unscaled()
                 .OnComplete(*this, [this, centre] { tween::Move(node(), centre, kShakeSeconds).Unscaled(); });
}

void ColliderInformer::OnCreate() {
  node().Require<RigidBody>().onContactBegin.Subscribe(*this, [this](RigidBody&) { Land(); });
}

// Takes effect at most once for a dropped fruit, whether a contact or a merge calls it first. The
// spawn has to come before PickNextFruit, since it uses the nextFruit that the pick replaces.
void ColliderInformer::Land() {
  if (!enable || hasCollided || wasCombinedIn) return;
  auto& animation = node().Require<FruitAnimation>();
  animation.StartRoutine(animation.MakeFace(kLandingFaceSeconds));
  hasCollided = true;
  ThrowFruitController::Instance->canThrow = true;
  ThrowFruitController::Instance->SpawnFruit(*FruitSelector::Instance->nextFruit);
  FruitSelector::Instance->PickNextFruit();
  enable = false;
}

void FruitCombiner::OnCreate() {
  fruitInfo = node().Require<FruitInfo>();
  node().Require<RigidBody>().onContactBegin.Subscribe(*this, &FruitCombiner::Touch);
}

// The ids settle which fruit merges: with ids 7 and 12, only 12 sees a smaller id on the other
// side. Without that test both would score and spawn.
void FruitCombiner::Touch(RigidBody& other) {
  if (!enabled() || other.layer() != layerIndex) return;
  const auto* otherInfo = other.node().Get<FruitInfo>();
  // Both fruits hear of the contact, and the younger one acts.
  if (otherInfo && otherInfo->fruitIndex == fruitInfo->fruitIndex && other.id() < fruitInfo->rb->id()) {
    MergeWith(other.node());
  }
}

void FruitCombiner::MergeWith(Node& other) {
  auto& game = *SuikaGameManager::Instance;
  game.IncreaseScore(fruitInfo->pointWhenDestroyed);
  PlaySound(&SoundEvents::fruitPop);

  // Past the last level nothing is spawned: with three levels, two fruits of level 2 give 3, which
  // is not below 3, so they score and vanish.
  const int nextLevel = fruitInfo->fruitIndex + 1;
  if (nextLevel < std::ssize(FruitSelector::Instance->fruits)) {
    const Vec2 midpoint = Lerp(node().WorldPosition(), other.WorldPosition(), 0.5f);
    Node& merged = FruitSelector::Instance->SpawnPhysicsFruit(nextLevel, game.node(), midpoint);
    merged.Require<ColliderInformer>().wasCombinedIn = true;
    ShowEffect(*particles, midpoint, 0, kParticleSeconds);
  }

  const float rotation = other.rotation();
  for (Node* fruit : {&other, &node()}) {
    ShowEffect(*explosions, fruit->WorldPosition(), rotation, kExplosionSeconds);
    // A dropped fruit may go before it hears of its first contact, which would leave the hand empty for good.
    fruit->Require<ColliderInformer>().Land();
    fruit->Destroy();
  }
}

void SuikaGameOverTrigger::OnCreate() {
  auto& body = node().Require<RigidBody>();
  body.onTriggerStay.Subscribe(*this, [this](RigidBody& zone) {
    if (zone.node().tag == kLoseZoneTag) SetTimer(timer + Time::kPhysicsStep);
  });
  body.onTriggerExit.Subscribe(*this, [this](RigidBody& zone) {
    if (zone.node().tag == kLoseZoneTag) SetTimer(0);
  });
}

void SuikaGameOverTrigger::SetTimer(float seconds) {
  timer = seconds;
  auto& game = *SuikaGameManager::Instance;
  // With a limit of 4 s the tint starts at 1 s, is half coral at 3 s and has reached only 0.75
  // when the game ends. A timer set back to 0 turns the fruit white again.
  node().Require<Image>().color = Lerp(kWhite, theme::kCoral, Clamp01(timer / game.timeUntilLose - kWarningShare));
  if (timer >= game.timeUntilLose) game.GameOver();
}

}  // namespace veyra
