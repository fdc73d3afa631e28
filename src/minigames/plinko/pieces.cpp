/*
 * Takes a Plinko ball from aiming to landing through physics contacts, and animates the board's
 * decorations. Once a bet is paid the ball follows the pointer; the drop hands it to physics, pegs
 * nudge it, and a basket that it touches pays through PlinkoGameManager. Continued contact then
 * asks the manager for a restart, which resets the ball and the baskets' flags.
 */
#include "minigames/plinko/pieces.h"

#include "engine/tween.h"
#include "minigames/plinko/plinko_game_manager.h"
#include "minigames/plinko/plinko_rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr float kStuckSpeed = 0.05f;
constexpr int kSpinFactor = 5;

// Multiplies the scales up to the world node, so the node must have one above it. For a border's
// Limit node the scales of border and holder cancel, leaving 0.36.
float WorldScaleX(const Node& node) { return node.isWorld ? 1 : node.scale().x * WorldScaleX(*node.parent()); }

}  // namespace

void BallScript::OnCreate() {
  _animator = node().Require<Animator>();
  body_ = node().Require<RigidBody>();
  body_->onContactBegin.Subscribe(*this, [this](RigidBody& other) {
    if (other.layer() != kPegLayer) return;
    Scatter();
    for (Node* part : other.node().children()) tween::PunchScale(*part, 0.5f, 0.25f);
    PlaySound(&SoundEvents::pop);
  });
  body_->onContactStay.Subscribe(*this, [this](RigidBody&) {
    // A ball balanced on something gets another push; once winnings is set it may lie still in its
    // basket.
    if (!PlinkoGameManager::Instance->winnings && body_->velocity().Length() < kStuckSpeed) Scatter();
  });
}

// The board assigns looks and border1 after adding this component, so they are first read here.
void BallScript::OnFirstFrame() {
  const std::string look = Utils::GetRandomElement(looks);
  LogInfo("{}", look);
  _animator->Play(look);
  margin = WorldScaleX(*border1);
}

void BallScript::OnFrame() {
  if (!aiming() || GameTime().scale == 0) return;
  const float x = std::max(Utils::GetMouseWorldPosition().x, border1->WorldPosition().x + margin);
  node().SetWorldPosition({std::min(x, border2->WorldPosition().x - margin), node().WorldPosition().y});
}

void BallScript::DropTheBall() {
  if (!aiming()) return;
  dropped = true;
  body_->SetKind(BodyKind::Dynamic);
  Scatter();
  node().child(0).Hide();
}

void BallScript::RestartGame() {
  _started = dropped = false;
  body_->SetKind(BodyKind::Kinematic);
  node().SetRotation(0).child(0).Show();
}

void BallScript::Scatter() { body_->SetVelocity(body_->velocity() + Vec2{Rng().Float(-scatter, scatter), 0}); }

void BasketScript::OnCreate() {
  auto& body = node().Require<RigidBody>();
  body.onContactBegin.Subscribe(*this, &BasketScript::Catch);
  // Fires for as long as the ball rests here; RestartSoon ignores the calls while its countdown
  // runs.
  body.onContactStay.Subscribe(*this, [](RigidBody& other) {
    if (other.node().name == kBallName) PlinkoGameManager::Instance->RestartSoon();
  });
}

void BasketScript::SetScore(float score) {
  Score = ToHundredths(score) * 0.01f;
  _textScore->SetText(fmt::format("{:g}X", score));
  cup->Require<Image>().color = Score >= 1.5f   ? theme::kGold
                                : Score >= 1    ? theme::kTeal
                                : Score >= 0.5f ? theme::kSky
                                                : theme::kCoral;
}

void BasketScript::Catch(RigidBody& other) {
  if (other.node().name != kBallName || _finished) return;
  _finished = true;
  auto& game = *PlinkoGameManager::Instance;
  // Going back to whole hundredths keeps float error out of the payout: 1.5 with a bet of 500
  // becomes 150 * 500 / 100 = 750.
  game.Pay(Payout(ToHundredths(Score), game._betAmount));

  tween::PunchScale(*cup, 0.2f, 0.4f);
  if (Score > 1) splash->Play();
  PlaySound(Score > 1 ? &SoundEvents::purchaseComplete : &SoundEvents::fruitDrop);
}

void RandomSpriteChoosing::ChooseSprite() { _renderer->sprite = Utils::GetRandomElement(_sprites); }

void SpinningAround::OnFirstFrame() {
  const int draw = Rng().Int(5, 16);
  // A draw of 10 gives spinSpeed 50, and OnFrame multiplies by the factor again: 250 degrees for
  // each second, in the negative direction.
  spinSpeed = kSpinFactor * draw;
  direction = draw <= 10 ? -1 : 1;
}

void SpinningAround::OnFrame() {
  node().SetRotation(std::fmod(node().rotation() + GameTime().delta * spinSpeed * direction * kSpinFactor, 360.0f));
}

}  // namespace veyra
