// The combat's stage: a beach, its actors and their clips, in world units.
#include <fmt/core.h>

#include "expedition/combat/combat_panel.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kGround = -6.5f;
constexpr Vec2 kTrekkonPlace{-3.4f, kGround};
constexpr Vec2 kEchoPlace{7.5f, kGround};
constexpr float kEchoSize = 7;
// A view of this width around the origin reaches from -14 to 14, which leaves the wings at -25 and
// 25 out of sight. A much wider stage would show the waiting actors.
constexpr float kStageWidth = 28;

Sprite CombatSprite(std::string_view name) { return fmt::format("expedition/combat/{}", name); }

/// At the sprite's own size, with its pivot on the place.
Image& Prop(Node& parent, std::string name, const Sprite& sprite, Vec2 place) {
  // A sprite of 56 by 84 becomes 2 by 3 world units.
  Image& image = kit::Art(parent, std::move(name), sprite, sprite.size() / kCombatPixelsPerUnit);
  image.node().SetPivot(sprite.pivot()).SetPosition(place);
  return image;
}

void BuildTeam(Node& world, CombatPanel& combat) {
  // The number of places is the largest team the stage can take: ShowTeam and SetupCombatPanel
  // index the two lists with at(), which throws past the end. Both lists grow together here.
  constexpr Vec2 kPlaces[] = {{-7.6, -4.5}, {-10, -4.2}, {-12.3, -4.5}, {-8.6, -6.5}, {-11.3, -6.5}};
  for (const Vec2 place : kPlaces) {
    const auto name = fmt::format("EchoTeam{}", combat.EchoTeam.size());
    combat.EchoTeam.emplace_back(kit::Art(world, name, {}, {2.9f, 2.9f}).At(kCenter, place).Hide());
    combat.PlayerEchoSprites.emplace_back(kit::Art(combat.node(), "PlayerEchoSprite").Hide());
  }
}

void BuildTrekkon(Node& world, CombatPanel& combat, AnimationHandler& handler) {
  Node& trekkon = world.AddChild("Trekkon").SetPosition(kTrekkonWings);
  // The clips move the outer node and turn the body inside it, so the walk on and the swing do not
  // get in each other's way. The arm hangs from the body and turns with it.
  Node& body = Prop(trekkon, "Body", CombatSprite("trekkon"), {});
  Node& arm = Prop(body, "Arm", CombatSprite("trekkon_arm"), {-0.3f, -0.6f});
  auto& animator = trekkon.Add<Animator>();
  animator.Add(Clip("Idle", 1.2f)
                   .Stretch(body, {{0, {1, 1}}, {0.6f, {1.02f, 0.97f}}, {1.2f, {1, 1}}})
                   .Rotate(arm, {{0, 0}, {0.6f, 8}, {1.2f, 0}})
                   .Looping());
  animator.Add(Clip(kTrekkonAppearClip, 0.8f)
                   .Move(trekkon, {{0, kTrekkonWings}, {0.7f, kTrekkonPlace, Ease::OutCubic}})
                   .Rotate(body, {{0, -14}, {0.6f, 8}, {0.8f, 0}})
                   .Then("Idle"));
  // The arm winds back until 0.2 s and swings until 0.32, and the item leaves at 0.26, in
  // mid-swing. The arm ends on a full turn of -360, which looks the same as the 0 that Idle starts
  // from, so there is no jump.
  animator.Add(Clip(kThrowClip, 0.6f)
                   .Rotate(body, {{0, 0}, {0.2f, 14}, {0.32f, -14, Ease::OutQuad}, {0.6f, 0}})
                   .Rotate(arm, {{0, 0}, {0.2f, -130}, {0.32f, -280, Ease::OutQuad}, {0.6f, -360}})
                   .At(0.26f, [&handler] { handler.ThrowRock(); })
                   .Then("Idle"));
  combat.Trekkon = trekkon;
}

