/*
 * Drives buttons, lists, text fields and labels with posted input, and checks drawing by reading
 * pixels back from captured screens. Layout settles when frames run, so tests that depend on it
 * run some before measuring. Pixel tests rely on the 800 x 450 canvas, on rows that run downwards
 * and on four bytes per pixel, while widget positions grow upwards. Many sizes are picked so that
 * a wrong result lands on a clearly different pixel or count.
 */
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/utf8.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/text_layout.h"
#include "engine_fixture.h"

namespace veyra {
namespace {

using WidgetsTest = EngineFixture;
using Kind = InputEvent::Kind;

TEST_F(WidgetsTest, ATapReachesOnlyAnUncoveredUsableButton) {
  int clicks = 0;
  auto& group = NewNode().Fill().Add<Group>();
  auto& button = group.node().AddChild("Button").Add<Button>().SetSize({100, 40}).Bind(group, [&] { ++clicks; });
  Node& cover = NewNode().Fill().Hide();
  cover.touchTarget = true;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // The press starts on the button but is released 100 units away, well past its 20 units of half
  // height, so it is no click.
  Swipe(kMiddle, kMiddle + Vec2{0, 100});
  cover.Show();
  Tap(kMiddle);
  // From here the cover lets touches through, so the next two taps are stopped by the group and
  // then by the button itself. The last tap of the test, with the cover still shown, proves that
  // it does.
  cover.Add<Group>().blocksInput = false;
  group.interactable = false;
  Tap(kMiddle);
  group.interactable = true;
  button.SetInteractable(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, DraggingAListScrollsItInPlaceOfClickingARow) {
  auto& view = NewNode({200, 100}).Add<ScrollView>();
  view.content().Add<Stack>(Stack::Axis::Column, StackOptions{.spacing = 0, .stretch = true, .fitHeight = true});
  int clicked = -1;
  for (int i = 0; i < 10; ++i)
    view.content().AddChild("Row").Add<Button>().SetSize({0, 40}).Bind(view, [&, i] { clicked = i; });
  Frames();
  Swipe(kMiddle, kMiddle + Vec2{0, 30});
  EXPECT_EQ(clicked, -1);
  Wait(3);
  EXPECT_GT(view.offset().y, 30) << "it glides on";
  // Position 0 is the bottom. Ten rows of 40 in a view of 100 leave a range of 300, which is the
  // offset expected.
  view.SetVerticalPosition(0);
  EXPECT_EQ(view.offset().y, 300);
  Tap(kMiddle + Vec2{0, 70});
  EXPECT_EQ(clicked, -1) << "that row lies outside the mask";
  // This is 90 below the top of the view, or 390 into the content, within the last row at 360 to
  // 400.
  Tap(kMiddle - Vec2{0, 40});
  EXPECT_EQ(clicked, 9);
}

TEST_F(WidgetsTest, ARecyclingListKeepsFewCellsForManyEntries) {
  auto& view = NewNode({200, 100}).Add<ScrollView>();
  auto& list = view.node().Add<RecyclingList>(GridOptions{.cell = {100, 50}, .spacing = {}});
  list.buildCell = [](Node&) {};
  list.bindCell = [](Node& cell, int index) { cell.tag = std::to_string(index); };
  list.SetCount(10'000);
  view.SetVerticalPosition(0);
  Frames();
  EXPECT_LE(view.content().childCount(), 6);
  ASSERT_TRUE(list.CellAt(9999));
  EXPECT_EQ(list.CellAt(9999)->tag, "9999");
  // Cells 100 wide make two columns in a view of 200, so the last entry sits in the right one, its
  // centre 50 right of the middle and 25 up from the bottom edge.
  EXPECT_EQ(list.CellAt(9999)->CanvasBounds().center(), kMiddle + Vec2(50, -25));
}

TEST_F(WidgetsTest, ARecyclingGridBindsSpareRowsAroundTheViewAndClearingLetsGoOfItsCells) {
  auto& view = NewNode({200, 100}).Add<ScrollView>();
  auto& list = view.node().Add<RecyclingList>(GridOptions{.cell = {100, 50}, .spacing = {}, .columns = 2});
  // With two columns a row starts at twice its number: rows 9 to 13 hold entries 18 to 27. Back at
  // the top, rows 0 to 2 and one spare below reach entry 7.
  list.spareRows = 1;
  list.buildCell = [](Node&) {};
  list.bindCell = [](Node& cell, int index) { cell.name = "Entry" + std::to_string(index); };
  list.SetCount(100);
  view.SetOffset({0, 500});
  Frames();
  // Rows 10 and 11 are in sight and row 12 touches the edge; one more row on each side.
  for (int index : {18, 19, 26, 27}) EXPECT_TRUE(list.CellAt(index)) << index;
  EXPECT_FALSE(list.CellAt(17));
  EXPECT_FALSE(list.CellAt(28));
  view.SetOffset({0, 0});
  Frames();
  EXPECT_TRUE(list.CellAt(7));
  EXPECT_FALSE(list.CellAt(8));
  // The top needs 8 cells where 10 were in use, so two are left over. A leftover that kept its
  // name would be found as an entry that is no longer shown.
  EXPECT_EQ(view.content().Find("Entry18"), nullptr) << "a spare cell kept the name of what it showed";
  EXPECT_LE(view.content().childCount(), 10);
  list.Clear();
  Frames();
  EXPECT_EQ(view.content().childCount(), 0);
  EXPECT_EQ(view.Range().y, 0);
  list.SetCount(3);
  // Clearing must leave the list usable, and setting a count binds cells at once, without a frame
  // in between.
  EXPECT_TRUE(list.CellAt(2));
}

TEST_F(WidgetsTest, WidthsFlowDownAndHeightsUpWithinOneFrame) {
  Node& column = NewNode({300, 0});
  column.Add<Stack>(Stack::Axis::Column, StackOptions{.padding = {.all = 10}, .stretch = true, .fitHeight = true});
  auto& label = column.AddChild("Text").Add<Label>("The tide comes in and the tide goes out").FitHeight();
  Frames();
  float before = column.size().y;
  column.SetWidth(100);
  Frames();
  EXPECT_GT(column.size().y, before);
  // The width of 100 less 10 of padding on each side gives the label 80. Its wrapped height, plus
  // 20, must reach the column in the same frame.
  EXPECT_NEAR(column.size().y, label.PreferredSize(80).y + 20, 0.01f);
}

TEST_F(WidgetsTest, TextThatIsTooMuchShrinksAndThenEndsInAnEllipsis) {
  auto& label = NewNode({100, 20}).Add<Label>("Moonlit Lullaby!", 15.0f);
  EXPECT_LT(label.layout().fontSize, 15);
  // Ending in the last character shows that the text was made smaller and not cut.
  EXPECT_EQ(label.layout().glyphs.back().character, U'!');
  label.SetText(std::string(500, 'w'));
  EXPECT_EQ(label.layout().fontSize, Label::kSmallestSize);
  EXPECT_EQ(label.layout().glyphs.back().character, U'…');
  EXPECT_LE(label.layout().size.x, 101);
  // The sprite tag takes no visible character and the complete escape becomes its emoji. The
  // unclosed tag and the short escape stay as typed, and the invalid byte becomes the replacement
  // character.
  EXPECT_EQ(label.SetText("a<sprite name=banana>\\U0001F600<b \\U12\xFF").VisibleText(), "a😀<b \\U12\uFFFD");
}

TEST_F(WidgetsTest, AFieldEditsByCharacterAndKeepsKeysFromTheGame) {
  auto& field = NewNode({200, 40}).Add<TextField>(TextField::Kind::Password, 15.0f, kBlack, Insets{});
  Tap(kMiddle);
  Post({.kind = Kind::Text, .text = "añ🌊z"});
  engine.input().SetClipboard("X\n");
  // Left steps before the z, and Backspace removes the whole wave, four bytes of UTF-8. Paste
  // drops the line break in a field of one line, Copy gives nothing away from a password, and
  // Space is kept from the game while the field has the focus.
  for (Key key : {Key::Left, Key::Backspace, Key::Paste, Key::Copy, Key::Space})
    Post({.kind = Kind::KeyDown, .key = key});
  EXPECT_EQ(field.text(), "añXz");
  EXPECT_EQ(field.label->VisibleText(), "••••");
  EXPECT_EQ(engine.input().Clipboard(), "X\n");
  EXPECT_FALSE(engine.input().KeyHeld(Key::Space));
}

TEST_F(WidgetsTest, TheCaretStandsAfterTheLastLetterOfALineAndBetweenLettersNotOverThem) {
  engine.SetScreen({1280, 720, 96});
  for (TextField::Kind kind : {TextField::Kind::Line, TextField::Kind::Password, TextField::Kind::Paragraph}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Node& node = NewNode({200, 60});
    auto& field = node.Add<TextField>(kind, 15.0f, kWhite, Insets{});
    // The text is what is green, and the caret what is red and not green.
    field.label->node().Find("Caret")->Get<Box>()->color = Color::Hex(0xFF0000);
    // The caret's columns, and those inked by the text beside it.
    const auto look = [&] {
      // Caret and text are told apart by taking two captures, one with the caret lit and one after
      // it has blinked off.
      const Picture shown = engine.CaptureScreen();
      Wait(0.6f);  // The caret blinks off.
      const Picture text = engine.CaptureScreen();
      const auto at = [&](const Picture& picture, int x, int y) { return &picture.rgba[(y * picture.width + x) * 4]; };
      // Both start beyond the picture on the wrong side, so finding no caret leaves right less
      // than left.
      int left = text.width, right = -1;
      std::vector<int> caretRows;
      for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
          if (at(shown, x, y)[0] - at(shown, x, y)[1] <= 64) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          // Rows are visited in order, so comparing with the last one kept is enough to list each
          // once. They limit the ink search to the caret's own line, which matters when a
          // paragraph has two.
          if (caretRows.empty() || caretRows.back() != y) caretRows.push_back(y);
        }
      }
      std::vector<int> inked;
      for (int x = 0; x < text.width; ++x) {
        if (std::ranges::any_of(caretRows, [&](int y) { return at(text, x, y)[1] > 48; })) inked.push_back(x);
      }
      // A fatal assertion cannot be used in a lambda that returns a value, so this one lets the
      // test go on.
      EXPECT_GE(right, left) << "no caret";
      return std::tuple{left, right, inked};
    };
    const auto expectAfterTheInk = [&] {
      auto [left, right, inked] = look();
      // Guards the call to back() below, which an empty list would make undefined. Columns are
      // gathered from left to right, so the last is the rightmost.
      ASSERT_FALSE(inked.empty());
      EXPECT_LT(inked.back(), left) << "over the last letter";
    };

    Tap(kMiddle);
    Post({.kind = Kind::Text, .text = "OLDSALTX"});
    expectAfterTheInk();
    if (kind == TextField::Kind::Paragraph) {
      Post({.kind = Kind::Text, .text = "\nSEA"});
      // Three steps pass A, E and S and the fourth crosses the line break, so the caret ends up
      // after the X of the first line.
      for (int i = 0; i < 4; ++i) Post({.kind = Kind::KeyDown, .key = Key::Left});
      expectAfterTheInk();
    } else {
      Post({.kind = Kind::KeyDown, .key = Key::Left});
      // One step back puts the caret between T and X, so there must be ink on both sides of it.
      auto [left, right, inked] = look();
      EXPECT_TRUE(std::ranges::any_of(inked, [&](int x) { return x < left; }));
      EXPECT_TRUE(std::ranges::any_of(inked, [&](int x) { return x > right; })) << "not between two letters";
    }
    node.Destroy();
  }
}

TEST_F(WidgetsTest, ACaptureShowsOrderMasksAndGroupAlpha) {
  NewNode().Fill().Add<Box>(Color::Hex(0x0000FF));
  Node& window = NewNode({100, 100});
  window.Add<Mask>();
  window.Add<Group>().alpha = 0.5f;
  // The window covers columns 350 to 450 and rows 175 to 275. The box hangs 25 below its top, from
  // row 200, and is wide enough to reach past the mask on both sides, so each probe below tests
  // one rule alone.
  window.AddChild("Red").SetSize({300, 300}).Dock(kTop).SetY(-25).Add<Box>(Color::Hex(0xFF0000));
  auto picture = Picture::Decode(engine.CaptureScreen().EncodePng());
  ASSERT_TRUE(picture);
  auto redAt = [&](int x, int y) { return picture->rgba[(y * picture->width + x) * 4]; };
  // Red at half alpha over blue: 255 * 0.5 is about 128.
  EXPECT_NEAR(redAt(400, 260), 128, 2);
  EXPECT_EQ(redAt(400, 190), 0) << "above the box; rows run downwards";
  EXPECT_EQ(redAt(460, 260), 0) << "outside the mask";
  EXPECT_FALSE(Picture::Decode(picture->EncodePng(), 1000)) << "more pixels than the limit";
}

TEST_F(WidgetsTest, AFullGlyphAtlasStartsAfreshAndTextIsDrawnAsBefore) {
  int cleared = 0;
  const LogSink sink([&](LogLevel, std::string_view line) { cleared += line.starts_with("Font asset cleared"); });
  Label& label = NewNode().Fill().Add<Label>().SetFontSize(120);
  const auto draw = [&](char32_t emoji) {
    label.SetText(EncodeUtf8(std::u32string{emoji, emoji + 1, emoji + 2, emoji + 3}));
    return engine.CaptureScreen().rgba;
  };
  const auto first = draw(U'🐀');
  // Each draw brings four new glyphs until the atlas is full and the log says it was cleared. The
  // upper bound ends the loop after at most 61 draws if that never happens, and the count below
  // then fails.
  for (char32_t emoji = U'🐄'; cleared == 0 && emoji < U'📸'; emoji += 4) draw(emoji);
  EXPECT_EQ(cleared, 1);
  // Another place in the atlas rounds a little differently.
  const auto again = draw(U'🐀');
  int largestDifference = 0;
  for (std::size_t i = 0; i < first.size(); ++i)
    largestDifference = std::max(largestDifference, std::abs(again[i] - first[i]));
  EXPECT_LE(largestDifference, 2);
}

TEST_F(WidgetsTest, ARoundedBoxLooksTheSameFromCornerMasksAsFromTriangles) {
  // Corners that all match are drawn from a mask; one a fifth of a unit larger makes the other box go as triangles.
  for (auto [left, oddCorner] : {std::pair{0.05f, 30.0f}, std::pair{0.55f, 30.2f}}) {
    // The boxes stand exactly half a window apart and are otherwise alike, so a pixel of the left
    // one is compared with the pixel half the width further right. That needs an even width.
    Box& box = NewNode().Span({left, 0.3f}, {left + 0.4f, 0.7f}).Add<Box>(Color::Hex(0xE04060), 30);
    box.corners.bottomLeft = oddCorner;
    box.SetBorder(3, Color::Hex(0xFFF0C0)).SetShadow(10).SetGradient(Color::Hex(0xE04060), Color::Hex(0x4060E0));
  }
  // A corner's mask is made once it has been asked for in two frames.
  engine.CaptureScreen();
  const Picture drawn = engine.CaptureScreen();
  ASSERT_EQ(drawn.width % 2, 0);
  int largest = 0, apart = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width / 2; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        const int difference = std::abs(drawn.rgba[(y * drawn.width + x) * 4 + channel] -
                                        drawn.rgba[(y * drawn.width + x + drawn.width / 2) * 4 + channel]);
        largest = std::max(largest, difference);
        apart += difference > 24;
      }
    }
  }
  // Triangles cut a little off each arc; a wrong cell or mapping would differ wholly, and over whole edges.
  EXPECT_LE(largest, 96);
  EXPECT_LE(apart, 400);
}

