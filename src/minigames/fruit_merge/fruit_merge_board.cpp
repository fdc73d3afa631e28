/*
 * Builds the playing field from fixed measures and the numbers in the catalogue: the camera, the
 * box with its lose zone, the holder and the fruit levels. The box comes before the holder, which
 * takes the body of the box's inside as its boundaries. Each catalogue row then becomes two
 * templates, one for a fruit in the hand and one for a fruit that falls, and the falling ones
 * share two effect pools. The manager is handed back so that the caller can attach the widgets.
 */
#include "minigames/fruit_merge/fruit_merge_board.h"

#include "engine/widgets/particles.h"
#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/holder.h"
#include "shell/catalogue/catalogue_value.h"

namespace veyra {
namespace {

constexpr Vec2 kBoxArtCentre{0, -1.05f};
/// The view reaches a little beyond the box's foot and the holder's top, so that neither touches the edge of a wide
/// window. A tall one shows more, as every stage does.
constexpr float kViewHalfHeight = 5.3f;
// With the half height above, the view runs from y = -5.4 to 5.2, around a floor at -4.36 and a
// holder at 3.85.
constexpr Vec2 kViewCentre{0, -0.1f};
constexpr float kHolderY = 3.85f;
constexpr float kHandY = 3.12f;
/// The walls are far thicker and higher than they are drawn, so that nothing is ever squeezed through or over them.
constexpr float kWallThickness = 4;
constexpr float kWallHeight = 60;
/// A fruit's drawing is this much wider than the fruit, for its leaves.
constexpr float kFruitArtSize = 1.2f;

/// A decoration that circles the place where it starts.
class MoveCirlceWorld : public Component {
 public:
  MoveCirlceWorld(float speed, float radius) : speed(speed), radius(radius) {}

  void OnFirstFrame() override { centerPosition = node().position(); }
  void OnFrame() override { node().SetPosition(centerPosition + Direction(Degrees(GameTime().now * speed)) * radius); }

 private:
  Vec2 centerPosition;
  float speed;  ///< Radians a second.
  float radius;
};

void AddFireflies(Node& world) {
  float speed = 0.5f;
  for (Vec2 place : {Vec2{-3.9, 3.9}, {3.9, 4.1}, {-4, -1.2}, {4.1, 1.2}, {-8, 2.2}, {8, 1.6}}) {
    // The sign flips at each step and the size grows, so successive fireflies circle in opposite
    // directions: -0.575, 0.661, -0.760 and so on, up to about 1 radian a second.
    speed *= -1.15f;
    Node& firefly = kit::Art(world, "Firefly", "ui/sparkle", {0.3, 0.3}).SetColor(theme::kGold).At(kCenter, place);
    firefly.Add<MoveCirlceWorld>(speed, 0.2f);
  }
}

RigidBody& AddBlock(Node& world, std::string name, const Rect& area, const BodyOptions& options = {}) {
  return world.AddChild(std::move(name)).SetPosition(area.center()).Add<RigidBody>(Collider::Box(area.size()), options);
}

/// Answers the zone that spans its inside.
RigidBody& AddBox(Node& world) {
  const auto [low, high] = kFruitBox;
  StageArt(world, "Box", "fruit_merge/box", kBoxArtCentre);
  // The floor runs from x = -7.11 to 7.11, under both walls, which leaves no gap at the corners.
  AddBlock(world, "Floor", {low - Vec2{kWallThickness, kWallThickness}, {high.x + kWallThickness, low.y}});
  AddBlock(world, "LeftWall", {{low.x - kWallThickness, low.y}, {low.x, kWallHeight}}, {.friction = 0.1f});
  AddBlock(world, "RightWall", {{high.x, low.y}, {high.x + kWallThickness, kWallHeight}}, {.friction = 0.1f});
  // The zone begins at the box's top, y = 2.24, so a fruit dropped from the hand at 3.12 starts
  // inside it. The timer's reset on leaving the zone keeps a fruit that falls through from adding
  // up time.
  AddBlock(world, "LoseZone", {{low.x, high.y}, {high.x, kWallHeight}}, {.trigger = true}).node().tag = kLoseZoneTag;
  // Only its bounds are asked for, so it stays out of the simulation.
  auto& inside = AddBlock(world, "boundaries", kFruitBox);
  inside.SetEnabled(false);
  return inside;
}

ThrowFruitController& AddHolder(Node& world, RigidBody& inside, float moveSpeed) {
  Node& holder = world.AddChild("Holder").SetY(kHolderY);
  // The line is sized in scaled-up units and this node shrinks it back, so in the world it
  // measures 3.12 + 4.36 = 7.48, from the hand down to the floor.
  Node& aimLine = holder.AddChild("AimLine").SetY(kHandY - kHolderY).SetScale(1 / kStageScale);
  kit::Panel(aimLine, "Line", kWhite.WithAlpha(0.3f)).SetSize({2, (kHandY - kFruitBox.min.y) * kStageScale}).Dock(kTop);
  aimLine.Add<SuikaAimLine>();
  StageArt(holder, "Jellyfish", "fruit_merge/holder");
  Node& hand = holder.AddChild("fruitTransform").SetY(kHandY - kHolderY);

  auto& mover = holder.Add<SuikaPlayerController>();
  mover.moveSpeed = moveSpeed;
  mover.boundaries = inside;
  mover.fruitThrowTransform = hand;
  auto& thrower = holder.Add<ThrowFruitController>();
  thrower.fruitTransform = hand;
  return thrower;
}

void BuildExplosion(Node& node) { node.SetSize({1.1, 1.1}).Add<Image>("fruit_merge/burst"); }

// The particles live 0.8 s at most, less than the one second after which the node goes back to its
// pool.
void BuildJuice(Node& node) {
  node.Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle", "ui/circle"},
                                    .colors = {theme::kGold, theme::kCoral, theme::kTeal, kWhite},
                                    .burst = 14,
                                    .radius = 0.3f,
                                    .speed = {2, 4.5f},
                                    .life = {0.4f, 0.8f},
                                    .size = {0.15f, 0.35f},
                                    .endScale = 0.3f,
                                    .gravity = {0, -6},
                                    .drag = 2})
      .playOnShow = true;
}

