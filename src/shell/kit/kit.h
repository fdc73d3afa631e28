// The widget kit, which makes every panel, button, chip, tab and field. Each function adds a named node to a parent,
// centred until it is placed. Name a node after the field that holds it, or else the operation it calls.
#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "shell/kit/theme.h"

namespace veyra::kit {

/// Cream is the plain choice, Gold a screen's one main action, Teal its second, Night for bars over the backdrop.
enum class Tone { Cream, Gold, Teal, Coral, Violet, Night };

// --- Surfaces
/// An empty node that fills its parent.
Node& Layer(Node& parent, std::string name, int layer = theme::layer::kScreen);
/// A plain rounded box that lets the pointer through.
Box& Panel(Node& parent, std::string name, Color color, float radius = 0);
/// Fills its parent and swallows the pointer: the dimming behind a dialog, or a black cover.
Box& Cover(Node& parent, std::string name, Color color = theme::kDim);
/// The cream card that most things lie on.
Node& Card(Node& parent, std::string name, Vec2 size = {});
/// A coloured band with a title across a card's top, theme::kHeaderHeight high.
Label& Header(Node& card, std::string title, std::string name = "Title");
/// A sunken area of a card, for lists.
Node& Well(Node& parent, std::string name, Vec2 size = {});
/// A dark, half-clear plate that gives light text contrast over art.
Node& Glass(Node& parent, std::string name, Vec2 size = {});
/// The night sea, filling its parent and swallowing the pointer.
Node& Backdrop(Node& parent, std::string name = "Backdrop");
/// Makes a node grow into place each time it is shown.
void PopIn(Node& node);

struct DialogParts {
  Node& root;  ///< Fills the parent and dims it; show and hide this one.
  Node& card;
  Label& title;
  Button& close;  ///< Not bound. Its node is called "Close" followed by the dialog's name.
  Node& body;     ///< The card below the header, with a margin.
};
/// A card with a header and a close button over a dimmed screen. It starts shown.
DialogParts Dialog(Node& parent, std::string name, std::string title, Vec2 size);
/// A dialog that starts hidden, and whose close button hides it again.
DialogParts HiddenDialog(Node& parent, std::string name, std::string title, Vec2 size);
/// The point of a speech bubble: a turned square, to be placed half over the bubble's edge.
Node& SpeechTail(Node& bubble, Color color, float side);

// --- Words and pictures. Text is ink, for cards; OnDark turns it light and outlined, for art and the night sky.
Label& Title(Node& parent, std::string name, std::string text = {});
Label& Heading(Node& parent, std::string name, std::string text = {});
Label& Body(Node& parent, std::string name, std::string text = {});
Label& Caption(Node& parent, std::string name, std::string text = {});
Label& OnDark(Label& label);
/// Fitted into the size, or at the sprite's own.
Image& Art(Node& parent, std::string name, Sprite sprite = {}, Vec2 size = {});
/// One of the white glyphs under "icons/", tinted: `Icon(row, "Lock", "lock")`.
Image& Icon(Node& parent, std::string name, std::string_view glyph, float size = 22, Color color = theme::kInk);
/// A row of stars that fits its content; its children are the stars.
Node& Stars(Node& parent, std::string name, int count, float size = 16);
/// A small pill that fits its words.
Label& Tag(Node& parent, std::string name, std::string text, Tone tone = Tone::Violet);
/// A light pill with a picture and a number; `amount` is called `name`, and the pill `name` + "Chip".
struct ChipParts {
  Node& root;
  Image& icon;
  Label& amount;
  Button* plus;  ///< Where one was asked for; not bound.
};
ChipParts Chip(Node& parent, std::string name, Sprite icon, float width = 104, std::string plusName = {});
/// Answers the fill, whose `fillAmount` is the progress; the track is its node.
Box& ProgressBar(Node& parent, std::string name, Vec2 size, Color color = theme::kTeal);
/// Turns while it is shown.
Image& Spinner(Node& parent, std::string name, float size = 44);

// --- Controls. All shrink when pressed, click, and are greyed while not interactable.
/// The text may hold inline sprites. With no width given it is as wide as the text needs.
Button& TextButton(Node& parent, std::string name, std::string text, Tone tone = Tone::Cream, Vec2 size = {});
Button& PrimaryButton(Node& parent, std::string name, std::string text, Vec2 size = {});
Button& SecondaryButton(Node& parent, std::string name, std::string text, Vec2 size = {});
/// A glyph of "icons/" followed by words.
Button& IconTextButton(Node& parent, std::string name, std::string_view glyph, std::string text,
                       Tone tone = Tone::Cream, Vec2 size = {});
/// Round, with a glyph of "icons/".
Button& IconButton(Node& parent, std::string name, std::string_view glyph, Tone tone = Tone::Cream,
                   float size = theme::kControlHeight);
/// The way back, already in the top left corner.
Button& BackButton(Node& parent, std::string name);
/// The name of a whole screen, already beside the way back.
Label& ScreenTitle(Node& screen, std::string text);
/// A white rounded tile or list row to fill with pictures and words. SetSelected marks it.
Button& Tile(Node& parent, std::string name, Vec2 size);
/// One of a row of tabs. SetSelected marks it.
Button& Tab(Node& parent, std::string name, std::string text, Vec2 size = {});
void SetSelected(Button& tabOrTile, bool selected);
void SetTone(Button& button, Tone tone);
/// Makes any node a button that clicks; pass false for one too large to shrink well.
Button& Pressable(Node& node, bool shrinks = true);

TextField& Field(Node& parent, std::string name, std::string placeholder, Vec2 size = {240, theme::kControlHeight},
                 TextField::Kind kind = TextField::Kind::Line);
Slider& Range(Node& parent, std::string name, float width = 240);
Dropdown& Choice(Node& parent, std::string name, std::vector<std::string> options = {}, float width = 180);

// --- Layout
Stack& Row(Node& parent, std::string name, const StackOptions& options = {});
Stack& Column(Node& parent, std::string name, const StackOptions& options = {});
/// These fill their parent until placed otherwise. Children go into `content()`.
ScrollView& Scroll(Node& parent, std::string name, ScrollView::Axes axes = ScrollView::Axes::Vertical);
/// Its rows take the full width.
ScrollView& ScrollColumn(Node& parent, std::string name, float spacing = 6, const Insets& padding = {.all = 8});
ScrollView& ScrollRow(Node& parent, std::string name, float spacing = 6, const Insets& padding = {.all = 8});
ScrollView& ScrollGrid(Node& parent, std::string name, const GridOptions& options);

}  // namespace veyra::kit