TEST_F(WidgetsTest, AnOutlineGoesRoundTheTextUnderItsFill) {
  Label& label = NewNode().Fill().Add<Label>("I").SetFontSize(80).SetColor(Color::Hex(0x0000FF));
  auto inkedColumns = [&](int channel) {
    const Picture drawn = engine.CaptureScreen();
    const int row = drawn.height / 2;
    int count = 0;
    for (int x = 0; x < drawn.width; ++x) count += drawn.rgba[(row * drawn.width + x) * 4 + channel] > 128;
    return count;
  };
  const int fill = inkedColumns(2);
  label.SetOutline(4, Color::Hex(0xFF0000));
  // On the middle row, blue counts the fill and red the outline. An outline drawn over the fill
  // would narrow the blue.
  EXPECT_EQ(inkedColumns(2), fill) << "the fill lies over the outline";
  const int outline = inkedColumns(0);
  EXPECT_GE(outline, 4) << "two pixels or more on each side";
}

TEST_F(WidgetsTest, APictureIsDrawnInPlaceAndWithoutSeamsWhenTrimmedShrunkAndCutIntoBands) {
  // Green but for a clear top quarter and a clear left quarter.
  Picture source{1600, 900, std::vector<std::uint8_t>(1600 * 900 * 4)};
  // Shown at half size, the clear parts end at column 200 and row 112.5. The probes lie close on
  // either side of these, so a trimmed picture stretched or shifted by a few pixels would miss
  // them.
  for (int y = 225; y < 900; ++y) {
    for (int x = 400; x < 1600; ++x) source.rgba[(y * 1600 + x) * 4 + 1] = source.rgba[(y * 1600 + x) * 4 + 3] = 255;
  }
  NewNode().Fill().Add<Image>(Sprite(source));
  Picture drawn = engine.CaptureScreen();
  auto greenAt = [&](int x, int y) { return drawn.rgba[(y * drawn.width + x) * 4 + 1]; };
  EXPECT_EQ(greenAt(197, 300), 0);
  EXPECT_EQ(greenAt(500, 110), 0);
  // Walks down one column through all the ink, so a gap or a blended line where two bands meet
  // shows up as a row below 255.
  for (int y = 115; y < 450; ++y) ASSERT_EQ(greenAt(203, y), 255) << "row " << y;
}

