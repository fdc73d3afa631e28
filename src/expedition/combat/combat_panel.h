// The combat after a paid farming: Trekkon throws things at the echo until it flies off. Nothing in it is won or lost,
// but cancelling it forgoes the drops.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/tween.h"
#include "engine/widgets/controls.h"
#include "shell/catalogue/echo_records.h"

namespace veyra {

// The animators' clips.
inline constexpr const char* kTrekkonAppearClip = "TrekkonWorldSpaceAppear";
inline constexpr const char* kThrowClip = "ThrowWorldSpace";
inline constexpr const char* kEchoAppearClip = "EchoAppear";
inline constexpr const char* kRockClip = "RockMove";
// Where the two wait, out of sight.
inline constexpr Vec2 kTrekkonWings{-25, -6.5};
inline constexpr Vec2 kEchoWings{25, -6.5};
/// Sprites of the combat's world have this many of their own units to one of the world's.
inline constexpr float kCombatPixelsPerUnit = 28;

class CombatPanel : public Component {
 public:
  float delayTimeThrow = 0.5f;
  Ref<Node> EnemyEchoSprite;
  Ref<Image> EnemyEchospritePivot;
  std::vector<Ref<Image>> PlayerEchoSprites;
  Ref<Image> ThrowItem;
  Ref<Node> Trekkon;
  Ref<Animator> TrekkonAnimator;
  Ref<Animator> EchoAnimator;
  Ref<Animator> RockAnimator;
  std::vector<Ref<Node>> EchoEmotion;  ///< The stunned bubble first, and the angry one second.
  std::vector<Sprite> randomThrowItemSprites;
  std::vector<Ref<Node>> EchoEnemy;  ///< The plants that sway around the enemy.
  std::vector<Ref<Image>> EchoTeam;
  Ref<Button> CancelCombatBtn;
  Ref<Camera> MainCamera;
  Ref<Label> enemyNameText;  ///< Its parent is the plate that holds the bar too.
  Ref<Box> enemyVigour;      ///< Empties hit by hit, so that a player sees how long is left.

  void SetupCombatPanel(const Sprite& enemySprite, const std::vector<Sprite>& playerSprites);
  /// The whole combat, with one throw fewer than `time`.
  Routine Animation(int time, const EchoSO* enemy);
  void CancelCombatAnimation();

  /// Hit reaction 1 to 4.
  Routine PlayEchoAnimation(int reaction, float delayTime);
  /// A hit's sound, and one of four milder reactions.
  void PlayEchoAnimationV2();
  /// Answers which bubble it was.
  int ShowRandomEmotion();
  void PlayCheeringEffect(Node& target);
  void AnimateEchoEnemy();

  Routine PlayAudio(EventReference audioEvent, float delayTime);
  Routine PlayAnimation(std::string name, Ref<Animator> animator, float delayTime);
  void TestThrowAnim() { TrekkonAnimator->Play(kThrowClip); }
  void AdjustPivot(Node& echo, const Image* spriteRenderer);
  void OffsetWeaponPivot(Vec2 customPivot);

  void OnCreate() override;
  void OnHide() override;

 private:
  struct Cheerer {
    Ref<Node> node;
    Vec2 home;
  };

  void ShowTeam();
  Routine CombatAnimation(bool IsFinishing);
  Routine PlayEchoFinished(float delay);
  Routine ShowLoadingPanel(float delayTime);
  Routine ShowLoadingPanelNoReward(float delayTime);
  void Leave(bool rewarded);

  std::vector<Cheerer> cheerers_;
  float vigourPerHit_ = 0;
};

/// What the combat's clips call at their key frames.
class AnimationHandler : public Component {
 public:
  Ref<CombatPanel> combatPanel;

  void ThrowRock() { combatPanel->RockAnimator->Play(kRockClip); }
  void PlayRandomEmotion() { combatPanel->ShowRandomEmotion(); }
  void PlayEchoHit();
  void PlayEchoHitv2() { combatPanel->PlayEchoAnimationV2(); }
};

/// The combat scene, hidden.
CombatPanel& BuildCombatScene(Node& parent);

}  // namespace veyra
