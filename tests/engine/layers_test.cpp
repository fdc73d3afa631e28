// What stands still is shown from layers, and what a layer covers whole is not drawn at all.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/renderer.h"
#include "engine/widgets/graphic.h"
#include "engine_fixture.h"

namespace veyra {
namespace {

class LayersTest : public EngineFixture {
 protected:
  static constexpr Vec2 kWindow{800, 450};

  /// Plays so many frames, in each of which `move` sets things moving first, and answers the pixels that each handed
  /// over, in windows.
  std::vector<double> PixelsOfFrames(int count, const std::function<void(int frame)>& move) {
    CountPixelsHandedOver(true);
    std::vector<double> pixels;
    for (int frame = 0; frame < count; ++frame) {
      move(frame);
      const std::uint64_t before = PixelsHandedOver();
      Frames();
      engine.Draw(true);
      pixels.push_back(static_cast<double>(PixelsHandedOver() - before) / (kWindow.x * kWindow.y));
    }
    CountPixelsHandedOver(false);
    return pixels;
  }

  /// A backdrop over the whole window, and a square on it for a test to move, so that there is always something to
  /// draw as it is: answers the square.
  Node& BackdropAndMover() {
    NewNode(kWindow).Add<Box>(Color::Hex(0x2040A0));
    Node& mover = NewNode({60, 60});
    mover.Add<Box>(Color::Hex(0xE04020));
    return mover;
  }

  /// A clear panel of three boxes, one over another, so that it is worth a layer.
  void ClearPanel() {
    for (int i = 0; i < 3; ++i) NewNode({500, 400}).SetPosition({100, 0}).Add<Box>(Color::Hex(0x30C060, 0.6f), 16.0f);
  }

  /// Messages on the panel, one under another from `top`, so far apart, each hidden until a test shows it.
  std::vector<Node*> HiddenMessages(int count, float top, float apart) {
    std::vector<Node*> messages;
    for (int i = 0; i < count; ++i) {
      messages.push_back(&NewNode({120, 40}).SetPosition({60, top - apart * i}));
      messages.back()->Add<Box>(Color::Hex(0xF0F0F0), 12.0f);
      messages.back()->Hide();
    }
    return messages;
  }

  /// The pixels of the last of 31 such frames.
  double PixelsOfTheLastFrame(const std::function<void(int frame)>& move) { return PixelsOfFrames(31, move).back(); }

  /// The pixels of the last of 41 such frames, by when all that stands still has settled into the fewest layers.
  double PixelsOnceSettled(const std::function<void(int frame)>& move) { return PixelsOfFrames(41, move).back(); }

