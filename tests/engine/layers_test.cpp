// What stands still is shown from layers, and what a layer covers whole is not drawn at all.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/widgets/graphic.h"
#include "engine_fixture.h"

namespace veyra {
namespace {

class LayersTest : public EngineFixture {};

TEST_F(LayersTest, WhatAStillPanelCoversWholeIsNotDrawnAndThePictureStaysTheSame) {
  const Vec2 window{800, 450};
  NewNode(window).Add<Box>(Color::Hex(0x2040A0));
  Node& mover = NewNode({60, 60});
  mover.Add<Box>(Color::Hex(0xE04020));
  // Rounded, so that only the renderer can tell where it hides what lies under it; two, so that it is worth a layer.
  for (int i = 0; i < 2; ++i) NewNode(window).Add<Box>(Color::Hex(0x30C060), 20.0f);

  auto pixelsOfAFrame = [&](int frame) {
    mover.SetPosition({300.0f + frame % 40, 200});
    const std::uint64_t before = PixelsHandedOver();
    Frames();
    engine.Draw(true);
    return static_cast<double>(PixelsHandedOver() - before) / (window.x * window.y);
  };
  CountPixelsHandedOver(true);
  for (int frame = 0; frame < 30; ++frame) pixelsOfAFrame(frame);
  // The panel from its layer, and the backdrop only at the rounded corners; the square under it not at all.
  EXPECT_LT(pixelsOfAFrame(30), 1.2);
  CountPixelsHandedOver(false);

  auto [shown, whole] = engine.CompareShownWithWhole();
  ASSERT_EQ(shown.rgba.size(), whole.rgba.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.rgba.size(); ++i) differing += std::abs(shown.rgba[i] - whole.rgba[i]) > 4;
  EXPECT_EQ(differing, 0);
}

TEST_F(LayersTest, APanelOpenedOverAnotherIsKeptTooWhileWhatLiesUnderBothMoves) {
  const Vec2 window{800, 450};
  NewNode(window).Add<Box>(Color::Hex(0x2040A0));
  std::vector<Node*> movers;
  auto addMover = [&] {
    Node& mover = NewNode({40, 40});
    mover.Add<Box>(Color::Hex(0xE04020));
    movers.push_back(&mover);
  };
  // Each panel dims all under it; the second lies over the first, which lies over a moving square.
  auto addPanel = [&](Vec2 at) {
    NewNode(window).Add<Box>(Color{0, 0, 0, 0.4f});
    for (int i = 0; i < 2; ++i) NewNode({420, 300}).SetPosition(at).Add<Box>(Color::Hex(0x30C060), 20.0f);
  };
  addMover();
  for (int i = 0; i < 2; ++i) NewNode(window).Add<Box>(Color::Hex(0x6030C0, 0.5f), 20.0f);
  addMover();
  addPanel({150, 60});
  addMover();
  addPanel({230, 100});

  auto pixelsOfAFrame = [&](int frame) {
    for (Node* mover : movers) mover->SetPosition({20.0f + frame % 40, 20});
    const std::uint64_t before = PixelsHandedOver();
    Frames();
    engine.Draw(true);
    return static_cast<double>(PixelsHandedOver() - before) / (window.x * window.y);
  };
  CountPixelsHandedOver(true);
  for (int frame = 0; frame < 30; ++frame) pixelsOfAFrame(frame);
  // Both panels and the layer under them from their pictures, the dimming beside them, the squares and the backdrop:
  // 3.2 windows. Drawn piece by piece, the second panel would cost a window more.
  EXPECT_LT(pixelsOfAFrame(30), 3.7);
  CountPixelsHandedOver(false);

  auto [shown, whole] = engine.CompareShownWithWhole();
  ASSERT_EQ(shown.rgba.size(), whole.rgba.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.rgba.size(); ++i) differing += std::abs(shown.rgba[i] - whole.rgba[i]) > 4;
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace veyra