void AddFruitLevels(FruitSelector& selector, const CatalogueValue& rows, Node& effects) {
  const Ref<ObjectPool> explosions = effects.Add<ObjectPool>("Explosion", BuildExplosion);
  const Ref<ObjectPool> juice = effects.Add<ObjectPool>("Juice", BuildJuice);

  for (const CatalogueValue& row : rows.Items(FruitSelector::kLevels)) {
    // The level is the row's place, so the order in the catalogue decides what merges into what.
    // The three lists at the end of the loop grow together, which keeps one index valid for all of
    // them.
    const int level = static_cast<int>(selector.fruits.size());
    const float radius = row["radius"].Float(0.1f, kFruitBox.size().x / 4);
    const float mass = row["fruitMass"].Float(0.1f);
    const int points = row["pointWhenDestroyed"].Int(0, 100'000);

    // Both lambdas capture by value, because the templates outlive this turn of the loop.
    const Template held = [=](Node& fruit) {
      // A radius of 0.5 gives scale 1, so the drawing is 1.2 wide around a fruit 1 wide.
      fruit.SetSize({kFruitArtSize, kFruitArtSize}).SetScale(2 * radius).Add<Image>();
      auto& info = fruit.Add<FruitInfo>();
      info.fruitIndex = level;
      info.pointWhenDestroyed = points;
      info.fruitMass = mass;
      info.circle = Collider::Circle(radius);
      fruit.Add<FruitAnimation>();
    };
    const Template falling = [=](Node& fruit) {
      held(fruit);
      fruit.tag = kFruitTag;
      fruit.Add<RigidBody>(Collider::Circle(radius), BodyOptions{.kind = BodyKind::Dynamic,
                                                                 .layer = kFruitLayer,
                                                                 .friction = 0.3f,
                                                                 .bounciness = 0.12f,
                                                                 .angularDrag = 1.5f});
      fruit.Add<ColliderInformer>();
      fruit.Add<SuikaGameOverTrigger>();
      auto& combiner = fruit.Add<FruitCombiner>();
      combiner.explosions = explosions;
      combiner.particles = juice;
    };
    selector.skinPack.fruitSkins.push_back({level, row["normalSprite"].Art(), row["cuteSprite"].Art()});
    selector.noPhysicsFruits.push_back({held, 2 * radius});
    selector.fruits.push_back({falling, 2 * radius});
  }
}

}  // namespace

SuikaGameManager& BuildFruitMergeBoard(Node& root) {
  const auto tuning = CatalogueValue::Open("fruit_merge.json");
  Camera& camera = BuildStage(root, "fruit_merge/backdrop", tuning["gravity"].Float(1, 30));
  camera.SetOrthographicSize(kViewHalfHeight);
  camera.SetPosition(kViewCentre);
  Node& world = camera.world();
  AddFireflies(world);
  auto& holder = AddHolder(world, AddBox(world), tuning["moveSpeed"].Float(0.1f));

  // Dropped and merged fruits end up under this one node: the thrower is given it as the parent,
  // and merges spawn beneath the manager's node, which is the same.
  Node& fruits = world.AddChild("Fruits");
  holder.parentAfterThrow = fruits;
  auto& game = fruits.Add<SuikaGameManager>();
  game.timeUntilLose = tuning["timeUntilLose"].Float(1);
  AddFruitLevels(fruits.Add<FruitSelector>(), tuning["fruits"], world.AddChild("Effects"));

  auto& photographer = root.Add<SuikaScreenshotController>();
  photographer.captureCamera = camera;
  photographer.captureView = {{-4.9, -5}, {4.9, 4.8}};
  return game;
}

}  // namespace veyra