  /// The pixels of the frame shown that differ from drawing it piece by piece by more than rounding.
  int DifferingFromWhole() {
    auto [shown, whole] = engine.CompareShownWithWhole();
    EXPECT_EQ(shown.rgba.size(), whole.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < std::min(shown.rgba.size(), whole.rgba.size()); ++i) {
      differing += std::abs(shown.rgba[i] - whole.rgba[i]) > 4;
    }
    return differing;
  }
};

TEST_F(LayersTest, WhatAStillPanelCoversWholeIsNotDrawnAndThePictureStaysTheSame) {
  Node& mover = BackdropAndMover();
  // Rounded, so that only the renderer can tell where it hides what lies under it; two, so that it is worth a layer.
  for (int i = 0; i < 2; ++i) NewNode(kWindow).Add<Box>(Color::Hex(0x30C060), 20.0f);

  // The panel from its layer, and the backdrop only at the rounded corners; the square under it not at all.
  EXPECT_LT(PixelsOfTheLastFrame([&](int frame) { mover.SetPosition({300.0f + frame % 40, 200}); }), 1.2);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, WhatAnOpaquePanelHidesIsLeftOutBeforeAnyLayerExists) {
  // Changing in every frame, as on a screen just opened, so that nothing is drawn from a layer.
  Box& backdrop = NewNode(kWindow).Add<Box>(Color::Hex(0x2040A0));
  Node& mover = NewNode({60, 60});
  mover.Add<Box>(Color::Hex(0xE04020));
  Box& panel = NewNode(kWindow).Add<Box>(Color::Hex(0x30C060), 20.0f);
  Box& over = NewNode({200, 100}).Add<Box>(Color{1, 1, 1, 0.5f}, 20.0f);
  auto move = [&](int frame) {
    mover.SetPosition({100.0f + frame % 40, 50});
    backdrop.color = Color::Hex(frame % 2 ? 0x2040A0 : 0x2040A2);
    panel.color = Color::Hex(frame % 2 ? 0x30C060 : 0x30C062);
    over.color.a = 0.5f + 0.01f * (frame % 2);
  };
  // The panel whole, the light box over it, and the backdrop only in the tiles along the edges, where the panel's
  // rounded corners and sides are drawn soft; the square under it not at all.
  EXPECT_LT(PixelsOfTheLastFrame(move), 1.5);
  EXPECT_EQ(DifferingFromWhole(), 0);
  // Not opaque, it hides nothing.
  panel.color.a = 0.9f;
  EXPECT_GT(PixelsOfTheLastFrame([&](int frame) {
              move(frame);
              panel.color.a = 0.9f;
            }),
            2);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, AnOpaquePictureFittedOverTheWindowLeavesOutAllUnderIt) {
  Node& mover = BackdropAndMover();
  // Of the window's proportions, as a backdrop drawn at its picture's size is, and larger, so that it may sway.
  Picture sea{32, 18, {}};
  for (int i = 0; i < 32 * 18; ++i) sea.rgba.insert(sea.rgba.end(), {20, 70, static_cast<std::uint8_t>(i % 200), 255});
  Node& picture = NewNode(kWindow * 1.1f);
  picture.Add<Image>(Sprite(sea));

  // Nothing stands still over the backdrop, so only the cover leaves it and the square out.
  EXPECT_LT(PixelsOfTheLastFrame([&](int frame) {
              mover.SetPosition({300.0f + frame % 40, 200});
              picture.SetPosition({-20.0f - frame % 20, -10});
            }),
            1.1);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, AColourLaidOverAPictureThatHidesAllIsMixedIntoItAndABlackVeilDarkensAllUnderIt) {
  Picture sea{32, 18, {}};
  for (int i = 0; i < 32 * 18; ++i) sea.rgba.insert(sea.rgba.end(), {40, 120, 200, 255});
  Node& picture = NewNode(kWindow * 1.1f);
  picture.Add<Image>(Sprite(sea));
  Box& night = NewNode(kWindow * 1.2f).Add<Box>(Color{0.1f, 0.05f, 0.3f, 0.5f});
  Node& mover = NewNode({60, 60});
  mover.Add<Box>(Color::Hex(0xE04020));
  Box& veil = NewNode(kWindow).Add<Box>(Color{0, 0, 0, 0});
  NewNode({80, 40}).SetPosition({-200, 120}).Add<Box>(Color::Hex(0x30C060));

  // The sea and the night over it in one pass, as it all moves.
  auto move = [&](int frame) {
    picture.SetPosition({-20.0f - frame % 20, -10});
    mover.SetPosition({100.0f + frame % 40, 50});
  };
  EXPECT_LT(PixelsOfTheLastFrame(move), 1.1);
  auto [shown, whole] = engine.CompareShownWithWhole();
  // Away from the square and the green box: the sea, with half the night over it.
  const std::uint8_t* pixel = &shown.rgba[(20 * shown.width + 20) * 4];
  EXPECT_NEAR(pixel[0], (40 + 0.1 * 255) / 2, 1.5);
  EXPECT_NEAR(pixel[1], (120 + 0.05 * 255) / 2, 1.5);
  EXPECT_NEAR(pixel[2], (200 + 0.3 * 255) / 2, 1.5);

  // A veil that fades in darkens all under it in place of being drawn, but not the green box over it.
  EXPECT_LT(PixelsOfTheLastFrame([&](int frame) {
              move(frame);
              veil.SetAlpha(0.2f + 0.02f * frame);
            }),
            1.1);
  EXPECT_EQ(DifferingFromWhole(), 0);
  night.SetAlpha(0);
  EXPECT_LT(PixelsOfTheLastFrame([&](int frame) {
              move(frame);
              veil.SetAlpha(0.2f + 0.02f * frame);
            }),
            1.1);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, APanelJustOpenedIsSoonDrawnFromALayerButWhatChangesNowAndThenIsKeptOutOfIt) {
  Node& mover = BackdropAndMover();
  // Hidden at first, as a panel is until it opens: two, so that it is worth a layer.
  std::vector<Node*> panels;
  for (int i = 0; i < 2; ++i) {
    panels.push_back(&NewNode(kWindow));
    panels.back()->Add<Box>(Color::Hex(0x30C060), 20.0f);
    panels.back()->Hide();
  }
  // On the panel, a count that changes every few frames.
  Box& count = NewNode({80, 40}).SetPosition({-200, 120}).Add<Box>(Color::Hex(0xF0D040));
  const std::vector<double> pixels = PixelsOfFrames(61, [&](int frame) {
    mover.SetPosition({300.0f + frame % 40, 200});
    if (frame == 20) {
      for (Node* panel : panels) panel->Show();
    }
    count.color = Color::Hex(frame / 6 % 2 ? 0xF0D040 : 0xD0F040);
  });
  // The frames just after the panel opened draw it piece by piece, the upper one hiding the middle of what lies under
  // it, but not its soft edges; a few frames on, it is drawn from its layer, and only its rounded corners let the
  // backdrop show.
  EXPECT_GT(pixels[21], 1.5);
  EXPECT_LT(pixels[27], 1.2);
  // Were the count to join the layer each time it stood still for a while, the layer would be drawn anew each time it
  // changed, three windows at a time.
  double sum = 0;
  for (int frame = 36; frame <= 60; ++frame) sum += pixels[frame];
  EXPECT_LT(sum / 25, 1.3);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, APanelOpenedOverAnotherIsKeptTooWhileWhatLiesUnderBothMoves) {
  NewNode(kWindow).Add<Box>(Color::Hex(0x2040A0));
  std::vector<Node*> movers;
  auto addMover = [&] {
    Node& mover = NewNode({40, 40});
    mover.Add<Box>(Color::Hex(0xE04020));
    movers.push_back(&mover);
  };
  // Each panel dims all under it; the second lies over the first, which lies over a moving square.
  auto addPanel = [&](Vec2 at) {
    NewNode(kWindow).Add<Box>(Color{0, 0, 0, 0.4f});
    for (int i = 0; i < 2; ++i) NewNode({420, 300}).SetPosition(at).Add<Box>(Color::Hex(0x30C060), 20.0f);
  };
  addMover();
  for (int i = 0; i < 2; ++i) NewNode(kWindow).Add<Box>(Color::Hex(0x6030C0, 0.5f), 20.0f);
  addMover();
  addPanel({150, 60});
  addMover();
  addPanel({230, 100});

  // Both panels and the layer under them from their pictures, the dimming beside them, the squares and the backdrop:
  // 2.6 windows. The second panel's dimming joins the first's layer but around the squares; if it had to lie over
  // them whole, it would take 3.2 windows, and drawn piece by piece, the second panel would cost a window more.
  EXPECT_LT(PixelsOnceSettled([&](int frame) {
              for (Node* mover : movers) mover->SetPosition({20.0f + frame % 40, 20});
            }),
            2.9);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, AStillPanelAndAButtonAcrossTheWindowFromItAreDrawnFromOneLayer) {
  Node& mover = BackdropAndMover();
  // Clear enough that none hides another, over the square that moves; the button lies far from both.
  for (int i = 0; i < 3; ++i) NewNode({300, 300}).SetPosition({200, 0}).Add<Box>(Color::Hex(0x30C060, 0.5f));
  NewNode({40, 40}).SetPosition({-340, 150}).Add<Box>(Color::Hex(0xF0D040));
  // The backdrop as it is, the square, and the panel from its tiles of the layer: 1.53 windows. Its boxes drawn one by
  // one would take 1.76, as its bounds with the button's hold far more than they fill.
  EXPECT_LT(PixelsOnceSettled([&](int frame) { mover.SetPosition({150.0f + frame % 40, 0}); }), 1.65);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, APanelClosedAndOpenedAgainSoonGrowsFromThePicturesItHad) {
  NewNode(kWindow).Add<Box>(Color::Hex(0x2040A0));
  Node& panel = NewNode({400, 250});
  panel.pressedAsPicture = true;
  for (int i = 0; i < 3; ++i) panel.AddChild("Part").Fill().Add<Box>(Color::Hex(0x30C060 + i * 0x101010), 20.0f);
  auto grow = [&](int frame) { panel.pressScale = 0.88f + 0.003f * frame; };
  const double asPicture = PixelsOfTheLastFrame(grow);
  // Closed for a moment, as by a player who changes their mind, and opened again.
  panel.SetShown(false);
  PixelsOfFrames(10, [](int) {});
  panel.SetShown(true);
  const std::vector<double> again = PixelsOfFrames(3, grow);
  for (double each : again) EXPECT_LT(each, asPicture + 0.05);
  // Drawn piece by piece, its boxes would cost its pixels three times.
  panel.pressedAsPicture = false;
  EXPECT_GT(PixelsOfTheLastFrame(grow), asPicture + 0.4);
}

TEST_F(LayersTest, MessagesThatComeToAStillPanelOneAfterAnotherLeaveItsLayersAsTheyAre) {
  Node& mover = BackdropAndMover();
  // A panel, the messages that will come to it, and a bar that lies over the edge of each.
  ClearPanel();
  const std::vector<Node*> messages = HiddenMessages(4, 150, 50);
  for (int i = 0; i < 2; ++i) NewNode({40, 380}).SetPosition({120, 0}).Add<Box>(Color::Hex(0xD0A040, 0.7f), 12.0f);
  auto move = [&](int frame) { mover.SetPosition({-300.0f + frame % 40, 0}); };
  const double still = PixelsOfFrames(61, move).back();
  EXPECT_EQ(DifferingFromWhole(), 0);
  // One comes every eight frames, as while a player chats. The first parts the panel's layer from the bar's; the next
  // change neither until the first has stood still for half a second. Were each to join them after a few frames, both
  // would be drawn anew then, and again as the next came: 3.2 windows more each time.
  const std::vector<double> chatting = PixelsOfFrames(30, [&](int frame) {
    move(frame);
    if (frame % 8 == 0) messages[frame / 8]->Show();
  });
  for (int frame = 1; frame < std::ssize(chatting); ++frame) EXPECT_LT(chatting[frame], still + 0.2) << frame;
  EXPECT_EQ(DifferingFromWhole(), 0);
  // Left alone, the panel and its messages are soon drawn from one layer again.
  EXPECT_LT(PixelsOfFrames(61, move).back(), still + 0.05);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, AMessageThatComesWhileMuchMovesAroundThePanelIsNotTakenForAScreenComeBackTo) {
  Node& mover = BackdropAndMover();
  ClearPanel();
  // One message, and two in its place, shown in turn, as a list that scrolls back and forth between the same places.
  const std::vector<Node*> messages = HiddenMessages(3, 100, 60);
  messages[0]->Show();
  // Stars that drift beside the panel in every frame, more of them than all else, as around a doll.
  std::vector<Node*> stars;
  for (int i = 0; i < 16; ++i) {
    stars.push_back(&NewNode({16, 16}));
    stars.back()->Add<Box>(Color::Hex(0xF0E060));
  }
  auto move = [&](int frame) {
    mover.SetPosition({-300.0f + frame % 40, 0});
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetPosition({-340.0f + 20 * (i % 4) + frame % 7, 20.0f * i});
  };
  const double still = PixelsOfFrames(61, move).back();
  // What keeps moving is new to every frame, but leaves no screen. Counted in, it would make each frame one where
  // most is new, as when a screen is come back to: the panel's layer would be kept for it, and the panel drawn piece by
  // piece as the first message went, 3.1 windows more.
  const std::vector<double> chatting = PixelsOfFrames(96, [&](int frame) {
    move(frame);
    messages[0]->SetShown(frame / 8 % 2 == 1);
    messages[1]->SetShown(frame / 8 % 2 == 0);
    messages[2]->SetShown(frame / 8 % 2 == 0);
  });
  for (int frame = 0; frame < std::ssize(chatting); ++frame) EXPECT_LT(chatting[frame], still + 0.5) << frame;
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, ALayerThatChangesInAFewTilesIsDrawnAnewOnlyThereOverThePictureOfTheOneBefore) {
  Node& mover = BackdropAndMover();
  // A clear panel, worth a layer, with a mark at its edge that goes as a note comes beside it.
  ClearPanel();
  Node& mark = NewNode({30, 30}).SetPosition({300, 150});
  mark.Add<Box>(Color::Hex(0xD0A040));
  Node& note = NewNode({60, 30}).SetPosition({0, 100});
  note.Add<Box>(Color::Hex(0xF0F0F0), 8.0f);
  note.Hide();
  auto move = [&](int frame) { mover.SetPosition({-300.0f + frame % 40, 0}); };
  const double still = PixelsOfFrames(61, move).back();
  EXPECT_EQ(DifferingFromWhole(), 0);
  // The panel's layer without the mark, and then with the note once it has stood still, each begin with the panel's
  // pieces: drawn over the picture of the layer before, only the tiles where the mark was are drawn anew. Drawn whole,
  // each would hand over 2.2 windows more than a frame at rest.
  const std::vector<double> pixels = PixelsOfFrames(61, [&](int frame) {
    move(frame);
    if (frame == 0) {
      mark.Hide();
      note.Show();
    }
  });
  for (int frame = 0; frame < std::ssize(pixels); ++frame) EXPECT_LT(pixels[frame], still + 0.3) << frame;
  EXPECT_EQ(DifferingFromWhole(), 0);
  EXPECT_LT(pixels.back(), still + 0.05);
}

TEST_F(LayersTest, APanelThatMovesNowAndThenKeepsThePictureItsLayerIsDrawnInto) {
  Node& mover = BackdropAndMover();
  // Two, so that it is worth a layer once it has stood still for a few frames.
  std::vector<Node*> panels;
  for (int i = 0; i < 2; ++i) {
    panels.push_back(&NewNode({500, 400}));
    panels.back()->Add<Box>(Color::Hex(0x30C060, 0.6f), 16.0f);
  }
  // It steps aside every twelve frames, as a list of messages scrolls as each comes, and its layer goes with it until
  // it is drawn anew. Were the picture given back with it, the driver would make one of the window's size each time.
  const std::uint64_t before = LayerPicturesMade();
  const std::vector<double> pixels = PixelsOfFrames(61, [&](int frame) {
    mover.SetPosition({-300.0f + frame % 40, 0});
    for (Node* panel : panels) panel->SetPosition({frame / 12 * 2.0f, 0});
  });
  EXPECT_LE(LayerPicturesMade() - before, 1u);
  // It was drawn from a layer all the same, in the frames before each step.
  EXPECT_LT(pixels[59], pixels[49]);
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, TwoScreensShownInTurnAreEachDrawnFromTheLayerTheyHadFromTheirFirstFrameBack) {
  Node& mover = BackdropAndMover();
  // Each of three clear panels over the whole window, so that each is worth a layer and neither hides the other.
  auto screen = [&](Color color) {
    Node& root = NewNode(kWindow);
    for (int i = 0; i < 3; ++i) root.AddChild("Panel").Fill().Add<Box>(color, 20.0f);
    return &root;
  };
  Node* first = screen(Color::Hex(0x30C060, 0.4f));
  Node* second = screen(Color::Hex(0xC06030, 0.4f));
  second->Hide();
  auto move = [&](int frame) { mover.SetPosition({-300.0f + frame % 40, 0}); };
  const double still = PixelsOnceSettled(move);
  // As a player leaves a screen and comes back to it within a few frames, again and again.
  const std::vector<double> pixels = PixelsOfFrames(64, [&](int frame) {
    move(frame);
    const bool firstShown = frame / 4 % 2 == 1;
    first->SetShown(firstShown);
    second->SetShown(!firstShown);
  });
  // After a few turns, each is drawn from its layer from the frame it shows again. Drawn piece by piece, its panels
  // would take three windows.
  for (int frame = 40; frame < 64; ++frame) EXPECT_LT(pixels[frame], still + 0.1) << frame;
  EXPECT_EQ(DifferingFromWhole(), 0);
}

TEST_F(LayersTest, APanelGrowingIntoPlaceIsDrawnOnceAndShownScaledButWhatMovesOnItAsItIsAndIsSoonInALayer) {
  NewNode(kWindow).Add<Box>(Color::Hex(0x2040A0));
  Node& panel = NewNode({400, 250});
  panel.pressedAsPicture = true;
  // Boxes over each other, as a panel's card, its header and its body are, then one that moves, and one over it.
  for (int i = 0; i < 3; ++i) panel.AddChild("Part").Fill().Add<Box>(Color::Hex(0x30C060 + i * 0x101010), 20.0f);
  Node& mover = panel.AddChild("Mover").SetSize({40, 40});
  mover.Add<Box>(Color::Hex(0xE04020));
  panel.AddChild("Over").SetSize({100, 40}).SetPosition({0, -80}).Add<Box>(Color::Hex(0xF0D040));
  auto grow = [&](int frame) {
    panel.pressScale = 0.88f + 0.003f * frame;
    mover.SetPosition({-100.0f + frame % 40, 0});
  };
  // Opened and closed again within a few frames, as by a second tap, it draws no picture, which would not pay.
  const std::vector<double> opened = PixelsOfFrames(4, grow);
  for (std::size_t frame = 1; frame < opened.size(); ++frame) EXPECT_LT(opened[frame], opened[0] + 0.1);
  const double asPicture = PixelsOfTheLastFrame(grow);
  // Grown, it is drawn as it is, and what it drew alike while it grew has stood still as long: it joins the layer under
  // it in the next frame, where it would otherwise be drawn piece by piece for several.
  const std::vector<double> grown = PixelsOfFrames(3, [&](int frame) {
    panel.pressScale = 1;
    mover.SetPosition({-100.0f + frame % 40, 0});
  });
  EXPECT_LT(grown[1], 1.2);
  EXPECT_LT(grown[2], 1.2);
  panel.pressedAsPicture = false;
  const double pieceByPiece = PixelsOfTheLastFrame(grow);
  // The backdrop from its layer, but for where the picture is opaque, and the panel from its picture, where its boxes
  // would cost its pixels three times.
  EXPECT_LT(asPicture, 1.2);
  EXPECT_GT(pieceByPiece, asPicture + 0.4);

  // Shown scaled, the picture looks as the panel drawn at that size does, but for smoothing at the edges.
  auto shownAt = [&](bool asOne) {
    panel.pressedAsPicture = asOne;
    PixelsOfTheLastFrame([&](int) { panel.pressScale = 0.93f; });
    EXPECT_EQ(DifferingFromWhole(), 0);
    return engine.CompareShownWithWhole().first;
  };
  const Picture fromPicture = shownAt(true), drawn = shownAt(false);
  ASSERT_EQ(fromPicture.rgba.size(), drawn.rgba.size());
  // Smoothing differs at the edges, where a picture shown a pixel or half a pixel out of place would differ by far
  // more.
  int differing = 0, most = 0;
  for (std::size_t i = 0; i < drawn.rgba.size(); ++i) {
    const int difference = std::abs(fromPicture.rgba[i] - drawn.rgba[i]);
    differing += difference > 64;
    most = std::max(most, difference);
  }
  EXPECT_LT(differing, 400);
  EXPECT_LT(most, 96);
  const std::size_t middle = (static_cast<std::size_t>(drawn.height / 2 + 40) * drawn.width + drawn.width / 2) * 4;
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_NEAR(fromPicture.rgba[middle + channel], drawn.rgba[middle + channel], 2);
}

}  // namespace
}  // namespace veyra