void BuildEnemy(Node& world, CombatPanel& combat) {
  combat.EchoEnemy = {Prop(world, "Seaweed", CombatSprite("seaweed"), {3.4f, -5.4f}).node(),
                      Prop(world, "Coral", CombatSprite("coral"), {12, -5.6f}).node()};
  // Raised so that an echo whose middle is at the ground's height stands on the ground.
  Node& side = world.AddChild("EnemySide").SetY(kEchoSize * 0.42f);
  // This position and those in the appear clip count from the raised EnemySide, 2.94 units above
  // the world's origin, whereas the flight in PlayEchoFinished is given in world units.
  Node& enemy = side.AddChild("EnemyEchoSprite").SetPosition(kEchoWings).Hide();
  Image& picture = kit::Art(enemy, "EnemyEchospritePivot", {}, {kEchoSize, kEchoSize});
  auto& animator = enemy.Add<Animator>();
  animator.defaultClip = "Idle";
  // Idle stretches the picture, while the hit reactions and the flight act on the node around it,
  // so neither leaves its scale on the other.
  animator.Add(Clip("Idle", 1).Stretch(picture, {{0, {1, 1}}, {0.5f, {1.04f, 0.96f}}, {1, {1, 1}}}).Looping());
  animator.Add(
      Clip(kEchoAppearClip, 0.8f)
          .Move(enemy,
                {{0, kEchoWings}, {0.4f, kEchoPlace + Vec2{4, 3}, Ease::OutQuad}, {0.8f, kEchoPlace, Ease::OutBounce}})
          .Rotate(enemy, {{0, 20}, {0.6f, 0}})
          .Then("Idle"));
  combat.EnemyEchoSprite = enemy;
  combat.EnemyEchospritePivot = picture;

  // The order matters: kStunnedBubble and kAngryBubble are indices into this list, and
  // CombatAnimation picks the sound by them. The last two bubbles have no sound.
  for (const std::string emotion : {"stunned", "angry", "sweat", "smitten"}) {
    Node& bubble = Prop(world, "EchoEmotion", CombatSprite("emotion_" + emotion), {4.2f, 0.8f}).Hide();
    auto& pop = bubble.Add<Animator>();
    pop.defaultClip = "Pop";
    // The pop is over in 1.1 s, less than the 2 s between throws, so the same bubble can be drawn
    // twice running.
    pop.Add(Clip("Pop", 1.1f).Scale(bubble, {{0, 0}, {0.2f, 1.2f, Ease::OutBack}, {0.9f, 1.2f}, {1.1f, 0}}));
    pop.onFinished.Subscribe(bubble, [&bubble] { bubble.Hide(); });
    combat.EchoEmotion.emplace_back(bubble);
  }
}

void BuildThrownItem(Node& world, CombatPanel& combat, AnimationHandler& handler) {
  // The list must be filled before the item is built, which takes its first sprite from front(),
  // and it may not be empty.
  for (const char* item : {"pebble", "beach_ball", "boot", "scallop", "rubber_duck"}) {
    combat.randomThrowItemSprites.push_back(CombatSprite(item));
  }
  Node& holder = world.AddChild("Rock");
  Image& item = Prop(holder, "ThrowItem", combat.randomThrowItemSprites.front(), {}).Hide();
  combat.ThrowItem = item;
  combat.RockAnimator = holder.Add<Animator>();
  // The holder carries the path and the item inside it spins, so the spin does not bend the path.
  // At 0.38 s the item reaches the echo at (6, -2), where the hit is reported; then it drops back
  // and is hidden just before the end.
  combat.RockAnimator->Add(Clip(kRockClip, 0.7f)
                               .Shown(item, {{0, true}, {0.69f, false}})
                               .Move(holder, {{0, {-2, -1.5}},
                                              {0.12f, {0.6, 0.4}, Ease::Linear},
                                              {0.24f, {3.2, 0.2}, Ease::Linear},
                                              {0.38f, {6, -2}, Ease::Linear},
                                              {0.7f, {3, -6}, Ease::InBack}})
                               .Rotate(item, {{0, 0}, {0.7f, -620, Ease::Linear}})
                               .Fade(item, {{0, 1}, {0.55f, 1}, {0.7f, 0}})
                               .At(0.38f, [&handler] { handler.PlayEchoHitv2(); }));
}

}  // namespace

CombatPanel& BuildCombatScene(Node& parent) {
  Node& scene = kit::Cover(parent, "CombatScene", theme::kNight).Hide();
  auto& combat = scene.Add<CombatPanel>();
  auto& handler = scene.Add<AnimationHandler>();
  // The clips' callbacks go through this reference, so it has to be set before the first throw
  // plays.
  handler.combatPanel = combat;

  // Animation sets the size to kCameraSize, also 8, at the start of each combat, so a change has
  // to be made in both places.
  combat.MainCamera = kit::Layer(scene, "MainCamera").Add<Camera>(8.0f);
  combat.MainCamera->KeepWidthInView(kStageWidth);
  Node& world = combat.MainCamera->world();
  Prop(world, "Beach", CombatSprite("beach"), {});
  BuildTeam(world, combat);
  BuildTrekkon(world, combat, handler);
  BuildEnemy(world, combat);
  BuildThrownItem(world, combat, handler);

  Node& plate = kit::Card(scene, "EnemyPlate", {240, 62}).At(kTopLeft, {134, -45});
  kit::PopIn(plate);
  // The heading must stay a direct child of the plate: the panel shows and hides the parent of
  // this label, and the bar goes with it only because it sits on the same plate.
  combat.enemyNameText = kit::Heading(plate, "enemyNameText").At(kTop, {0, -18});
  combat.enemyVigour = kit::ProgressBar(plate, "enemyVigour", {208, 14}, theme::kCoral).At(kBottom, {0, 20});
  combat.CancelCombatBtn = kit::IconTextButton(scene, "CancelCombatBtn", "close", "Give up")
                               .Dock(kTopRight, {-theme::kMargin, -theme::kMargin});
  return combat;
}

}  // namespace veyra