TEST_F(WidgetsTest, APictureMostlyClearIsDrawnOnlyWhereItHasInkAndWhole) {
  // Clear but for its lower right quarter, half covered in green, turned and added to what lies under it: a pixel drawn
  // twice where two of its parts meet would be brighter, and one left out darker. A dot of ink in each corner keeps it
  // from being trimmed.
  Picture source{128, 128, std::vector<std::uint8_t>(128 * 128 * 4)};
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      const bool corner = (x == 0 || x == 127) && (y == 0 || y == 127);
      if (corner || (x >= 64 && y >= 64)) source.rgba[(y * 128 + x) * 4 + 1] = source.rgba[(y * 128 + x) * 4 + 3] = 128;
    }
  }
  Image& picture = NewNode({420, 420}).SetPosition({-30, 20}).SetRotation(10).Add<Image>(Sprite(source));
  picture.additive = true;
  engine.CaptureScreen();  // Loads the picture.
  CountPixelsHandedOver(true);
  const std::uint64_t before = PixelsHandedOver();
  const Picture drawn = engine.CaptureScreen();
  // Counted as a share of the window's 360,000 pixels and as a difference, so whatever the counter
  // held before does not matter.
  const double windows = static_cast<double>(PixelsHandedOver() - before) / (800 * 450);
  CountPixelsHandedOver(false);

  // The whole square takes half a window; its inked quarter and the cells beside it and at the corners, a third of it.
  EXPECT_LT(windows, 0.25);
  auto greenAt = [&](int x, int y) { return static_cast<int>(drawn.rgba[(y * drawn.width + x) * 4 + 1]); };
  // Green of 128 at an alpha of 128 adds 128 * 128 / 255, about 64, to what lies below. Drawn
  // twice, a pixel would gain about 128.
  const int background = greenAt(0, 0), inked = background + 64;
  // The quarter is convex, so between two pixels wholly inside it on a row or a column, all are.
  int inside = 0;
  for (int y = 0; y < drawn.height; ++y) {
    int first = drawn.width, last = -1;
    for (int x = 0; x < drawn.width; ++x) {
      ASSERT_LE(greenAt(x, y), inked + 1) << x << ", " << y;
      if (greenAt(x, y) >= inked - 1) first = std::min(first, x), last = x;
    }
    for (int x = first; x <= last; ++x) ASSERT_GE(greenAt(x, y), inked - 1) << x << ", " << y;
    // A row without ink leaves last at -1 and first at the width, which would count as negative
    // without the max.
    inside += std::max(last - first + 1, 0);
  }
  // The same check down the columns finds a gap that runs along a whole row, which the pass over
  // rows would take for a row without ink.
  for (int x = 0; x < drawn.width; ++x) {
    int first = drawn.height, last = -1;
    for (int y = 0; y < drawn.height; ++y) {
      if (greenAt(x, y) >= inked - 1) first = std::min(first, y), last = y;
    }
    for (int y = first; y <= last; ++y) ASSERT_GE(greenAt(x, y), inked - 1) << x << ", " << y;
  }
  // The quarter is 210 pixels square; its edge is smoothed over a texel, three pixels.
  EXPECT_GT(inside, 205 * 205);
}

