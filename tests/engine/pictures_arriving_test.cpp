// A screen is never shown with a picture missing: a frame that would show one is held back while it loads, and what a
// player comes back to is kept loaded.
#include <gtest/gtest.h>

#include "engine/widgets/graphic.h"
#include "engine_fixture.h"

namespace veyra {
namespace {

class PicturesArrivingTest : public EngineFixture {
 protected:
  static constexpr Vec2 kWindow{800, 450};

  static Sprite Plain(int width, int height, std::uint8_t shade) {
    Picture picture{width, height, {}};
    picture.rgba.resize(static_cast<std::size_t>(width) * height * 4, shade);
    return Sprite(std::move(picture));
  }

  const FrameShown& Frame() {
    Frames();
    engine.Draw(true);
    return engine.lastFrameShown();
  }

  /// The frames, up to a limit, until one is shown whole.
  int FramesUntilWhole() {
    for (int frame = 1; frame <= 200; ++frame) {
      const FrameShown& shown = Frame();
      if (shown.shown && shown.missing == 0 && shown.standingIn == 0) return frame;
    }
    return -1;
  }
};

TEST_F(PicturesArrivingTest, AFrameIsHeldBackWhileAPictureLoadsAndShownAsItIsWhenOneTakesTooLong) {
  // 64 x 64 pixels at 1,000 a frame: five frames of a worker's.
  engine.PacePicturesAsAPlayersMachine(1000);
  NewNode({64, 64}).Add<Image>(Plain(64, 64, 200));
  // The window fills at once, with its background alone.
  const FrameShown first = Frame();
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(first.missing, 0);
  int held = 0;
  while (!Frame().shown) ++held;
  EXPECT_EQ(engine.lastFrameShown().missing, 0);
  EXPECT_EQ(engine.lastFrameShown().heldBefore, held);
  EXPECT_GE(held, 3);
  EXPECT_TRUE(Frame().shown);

  // One that would take minutes is shown missing after a while, rather than have the window seem to hang.
  NewNode({64, 64}).SetPosition({100, 0}).Add<Image>(Plain(64, 64, 100));
  engine.PacePicturesAsAPlayersMachine(1);
  held = 0;
  while (!Frame().shown) ++held;
  EXPECT_GT(held, 30);
  EXPECT_LT(held, 60);
  EXPECT_EQ(engine.lastFrameShown().missing, 1);
  // And then as it is, until it is whole.
  EXPECT_TRUE(Frame().shown);
}

TEST_F(PicturesArrivingTest, WhatWasSeenLongestIsKeptOverWhatWasSeenSinceButBriefly) {
  // Each is ready in the frame after it is asked for.
  engine.PacePicturesAsAPlayersMachine(1e7);
  // Each near a quarter of the pictures kept in memory for a small window.
  auto screen = [&](std::uint8_t shade) {
    Node& node = NewNode({1600, 1200});
    node.Add<Image>(Plain(1600, 1200, shade));
    node.Hide();
    return Ref<Node>(node);
  };
  Ref<Node> hub = screen(10), brief = screen(20);
  std::vector<Ref<Node>> others = {screen(30), screen(40), screen(50)};
  hub->Show();
  ASSERT_GT(FramesUntilWhole(), 0);
  for (int frame = 0; frame < 300; ++frame) Frame();
  hub->Hide();
  brief->Show();
  ASSERT_GT(FramesUntilWhole(), 0);
  for (int frame = 0; frame < 10; ++frame) Frame();
  brief->Hide();
  // Three at once leave room for only one of the two out of sight.
  for (Ref<Node>& other : others) other->Show();
  ASSERT_GT(FramesUntilWhole(), 0);
  for (int frame = 0; frame < 20; ++frame) Frame();
  for (Ref<Node>& other : others) other->Hide();

  hub->Show();
  EXPECT_EQ(FramesUntilWhole(), 1);
  hub->Hide();
  brief->Show();
  EXPECT_GT(FramesUntilWhole(), 1);
}

TEST_F(PicturesArrivingTest, WhatWasLongInSightIsKeptForASecondAfterItLeaves) {
  engine.PacePicturesAsAPlayersMachine(1e7);
  std::vector<Ref<Node>> screens;
  for (std::uint8_t shade : {10, 20, 30, 40, 50}) {
    Node& node = NewNode({1600, 1200});
    node.Add<Image>(Plain(1600, 1200, shade));
    screens.emplace_back(node.Hide());
  }
  // Four fit; the fifth, in sight while one of them is dragged away, leaves no room for it.
  for (int s = 0; s < 4; ++s) screens[s]->Show();
  ASSERT_GT(FramesUntilWhole(), 0);
  for (int frame = 0; frame < 40; ++frame) Frame();
  auto away = [&](int out, int in, int frames) {
    screens[out]->Hide();
    screens[in]->Show();
    for (int frame = 0; frame < frames; ++frame) Frame();
    screens[in]->Hide();
    screens[out]->Show();
    return FramesUntilWhole();
  };
  EXPECT_EQ(away(3, 4, 30), 1);
  EXPECT_GT(away(3, 4, 90), 1);
}

}  // namespace
}  // namespace veyra
