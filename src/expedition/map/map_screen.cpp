// The map: the sea that scrolls, its islands, and the bars over it.
#include "commerce/credits/credit_system_manager.h"
#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/expedition_screens.h"
#include "expedition/map/map_manager.h"
#include "shell/catalogue/catalogue_value.h"

namespace veyra {
namespace {

/// Starts the view on the farthest island that is open, once the size of the window is known.
class StartView : public Component {
 public:
  // The layout is brought up to date first, since centring needs the final sizes. Each open field
  // then centres the view anew, so the last one wins: with the first three of five fields open,
  // the view rests on the third. This needs HushveilFields to run from near to far.
  void OnFirstFrame() override {
    node().UpdateLayout();
    for (const auto& field : MapManager::Instance->HushveilFields) {
      if (field->LevelReached()) node().Require<ScrollView>().CenterOn(field->node());
    }
  }
};

void BuildSea(Node& canvas, MapManager& map) {
  kit::Cover(canvas, "Deep", theme::kDusk);
  auto& view = kit::Layer(canvas, "MapScroll").Add<ScrollView>(ScrollView::Axes::Both);
  view.node().tag = "MapScroll";
  view.node().Add<StartView>();
  map.mobileInput = view;
  const Sprite sea = "expedition/sea";
  view.content().SetSize(sea.size()).Add<Image>(sea, Image::Mode::Stretch);
  // Fields are kept in the order of the file, on which StartView relies. They are built inside the
  // scrolled content, so that they move with the sea.
  for (const FieldData& field : ReadFields(CatalogueValue::Open("expedition/fields.json"))) {
    map.HushveilFields.emplace_back(BuildField(view.content(), field));
  }
}

}  // namespace

// The names are arguments because the same pair stands over the map, the field's dialog and the
// boss's. The row is returned as well, so that callers can add chips of their own.
MapCounters BuildMapCounters(Node& parent, MapManager& map, std::string catchersName, std::string kelvaneName) {
  Node& row = kit::Row(parent, "Counters", {.align = kRight, .fitWidth = true})
                  .SetSize({0, theme::kTopBarHeight})
                  .Dock(kTopRight, {-theme::kMargin, 0});
  const auto kelvane = kit::Chip(row, std::move(kelvaneName), "currency/kelvane", 118);
  const auto catchers = kit::Chip(row, std::move(catchersName), "currency/catcher", 112, "OpenCatcherConverter");
  // The panel is looked up at the click, because counters are built before the converter is.
  catchers.plus->Bind(map, [&map] { map.CatcherConvertPanel->Show(); });
  return {row, catchers.amount, kelvane.amount};
}

// The sea is built first, so that the bar and the buttons lie over it.
void BuildMap(Node& canvas, MapManager& map, EchoInventoryManager& echoes) {
  BuildSea(canvas, map);

  // Keeps the bar readable over whatever island drifts under it.
  kit::Panel(canvas, "Shade", kWhite)
      .SetGradient(theme::kNight.WithAlpha(0.8f), theme::kNight.WithAlpha(0))
      .Strip(kTop, 84);
  kit::BackButton(canvas, "CloseMapCanvas").Bind(map, &MapManager::CloseMapCanvas);
  kit::ScreenTitle(canvas, "Expedition");
  const auto counters = BuildMapCounters(canvas, map, "CatcherRemainingTMP", "KelvaneTMP");
  map.CatcherRemainingTMP = counters.catchers;
  map.KelvaneTMP = counters.kelvane;
  const auto level = kit::Chip(counters.row, "dataBankLevelText", "expedition/quilly_awake", 118);
  level.root.SetSiblingIndex(0);
  map.dataBankLevelText = level.amount;
  // Goes in front of the level, which went in front of the first two: credits, level, kelvane,
  // catchers.
  BuildExpeditionCreditChip(counters.row).SetSiblingIndex(0);

  map.openTutorailBtn =
      kit::IconButton(canvas, "openTutorailBtn", "info").Dock(kBottomLeft, {theme::kMargin, theme::kMargin});
  echoes.openEchoInventoryBtn =
      kit::IconTextButton(canvas, "openEchoInventoryBtn", "sparkle", "Echoes", kit::Tone::Gold, {140, 46})
          .Dock(kBottomRight, {-theme::kMargin, theme::kMargin});
  map.Exmark =
      kit::Art(*echoes.openEchoInventoryBtn, "Exmark", "expedition/attention").At(kTopRight, {-8, -4}).Hide().node();
}

}  // namespace veyra
