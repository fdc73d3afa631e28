// The wardrobe's card and its tiles.
#include "collection/costumes/costumes_panel.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr Vec2 kTileSize{80, 96};
constexpr float kNameHeight = 26;

// The frame that both kinds of tile share. An empty name is a placeholder, which
// CostumeButton::Setup replaces with the piece's own; the empty tile keeps "None".
CostumeButton& BuildTile(Node& node, std::string name) {
  auto& tile = node.Add<CostumeButton>();
  node.Add<Box>(kWhite, 12).SetBorder(1.5f, theme::kCardEdge.WithAlpha(0.6f));
  tile.button = kit::Pressable(node);
  tile.button->label = kit::Caption(node, "Name", std::move(name))
                           .SetFontSize(Label::kSmallestSize)
                           .SetColor(theme::kInk)
                           .Strip(kBottom, kNameHeight, {.all = 3});
  // Made before the picture or cross that the callers add, so it takes a layer of its own instead
  // of relying on the order of children.
  tile.selectedIndicator =
      kit::Panel(node, "selectedIndicator", kClear, 12).SetBorder(3, theme::kGold).Fill().node().SetLayer(1);
  Node& badge = kit::Panel(*tile.selectedIndicator, "Badge", theme::kGold, Box::kPill).SetSize({20, 20});
  kit::Icon(badge.At(kTopRight, {-11, -11}), "Check", "check", 13);
  return tile;
}

// The picture is 66 wide in a tile of 80, which leaves 7 on either side.
void BuildCostumeTile(Node& node) { BuildTile(node, "").costumeUI = BuildCostumeUI(node, 66).Dock(kTop, {0, -3}); }

void BuildEmptyTile(Node& node) {
  BuildTile(node, "None");
  kit::Icon(node, "Cross", "close", 32, theme::kCardEdge).At(kTop, {0, -38});
}

}  // namespace

CostumesPanel& BuildCostumesPanel(Node& parent, std::string name) {
  Node& card = kit::Card(parent, std::move(name)).Fill();
  auto& panel = card.Add<CostumesPanel>();
  kit::Header(card, "Wardrobe");
  Node& filters = kit::Row(card, "filterButtons", {.align = kRight}).Strip(kTop, theme::kHeaderHeight, {.right = 14});
  // These must follow the order of kChangeableLayers, because the panel turns a button's index
  // into a layer. A fourth name would read past that array.
  for (const std::string layer : {"Head", "Body", "Legs"}) {
    panel.filterButtons.push_back(kit::Tab(filters, "Filter" + layer, layer, {68, 36}));
  }

  Node& well = kit::Well(card, "Shelves").Fill({.all = 10, .top = theme::kHeaderHeight + 9, .bottom = 13});
  const GridOptions grid{
      .cell = kTileSize, .spacing = {7, 8}, .padding = {.all = 8}, .columns = CostumesPanel::kColumns};
  panel.costumesHolder = kit::ScrollGrid(well, "costumesHolder", grid).content();
  // Starts one tile's height down, at 96, because the empty tile still stands in the first row
  // whenever this text shows.
  panel.emptyText = kit::Body(well, "emptyText", "More costumes come from pulls,\nthe shop and the slot machine.")
                        .SetColor(theme::kInkSoft)
                        .Fill({.all = 12, .top = kTileSize.y})
                        .node();
  // Two pools, because the tiles are built differently: only this kind has a costumeUI, which
  // Setup fills for a real piece.
  panel.costumeButtonTemplate = card.Add<ObjectPool>("CostumeButton", BuildCostumeTile);
  panel.emptyCostumeButtonTemplate = card.Add<ObjectPool>("EmptyCostumeButton", BuildEmptyTile);
  return panel;
}

}  // namespace veyra
