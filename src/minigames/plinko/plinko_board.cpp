/*
 * Builds Plinko's world from the tuning values and returns its manager with the holders,
 * templates, borders and ball filled in. The baskets and the pegs between the borders are made
 * later, by the manager through the templates, since their number depends on width and height.
 * Each holder's scale turns the manager's layout units into world units, and the pegs, baskets and
 * borders under it undo that scale to keep their own sizes in world units.
 */
#include "minigames/plinko/plinko_board.h"

#include "shell/catalogue/catalogue_value.h"

namespace veyra {
namespace {

using Manager = PlinkoGameManager;

// In world units. The two holders are scaled so that every basket has a column of pegs above it, and the ball is
// narrower than the gap between an outer peg and its border.
constexpr float kColumnWidth = 1.15f;
constexpr float kRowHeight = 0.66f;
// Rows count up from here. The tenth has its centre at -2.95 + 9 * 0.66 = 2.99, which leaves room
// under the ball at 3.9.
constexpr float kLowestRowY = -2.95f;
constexpr float kBasketY = -4.35f;
constexpr float kBallY = 3.9f;
constexpr float kBallRadius = 0.21f;
constexpr float kPegRadius = 0.1f;
constexpr float kHaloSize = 0.7f;
// More than the ball's radius, so a held ball stays 0.15 off the border's face.
constexpr float kAimMargin = 0.36f;
/// From a border's face to the middle of the pegs beside it: clear of the post, whole in sight, and too close for a
/// ball to pass between.
constexpr float kBorderPegInset = 0.2f;
constexpr float kPostInset = 0.18f;
constexpr int kMostBaskets = 7;
constexpr float kBasketHolderScale = kColumnWidth / Manager::PIXEl;
constexpr Vec2 kPegHolderScale{kColumnWidth / Manager::PIXELPEG, kRowHeight / Manager::PIXELPEG};

void BuildPeg(Node& peg, float bounciness) {
  peg.Add<RigidBody>(Collider::Circle(kPegRadius),
                     BodyOptions{.layer = kPegLayer, .friction = 0, .bounciness = bounciness});
  kit::Art(peg, "Halo", "ui/glow", {kHaloSize, kHaloSize}).SetColor(theme::kSky.WithAlpha(0.55f));
  StageArt(peg, "Bead", "plinko/peg_teal")
      .node()
      .Add<RandomSpriteChoosing>(std::vector<Sprite>{"plinko/peg_teal", "plinko/peg_pink", "plinko/peg_gold"});
}

void BuildBasket(Node& node) {
  // Dividing by the holder's scale of about 0.59 gives a local y near -7.38, which lands at -4.35
  // in the world.
  node.SetY(kBasketY / kBasketHolderScale).SetScale(1 / kBasketHolderScale);
  // Neighbouring boxes are 0.1 apart, which leaves room for the divider, 0.06 wide, between them.
  node.Add<RigidBody>(Collider::Box({kColumnWidth - 0.1f, 0.46f}));
  // Keeps a ball that has landed from rolling on into the next basket.
  Node& divider = node.AddChild("Divider").SetPosition({kColumnWidth / 2, 0.3f}).SetScale(1 / kStageScale);
  const Vec2 dividerSize{0.06f, 0.8f};
  divider.Add<RigidBody>(Collider::Box(dividerSize), BodyOptions{.friction = 0});
  // The same size in canvas units, since the divider's node is scaled down by kStageScale.
  kit::Panel(divider, "Pin", theme::kCard, Box::kPill).SetSize(dividerSize * kStageScale);

  auto& basket = node.Add<BasketScript>();
  Node& front = node.AddChild("Front").SetScale(1 / kStageScale);
  basket.cup = kit::Art(front, "Cup", "plinko/basket").node();
  basket._textScore = kit::Caption(*basket.cup, "_textScore").SetColor(theme::kInk).At(kCenter, {0, -2});
  basket.splash = front.Add<Particles>(ParticleStyle{.sprites = {"currency/lumion", "ui/star"},
                                                     .burst = 14,
                                                     .direction = {55, 125},
                                                     .speed = {140, 260},
                                                     .gravity = {0, -420}});
}

/// `inward` is 1 for the left border and -1 for the right.
Node& AddBorder(Manager& game, Node& holder, std::string name, float inward, float bounciness) {
  // From the border's middle to its inner face, about 1.68. With 5 baskets the left border's
  // middle is at -7.725 * 0.59 = -4.56, so its face is at -2.875, just where the outer basket's
  // column ends.
  const float toFace = (Manager::BORDER_2_BASKET - Manager::PIXEl / 2) * kBasketHolderScale;
  Node& border = holder.AddChild(std::move(name)).SetScale(1 / kBasketHolderScale);
  border.Add<RigidBody>(Collider::Box({2 * toFace, 40}), BodyOptions{.friction = 0, .bounciness = bounciness});
  border.AddChild("Limit").SetX(inward * toFace).SetScale(kAimMargin);
  StageArt(border, "Post", "plinko/post", {inward * (toFace - kPostInset), -0.2f});
  // The short rows leave a gap at each border, which a ball would fall straight down.
  for (int row = 1; row < kMostPlinkoRows; row += 2) {
    Node& peg =
        border.AddChild("Bumper").SetPosition({inward * (toFace + kBorderPegInset), kLowestRowY + kRowHeight * row});
    BuildPeg(peg, bounciness);
    // The row is kept so that SpawnPeg can hide the bumpers above the top row in use.
    game.borderPegs.push_back({row, peg});
  }
  return border;
}

BallScript& AddBall(Node& world) {
  Node& node = world.AddChild(kBallName).SetY(kBallY);
  // Must stay the first child: BallScript shows and hides it as child(0).
  StageArt(node, "Pointer", "plinko/pointer", {0, 0.46f});
  Image& pearl = StageArt(node, "Pearl", "plinko/ball_pearl");
  // Kinematic, so that the ball hangs in place until DropTheBall makes it dynamic.
  node.Add<RigidBody>(Collider::Circle(kBallRadius), BodyOptions{.kind = BodyKind::Kinematic, .angularDrag = 3});
  auto& animator = node.Add<Animator>();
  auto& ball = node.Add<BallScript>();
  ball.looks = {"pearl", "rose", "gold"};
  for (const std::string& look : ball.looks) {
    animator.Add(Clip(look, 1.2f)
                     .Sprites(pearl, {{0, "plinko/ball_" + look}})
                     .Scale(pearl, {{0, 1.05f}, {0.6f, 1.15f}, {1.2f, 1.05f}})
                     .Looping());
  }
  return ball;
}

}  // namespace

float PlinkoBoardWidth(int baskets) { return baskets * kColumnWidth * kStageScale; }

PlinkoGameManager& BuildPlinkoBoard(Node& root, const CatalogueValue& tuning) {
  Node& world = BuildStage(root, "plinko/backdrop", PhysicsWorld::kEarthGravity).world();
  auto& game = world.Add<PlinkoGameManager>();
  game._width = tuning["width"].Int(1, kMostBaskets);
  game._height = tuning["height"].Int(1, kMostPlinkoRows);
  game._highestRate = tuning["highestRate"].Float(0, 1000);
  game._rateIncrase = tuning["rateIncrease"].Float(0, 1000);
  const float bounciness = tuning["bounciness"].Float(0, 0.9f);

  for (Vec2 place : {Vec2{-6.9, -3.5}, {6.2, -3.9}}) {
    Node& starfish = StageArt(world, "Starfish", "plinko/starfish", place).node().SetScale(0.6f);
    starfish.Add<RandomSpriteChoosing>(std::vector<Sprite>{"plinko/starfish", "plinko/starfish_gold"});
    starfish.Add<SpinningAround>();
  }
  kit::Panel(world.AddChild("Backboard").SetScale(1 / kStageScale), "Glass", theme::kNight.WithAlpha(0.6f), 8)
      .SetSize({PlinkoBoardWidth(game._width) + 12, 420});

  // The y comes to -2.95 + 4.3 * 0.8 = 0.49, which puts the manager's row 0 at kLowestRowY.
  game._pegHolder =
      world.AddChild("_pegHolder").SetScale(kPegHolderScale).SetY(kLowestRowY - Manager::INITPOSY * kPegHolderScale.y);
  // Captured by value, because the manager uses the template after this function has returned.
  game._pegPrefab = [bounciness](Node& peg) {
    BuildPeg(peg.SetScale({1 / kPegHolderScale.x, 1 / kPegHolderScale.y}), bounciness);
  };
  game._ball = AddBall(world);

  Node& holder = world.AddChild("_basketHolder").SetScale(kBasketHolderScale);
  game._basketHolder = holder;
  game._basketPrefab = BuildBasket;
  // The floor and then both borders must be added before any basket: the manager takes child(0) as
  // the floor and counts baskets from kFirstBasket.
  Node& floor = holder.AddChild("Floor").SetY(-4.78f / kBasketHolderScale);
  // Dividing by SCALE cancels the width * SCALE that SpawnBasket sets, so the plank spans exactly
  // the columns: 5 baskets give 5 * 1.15 = 5.75 world units.
  kit::Panel(floor.AddChild("Plank").SetScale(1 / kStageScale), "Face", theme::kHeader)
      .SetSize({Manager::PIXEl / Manager::SCALE * kStageScale, 14});
  game._borderLeft = AddBorder(game, holder, "_borderLeft", 1, bounciness);
  game._borderRight = AddBorder(game, holder, "_borderRight", -1, bounciness);

  game._ball->border1 = game._borderLeft->Find("Limit");
  game._ball->border2 = game._borderRight->Find("Limit");
  // The lower limit is above zero so that no tuning takes the chance out of a drop.
  game._ball->scatter = tuning["scatter"].Float(0.1f, 5);
  return game;
}

}  // namespace veyra