TEST_F(WidgetsTest, PicturesThatOverlapKeepTheirOrderWhenDrawsOnOneTextureAreGathered) {
  auto plain = [](std::uint8_t red, std::uint8_t blue) {
    Picture picture{8, 8, {}};
    for (int i = 0; i < 64; ++i) picture.rgba.insert(picture.rgba.end(), {red, 0, blue, 255});
    return Sprite(picture);
  };
  const Sprite red = plain(255, 0), blue = plain(0, 255);
  // Red under blue, red over blue, and blue apart, which may be drawn together with the first blue.
  const std::pair<float, const Sprite*> placed[] = {{0.1f, &red}, {0.2f, &blue}, {0.4f, &red}, {0.7f, &blue}};
  // The list order is the drawing order. On 800 columns the pictures cover 80 to 240, 160 to 400,
  // 320 to 480 and 560 to 720, the first blue being wider so that it reaches under the second red.
  for (auto [left, sprite] : placed) {
    NewNode()
        .Span({left, 0.4f}, {left + (sprite == &blue && left < 0.5f ? 0.3f : 0.2f), 0.6f})
        .Add<Image>(*sprite, Image::Mode::Stretch);
  }
  Picture drawn = engine.CaptureScreen();
  auto redAt = [&](int x) { return drawn.rgba[(225 * drawn.width + x) * 4] == 255; };
  auto blueAt = [&](int x) { return drawn.rgba[(225 * drawn.width + x) * 4 + 2] == 255; };
  EXPECT_TRUE(redAt(100));
  // Columns 200 and 360 lie in the two overlaps. Gathering both blues after the second red would
  // turn 360 blue, and gathering both reds first would do the same.
  EXPECT_TRUE(blueAt(200));
  EXPECT_TRUE(blueAt(300));
  EXPECT_TRUE(redAt(360));
  EXPECT_TRUE(redAt(440));
  EXPECT_TRUE(blueAt(640));
  // Column 520 is in the gap between the second red and the last blue, so joining draws must not
  // fill the space between them.
  EXPECT_FALSE(redAt(520) || blueAt(520));
}

}  // namespace
}  // namespace veyra
