/*
 * Builds the frame, the stall and the product tiles that the shop and the tailor share, and leaves
 * the click actions to the caller. PaintProductTile depends on MakeProductTile having run on the
 * same node.
 */
#include "commerce/shop/stall.h"

namespace veyra {

StallScreen BuildStallScreen(Node& parent, std::string name, std::string title, std::string backName) {
  Node& root = kit::Layer(parent, std::move(name), theme::layer::kFullScreen).Hide();
  kit::Backdrop(root);
  kit::ScreenTitle(root, std::move(title));
  return {.root = root,
          .back = kit::BackButton(root, std::move(backName)),
          .wallets =
              kit::Row(root, "Wallets", {.align = kRight}).Strip(kTop, theme::kTopBarHeight, {.right = theme::kMargin}),
          .contents = root.AddChild("Contents").SetSize({772, 380}).At(kCenter, {0, -24})};
}

Node& BuildStall(Node& parent, float width) {
  const Sprite awning = "shop/awning";
  Node& stall = kit::Card(parent, "Stall").Strip(kRight, width);
  Image& canopy = stall.AddChild("Awning").Add<Image>(awning, Image::Mode::Tiled);
  // Stretches the picture so that a whole number of copies fits. With a picture 100 wide and a
  // stall of 626, 6.26 rounds to 6 and the scale is 626 / 600, about 1.04. The stall must be at
  // least half a picture wide, or the count rounds to 0.
  canopy.tileScale = width / (std::round(width / awning.size().x) * awning.size().x);
  canopy.Strip(kTop, awning.size().y * canopy.tileScale, {.top = 4});
  kit::Panel(stall, "Beam", theme::kHeader, Box::kPill)
      .SetBorder(2, theme::kInk)
      .Strip(kTop, 11, {.all = -4, .top = -2});
  return stall;
}

Button& MakeProductTile(Node& node, float footerHeight) {
  constexpr float kNameHeight = 20;
  Box& face = node.Add<Box>(kWhite, 14).SetBorder(1.5f, theme::kCardEdge).SetShadow(4);
  Button& tile = kit::Pressable(node);
  tile.face = face;
  // The plate stops above the name and the footer: a footer of 42 puts its lower edge at 62.
  Node& plate = kit::Panel(node, "Plate", kWhite, 10).Fill({.all = 5, .bottom = footerHeight + kNameHeight});
  kit::Art(plate, "Glow", "ui/glow").SetColor(kWhite.WithAlpha(0.7f)).Fill();
  tile.icon = kit::Art(plate, "Picture").Fill({.all = 2});
  tile.label = kit::Body(node, "Name")
                   .SetFontSize(13)
                   .SingleLine()
                   .Strip(kBottom, kNameHeight, {.all = 4, .bottom = footerHeight});
  return tile;
}

void PaintProductTile(Button& tile, Color colour) {
  // The plate is found by the name that MakeProductTile gave it, so the two must be changed
  // together.
  tile.node().Find("Plate")->Require<Box>().SetGradient(colour, Lerp(colour, kWhite, 0.55f));
}

}  // namespace veyra
