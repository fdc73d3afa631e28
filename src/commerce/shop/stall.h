// The market-stall furniture that the shop and the tailor are built from.
#pragma once

#include <string>

#include "shell/kit/kit.h"

namespace veyra {

struct StallScreen {
  Node& root;      ///< Covers the hub; hidden at first.
  Button& back;    ///< Not bound.
  Node& wallets;   ///< A row at the top right.
  Node& contents;  ///< The room under the top bar, of the same size in every window.
};
StallScreen BuildStallScreen(Node& parent, std::string name, std::string title, std::string backName);
/// A card under a striped awning. Its width is rounded to whole stripes.
Node& BuildStall(Node& parent, float width);

/// Makes a node a tile that shows a picture, its button's `icon`, on a coloured plate, over a name, its `label`.
/// `footerHeight` is left free at the bottom.
Button& MakeProductTile(Node& node, float footerHeight);
void PaintProductTile(Button& tile, Color colour);

}  // namespace veyra
