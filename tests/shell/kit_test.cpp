/*
 * Builds one screen from the kit's widgets and works it with a simulated finger that taps, types,
 * drags and holds. BuildGallery gives the nodes their names, and both the driver scripts and Find
 * look them up by name, so renaming Mail, Amount, Sort, Disabled or Pull breaks the tests. The
 * frame hook of the driver lets the last test watch a button frame by frame.
 */
#include "shell/kit/kit.h"

#include <cstdlib>

#include "drive/driver.h"
#include "engine/audio.h"
#include "shell/kit/ui_button.h"
#include "support/test_game.h"

namespace veyra {
namespace {

using namespace kit;

/// Every widget of the kit on one screen.
void BuildGallery(Node& root) {
  // The raised layer puts the gallery above what the started game shows, so that the finger
  // reaches these widgets.
  Backdrop(root.Fill().SetLayer(theme::layer::kOverStartUp));
  BackButton(root, "Back");
  OnDark(Title(root, "Title", "Widget kit")).Dock(kTopLeft, {66, -16});
  Node& chips = Row(root, "Chips", {.fitWidth = true, .fitHeight = true}).Dock(kTopRight, {-14, -10});
  Chip(chips, "Passes", "currency/pass", 110, "Plus").amount.SetText("100");
  Chip(chips, "Lumion", "currency/lumion").amount.SetText("10000");
  IconButton(chips, "Account", "user");

  Node& card = Card(root, "Card", {470, 316}).Dock(kLeft, {14, 2});
  Header(card, "Moonlit Lullaby");
  Node& rows = Column(card, "Rows", {.align = kTopLeft}).Fill({.all = 16, .top = 56});
  // Each call adds another row with the same name, "Line", so a row cannot be found by name; the
  // widgets in it can.
  auto line = [&]() -> Node& { return Row(rows, "Line", {.fitWidth = true, .fitHeight = true}); };
  Node& words = line();
  Tag(words, "Tag", "Limited banner");
  Stars(words, "Stars", 5);
  // One label mixes a sprite tag, a code point escape that reaches the label as text, a plain
  // emoji, a symbol and Cyrillic letters, so a gap in any of these shows up in the picture.
  Body(words, "Body", "Wavy 120<sprite name=moonpearl> \\U0001F353🌸 ★ Привет").FitSize();
  Node& tabs = line();
  SetSelected(Tab(tabs, "Head", "Head"), true);
  Tab(tabs, "Legs", "Legs");
  TextButton(tabs, "Cream", "Cancel");
  // Must stay disabled: a test below expects the tap on it to be refused.
  PrimaryButton(tabs, "Disabled", "Send").SetInteractable(false);
  IconButton(tabs, "Trash", "trash", Tone::Coral);
  Node& fields = line();
  Field(fields, "Mail", "E-mail");
  Choice(fields, "Sort", {"Newest", "Oldest", "Best liked"});
  Node& bars = line();
  // With whole numbers the drag in the test ends on a step and can be compared exactly.
  Range(bars, "Amount").SetRange(0, 10).wholeNumbers = true;
  ProgressBar(bars, "Progress", {180, 16}, theme::kCoral).fillAmount = 0.6f;
  // The card is 470 wide and the column keeps 16 free on both sides, which leaves 438. The limit
  // of 430 makes the caption wrap inside that.
  Caption(rows, "Caption",
          "A caption says, in softer ink and on as many lines as it needs, what a player may not know.")
      .SetAlign(kLeft)
      .FitSize(430);

  Node& well = Well(Card(root, "List", {286, 230}).Dock(kTopRight, {-14, -65}), "Well").Fill({.all = 12, .bottom = 15});
  // The grid has to scroll: the well is 262 wide, so after the padding at most three 74 wide tiles
  // fit in a row. Nine tiles then need at least 222 of height, and the well has 230 - 12 - 15 =
  // 203.
  Node& grid = ScrollGrid(well, "Tiles", {.cell = {74, 74}, .padding = {.all = 8}}).content();
  for (std::string name :
       {"selune", "avrena", "doriak", "kestrin", "pomelle", "tesska", "marlow", "fennick", "ondra"}) {
    Button& tile = Tile(grid, "Tile", {74, 74});
    Art(tile, "Portrait", "characters/" + name + "/portrait").Fill({.all = 5});
    // One tile is selected and another disabled, so these states can be compared with the plain
    // tiles around them.
    SetSelected(tile, name == "avrena");
    tile.SetInteractable(name != "marlow");
  }
  Node& glass = Glass(root, "Glass", {286, 72}).Dock(kRight, {-14, -120});
  Spinner(glass, "Spinner").At(kLeft, {40, 0});
  OnDark(Heading(glass, "Heading", "Over the art"));

  Node& bar = Row(root, "Bar", {.align = kLeft}).Strip(kBottom, theme::kBottomBarHeight, {.left = 14, .right = 14});
  IconTextButton(bar, "Shop", "shop", "Shop", Tone::Night);
  SecondaryButton(bar, "Bots", "Bots");
  // The flexible gap takes the width left over and pushes the pull button to the far end.
  bar.AddChild("Gap").SetFlex(1);
  PrimaryButton(bar, "Pull", "<sprite name=ticket> Pull ×10", {150, 48});
}

TEST(KitTest, EveryControlAnswersAFinger) {
  TestGame game;
  Node& gallery = game.engine().scene().Spawn("Gallery", BuildGallery);
  // Sort is tapped to open its list, and "Oldest" is the second option, hence the value 1 below.
  game.Run("tap Mail\n type tide@example.com\n drag Amount 40 0\n tap Sort\n tap \"Oldest\"\n expect Oldest");
  EXPECT_EQ(gallery.Find("Mail")->Require<TextField>().text(), "tide@example.com");
  EXPECT_EQ(gallery.Find("Amount")->Require<Slider>().value(), 7);
  EXPECT_EQ(gallery.Find("Sort")->Require<Dropdown>().value(), 1);
  // The driver throws for a control that cannot be tapped, so a script cannot pass over a disabled
  // button unnoticed.
  EXPECT_THROW(game.Run("tap Disabled"), std::runtime_error);

  // Empties the list of sounds from the earlier taps; what follows then belongs to Pull alone, one
  // sound for one tap.
  game.engine().audio().TakeOneShots();
  game.Run("tap Pull");
  EXPECT_EQ(game.engine().audio().TakeOneShots(), std::vector<EventReference>{"buttonPressed"});
  // For whoever changes the kit and wants to look at it.
  if (const char* file = std::getenv("VEYRA_KIT_SHOT")) game.Run(std::string("wait 1\n shot ") + file);
}

TEST(KitTest, AHeldButtonTellsItsFirstFrameAndItsRelease) {
  TestGame game;
  Node& gallery = game.engine().scene().Spawn("Gallery", BuildGallery);
  auto& held = gallery.Find("Pull")->Require<UIButton>();
  int downs = 0;
  int ups = 0;
  float longest = 0;
  // The button is read after each step, so a flag that stayed up for a second frame would be
  // counted twice and fail the test.
  game.driver().aroundFrame = [&](const Action& step) {
    step();
    downs += held.ButtonDown();
    ups += held.ButtonUp();
    longest = std::max(longest, held.currentPressTime);
  };
  // The finger stays down for 3 s, but currentPressTime must stop at exactly 2.
  game.Run("hold Pull 3");
  EXPECT_EQ(std::tuple(downs, ups, longest), std::tuple(1, 1, 2.0f));
}

}  // namespace
}  // namespace veyra
