/*
 * Checks that the moving decorations stay near their place over time and that the UI blocker
 * survives overlapping fades. Both tests spawn their own nodes and let the game clock run.
 */
#include "shell/ui/decorations.h"
#include "shell/ui/ui_blocker.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(Decorations, KeepMovingAndNeverDriftFromTheirPlace) {
  constexpr Vec2 kPlace{40, 30};
  TestGame game;
  Node& scenery = game.NewNode().Spawn("Scenery", [&](Node& root) {
    const auto prop = [&](const char* name) -> Node& {
      return root.AddChild(name).SetPosition(kPlace).Add<Image>().node();
    };
    prop("Floating").Add<Floating>();
    prop("floatingv2").Add<floatingv2>();
    prop("GlowImage").Add<GlowImage>();
    prop("MoveCircle").Add<MoveCircle>();
    prop("MovePingPong").Add<MovePingPong>().range = 10;
    prop("ScrollingBackground").Add<ScrollingBackground>().x = 0.3f;
  });
  const auto pose = [](Node& prop) {
    // Each decoration has to change at least one of these four values: x, rotation, opacity or
    // tile offset.
    const Image& image = prop.Require<Image>();
    return std::tuple(prop.position().x, prop.rotation(), image.color.a, image.tileOffset.x);
  };
  // Half a minute gives small errors per frame time to add up into a visible drift.
  game.Wait(30);
  for (Node* prop : scenery.children()) {
    const auto before = pose(*prop);
    game.Wait(0.3f);
    EXPECT_NE(pose(*prop), before) << prop->name;
    EXPECT_NEAR(prop->position().x, kPlace.x, 3.5f) << prop->name;
    EXPECT_NEAR(prop->position().y, kPlace.y, 3.5f) << prop->name;
    EXPECT_LE(std::abs(prop->rotation()), 10) << prop->name;
  }
}

TEST(UIBlocker, ShownInMidFadeOutItEndsOpaqueAndStays) {
  TestGame game;
  // Clears the running game's blocker, so that the static calls reach the one spawned here.
  UIBlocker::instance = {};
  Node& cover = game.NewNode().Spawn("Cover", [](Node& node) { node.Add<Group>().node().Add<UIBlocker>(); });
  game.Frames(2);
  EXPECT_FALSE(cover.shown());
  UIBlocker::Show(1, 0.1f);
  UIBlocker::Hide(0.4f);
  game.Wait(0.2f);
  // Comes during the fade-out and has to cancel it, or the older fade would finish by hiding the
  // cover. The 0.5 is no target opacity: alpha still ends at 1.
  UIBlocker::Show(0.5f, 0.1f);
  game.Wait(1);
  EXPECT_TRUE(cover.shown());
  EXPECT_EQ(cover.Require<Group>().alpha, 1);
}

}  // namespace
}  // namespace veyra
