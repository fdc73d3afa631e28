#include "expedition/expedition_screens.h"

#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/effects.h"
#include "expedition/map/map_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

constexpr int kCheatExperience = 20;

void BuildLevelUpPopup(Node& canvas, MapManager& map) {
  // It lets the pointer through, so that it never stands between a player and the rewards under it.
  Node& popup = canvas.AddChild("LevelUpPanel").SetSize({250, 70}).At(kTop, {0, -52}).Hide();
  kit::Art(popup, "Glow", "ui/glow", {300, 300}).SetColor(theme::kGold.WithAlpha(0.5f));
  kit::Panel(popup, "Plate", theme::kHeader, Box::kPill).SetBorder(3, theme::kGold).SetShadow(10).Fill();
  kit::Art(popup, "Quilly", "expedition/quilly_awake").At(kLeft, {38, 0});
  kit::OnDark(kit::Heading(popup, "Words", "Level up!")).At(kCenter, {-2, 0});
  Node& badge = kit::Panel(popup, "Badge", theme::kGold, Box::kPill).SetSize({52, 52}).At(kRight, {-36, 0});
  map.levelUpTMP = kit::Title(badge, "levelUpTMP");
  map.LevelUpPanel = popup;
}

void BuildCheats(Node& canvas, MapManager& map) {
  Node& cheats = kit::Row(canvas, "Cheats").Hide();
  map.ObtainAllEchoButton = kit::TextButton(cheats, "ObtainAllEchoButton", "All echoes");
  kit::TextButton(cheats, "AddExp", "Experience").Bind(map, [&map] { map.AddExp(kCheatExperience); });
}

LoadingPanelManager& BuildFadePanel(Node& root) {
  Node& holder = kit::Layer(root, "LoadingPanel", theme::layer::kBlocker);
  auto& fade = holder.Add<LoadingPanelManager>();
  fade.loadingPanel = kit::Cover(holder, "loadingPanel", kBlack).node();
  fade.NotificationText = kit::Title(*fade.loadingPanel, "NotificationText").SetColor(kWhite.WithAlpha(0));
  return fade;
}

bool PastTheGate() { return AssetsManager::Instance->hideLoadingScreen; }

}  // namespace

void BuildExpedition(Hub& hub) {
  // The managers stand on a node that stays shown, since stamina and the offline pool run all through the hub.
  Node& root = kit::Layer(hub.root, "Expedition", theme::layer::kFullScreen);
  auto& map = root.AddChild("MapManager").Add<MapManager>();
  auto& echoes = root.AddChild("EchoInventoryManager").Add<EchoInventoryManager>();
  echoes.inventoryManager = root.AddChild("InventoryManager").Add<InventoryManager>();
  echoes.echoMergeManager = root.AddChild("EchoMergeManager").Add<EchoMergeManager>();
  map.tuning = ReadFarmingTuning(CatalogueValue::Open("expedition/farming.json"));
  map.BannerCanvas = hub.BannerCanvas;
  // They start once the login gate has been passed: a player who turns back there leaves the save as it was.
  ShowWhile(root.SetShown(PastTheGate()), [&root] { return root.shown() || PastTheGate(); });

  Node& canvas = kit::Layer(root, "MapCanvas").Hide();
  map.MapCanvas = canvas;
  BuildMap(canvas, map, echoes);
  BuildMapPanels(canvas, map, echoes);
  BuildEchoPanel(canvas, echoes);
  BuildLevelUpPopup(canvas, map);
  BuildCheats(canvas, map);

  map.CombatPanel = BuildCombatScene(root);
  map.CombatScene = map.CombatPanel->node();
  map.LoadingPanel = BuildFadePanel(hub.root);
  Button& open = hub.AddNavigation("OpenMapCanvas", "map", "Map");
  open.Bind(map, &MapManager::OpenMapCanvas);
  // The reward for an absence is shown on the map, where it waits for the next visit.
  AddAttentionMark(open, [&map] { return map.HushveilFieldRewardPanel->shown(); });
}

}  // namespace veyra
