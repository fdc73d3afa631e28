/*
 * Steps a headless engine at a fixed frame length and checks how rigid bodies fall, rest, touch,
 * overlap triggers and answer point queries. The constructor loads a scene whose camera world
 * carries the physics, then spawns the floor through it, so a test adds just its own bodies.
 * Events write into locals of the test, and an error left over at teardown fails it.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/engine.h"

namespace veyra {
namespace {

/// A world with a floor whose top is at y = 0.
class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    engine.AddScene("World", [this](Node& root) {
      world = root.AddChild("Camera").Fill().Add<Camera>().world().Add<PhysicsWorld>();
    });
    engine.LoadScene("World");
    // A box 2 high centred at y = -1 reaches up to 0, so a ball of radius 0.5 lies still with its
    // centre at 0.5, the height the tests look for.
    floor = Make({0, -1}, Collider::Box({40, 2}), {});
  }
  void TearDown() override { EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{}); }

  RigidBody& Make(Vec2 at, const Collider& collider, const BodyOptions& options) {
    return world->node()
        .Spawn("RigidBody", [&](Node& node) { node.SetPosition(at).Add<RigidBody>(collider, options); })
        .Require<RigidBody>();
  }
  RigidBody& Ball(Vec2 at) { return Make(at, Collider::Circle(0.5f), {.kind = BodyKind::Dynamic}); }
  void Run(float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrame) engine.Step(kFrame);
  }

  static constexpr float kFrame = 1 / 60.0f;
  Engine engine{{.headless = true}};
  Ref<PhysicsWorld> world;
  Ref<RigidBody> floor;
};

TEST_F(PhysicsTest, AFallingBodyGlidesOnEveryFrameAndComesToRest) {
  RigidBody& ball = Ball({0, 6});
  int begun = 0, stayed = 0;
  ball.onContactBegin.Subscribe(ball, [&](RigidBody& other) { begun += floor == &other; });
  floor->onContactStay.Subscribe(ball, [&](RigidBody&) { ++stayed; });

  Run(0.1f);
  float lastFall = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ball.node().position().y;
    engine.Step(kFrame);
    const float fall = before - ball.node().position().y;
    EXPECT_GT(fall, lastFall) << "frame " << frame;
    lastFall = fall;
  }
  Run(2);
  EXPECT_NEAR(ball.node().position().y, 0.5f, 0.02f);
  EXPECT_EQ(begun, 1);
  EXPECT_GT(stayed, 50);
}

TEST_F(PhysicsTest, OnlyADynamicBodyMovesAndOnlyWhileTimeRuns) {
  RigidBody& ball = Ball({0, 6});
  Run(0.5f);
  GameTime().scale = 0;
  const Vec2 paused = ball.node().position();
  Run(1);
  EXPECT_EQ(ball.node().position(), paused);

  GameTime().scale = 1;
  ball.SetKind(BodyKind::Kinematic);
  ball.node().SetPosition({3, 4});
  Run(1);
  EXPECT_EQ(ball.node().position(), Vec2(3, 4));

  ball.SetKind(BodyKind::Dynamic);
  Run(2);
  EXPECT_NEAR(ball.node().position().x, 3, 0.01f);
  EXPECT_NEAR(ball.node().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ATriggerNoticesABodyWithoutStoppingIt) {
  RigidBody& zone = Make({0, 4}, Collider::Box({4, 1}), {.trigger = true});
  RigidBody& ball = Ball({0, 6});
  std::string heard;
  // Stay events repeat, so a mark is added just when it differs from the last one: enter, many
  // stays, exit and landing read as [-]*. A contact raised by the zone would put a star before the
  // bracket closes.
  const auto note = [&heard](char event) {
    return [&heard, event](RigidBody&) {
      if (!heard.ends_with(event)) heard += event;
    };
  };
  zone.onTriggerEnter.Subscribe(zone, note('['));
  ball.onTriggerStay.Subscribe(ball, note('-'));
  ball.onTriggerExit.Subscribe(ball, note(']'));
  ball.onContactBegin.Subscribe(ball, note('*'));
  Run(2);
  EXPECT_EQ(heard, "[-]*");
}

TEST_F(PhysicsTest, ListenersMayDestroyAndMakeBodies) {
  // The outer balls stand 0.9 from the middle one, less than two radii, so it overlaps both. The
  // first contact destroys two of the three and spawns another; the second must then not be
  // reported, hence one call.
  Ref<RigidBody> middle = Ball({0, 0.5f});
  Ball({-0.9f, 0.5f});
  Ball({0.9f, 0.5f});
  Ref<RigidBody> made;
  int calls = 0;
  middle->onContactBegin.Subscribe(*world, [&](RigidBody& other) {
    if (floor == &other) return;
    ++calls;
    other.node().Destroy();
    middle->node().Destroy();
    made = Ball({5, 3});
  });
  Run(2);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(made->node().position().y, 0.5f, 0.02f);

  engine.LoadScene("World");
  Run(0.1f);
  EXPECT_FALSE(made);
}

TEST_F(PhysicsTest, APointFindsTheShownBodiesThatHoldIt) {
  RigidBody& ball = Ball({9, 9});
  ball.node().SetPosition({2, 0});
  EXPECT_EQ(world->BodiesAt({2, -0.2f}), (std::vector{floor.get(), &ball}));
  // The point is 0.45 off on both axes, inside the ball's bounding square but 0.64 from its
  // centre, so the round shape itself has to be tested.
  EXPECT_TRUE(world->BodiesAt({2.45f, 0.45f}).empty());
  floor->SetShown(false);
  EXPECT_EQ(world->BodiesAt({2, -0.2f}), std::vector{&ball});
}

}  // namespace
}  // namespace veyra
