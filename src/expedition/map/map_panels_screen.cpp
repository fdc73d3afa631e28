// The dialogs of the map: a field's, a boss's, the rewards, the converter and the tutorial.
#include "expedition/drops/reward_row.h"
#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/echoes/friend_echo_card.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/effects.h"
#include "expedition/expedition_screens.h"
#include "expedition/map/map_manager.h"
#include "services/adverts/advert_screens.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/ui/shown_while.h"
#include "shell/wallet/exchange_dialog.h"
#include "social/friends/friends_screen.h"

namespace veyra {
namespace {

/// The map's dialogs share the layer of its other screens, so the order in which they are built decides.
kit::DialogParts MapDialog(Node& canvas, std::string name, std::string title, Vec2 size) {
  auto dialog = kit::HiddenDialog(canvas, std::move(name), std::move(title), size);
  dialog.root.SetLayer(theme::layer::kScreen);
  return dialog;
}

/// A dialog that leaves the top of the window to its counters.
kit::DialogParts FieldDialog(Node& canvas, std::string name, Vec2 size) {
  auto dialog = MapDialog(canvas, std::move(name), "", size);
  dialog.card.SetY(-24);
  return dialog;
}

// Sets the size before the template fills the node, so the template need not know it. Both
// arguments are captured by value, because a panel keeps the result after this call.
Template Sized(Vec2 size, Template build) {
  return [size, build](Node& node) { build(node.SetSize(size)); };
}

/// The large picture of an echo, in the glow of a night sky.
Image& BuildShowcase(Node& frame, float pictureSize) {
  frame.Add<Box>(kWhite, 14.0f).SetGradient(theme::kDusk, Color::Hex(0x2C8AB8));
  kit::Art(frame, "Glow", "ui/glow").SetColor(kWhite.WithAlpha(0.5f)).Fill({.all = 4});
  return kit::Art(frame, "EchoImage", {}, {pictureSize, pictureSize});
}

/// The button that starts a farming, with the catchers that it costs.
std::pair<Button&, Label&> BuildFarmButton(Node& parent, const std::string& verb) {
  // The button's own text stays empty, since the verb, the picture and the number are its
  // children. In a width of 164 their centres lie 50, 108 and 134 from the left, so a much longer
  // verb would run into the picture. The number goes back to the caller without a text.
  Button& button = kit::PrimaryButton(parent, "FarmingButton", "", {164, 48});
  kit::Heading(button, "Verb", verb).At(kLeft, {50, 2});
  kit::Art(button, "Catcher", "currency/catcher", {28, 28}).At(kRight, {-56, 2});
  return {button, kit::Heading(button, "CatcherRequire").At(kRight, {-30, 2})};
}

// Hangs the panel component on the dialog's root and hands it the parts that it works with. The
// map receives the counters' labels and the echo inventory the team button. The farming, skip and
// team buttons get no handler here.
void BuildInfoPanel(Node& canvas, MapManager& map, EchoInventoryManager& echoes) {
  const auto dialog = FieldDialog(canvas, "InfoPanel", {640, 344});
  auto& panel = dialog.root.Add<HushveilFieldInfoPanel>();
  map.InfoPanel = panel;
  panel.titleText = dialog.title;
  panel.cardTemplate = Sized({104, 116}, BuildEchoCard);
  // The 58 left free below are for the team button: it is 44 high and docked 2 above the edge,
  // which leaves a gap of 12.
  panel.EchoImage = BuildShowcase(dialog.body.AddChild("Showcase").Strip(kLeft, 230, {.bottom = 58}), 184);
  echoes.openEchoInventoryBtn2 =
      kit::IconTextButton(dialog.body, "openEchoInventoryBtn2", "sparkle", "Change team", kit::Tone::Cream, {230, 44})
          .Dock(kBottomLeft, {0, 2});
  AddAttentionMark(*echoes.openEchoInventoryBtn2, [] { return SavedTeam().empty(); });

  Node& side = dialog.body.AddChild("Details").Fill({.left = 246});
  kit::Body(side, "Hint", "Choose the echo to farm").SetAlign(kLeft).Strip(kTop, 22);
  Node& well = kit::Well(side, "Echoes").Strip(kTop, 132, {.top = 28});
  panel.ContentPanel = kit::Row(well, "ContentPanel", {.spacing = 12}).Fill().node();
  // The anchors 0.24 and 0.76 are shares of the width, so each text stands over the button with
  // the same share: the required level over Skip, the current one over Farm.
  panel.LevelRequireText = kit::Body(side, "LevelRequireText").At({0.24f, 0}, {0, 82});
  panel.CurrentLevelText = kit::Body(side, "CurrentLevelText").At({0.76f, 0}, {0, 82});
  panel.SkipFarmingButton = kit::SecondaryButton(side, "SkipFarmingButton", "Skip  <sprite name=prismalt> 1", {164, 48})
                                .At({0.24f, 0}, {0, 24});
  // The pair holds references, so this const copy still names the button and the label in the
  // tree, and both can be changed through it.
  const auto [farm, cost] = BuildFarmButton(side, "Farm");
  panel.FarmingButton = farm.At({0.76f, 0}, {0, 24});
  panel.CatcherRequireText = cost;

  const auto counters = BuildMapCounters(dialog.root, map, "CatcherRemainingFieldTMP", "KelvaneFieldTMP");
  map.CatcherRemainingFieldTMP = counters.catchers;
  map.KelvaneFieldTMP = counters.kelvane;
  const auto prismalt = kit::Chip(counters.row, "PrismaltTMP", "currency/prismalt", 118);
  // The row follows the order of its children. Index 0 puts this chip before the two that
  // BuildMapCounters made, which gives prismalt, kelvane, catchers.
  prismalt.root.SetSiblingIndex(0);
  map.PrismaltTMP = prismalt.amount;
}

void BuildBossPanel(Node& canvas, MapManager& map) {
  const auto dialog = FieldDialog(canvas, "BossPanel", {740, 372});
  auto& panel = dialog.root.Add<HushveilFieldBossPanel>();
  map.BossPanel = panel;
  panel.titleText = dialog.title;
  // ToggleInvitation is passed without an object, so it is a static member and has no `this`
  // through which to find the panel.
  panel.FriendSlotPrefab = BossFriendRow(ShowFriendEchoCard, HushveilFieldBossPanel::ToggleInvitation);
  BuildFriendNotice(dialog.card).At(kTop, {120, -theme::kHeaderHeight / 2});
  // Five cards of 52 with four gaps of 5 take 280 of the 300 that the column is wide.
  panel.TeamSlotPrefab = Sized({52, 58}, BuildSmallEchoCard);

  Node& own = dialog.body.AddChild("Own").Strip(kLeft, 300);
  panel.EchoImage = BuildShowcase(own.AddChild("Showcase").Strip(kTop, 150), 140);
  panel.DamageReqTMP = kit::Heading(own, "DamageReqTMP").At(kBottom, {0, 130});
  panel.damageBar = kit::ProgressBar(own, "damageBar", {280, 14}).At(kBottom, {0, 108});
  panel.TotalDamageTMP = kit::Heading(own, "TotalDamageTMP").At(kBottom, {0, 86});
  Node& team = kit::Well(own, "Team").Strip(kBottom, 70);
  panel.TeamContentPanel = kit::Row(team, "TeamContentPanel", {.spacing = 5}).Fill().node();
  ShowWhile(kit::Body(team, "NoTeam", "Your own team is empty").SetColor(theme::kInkSoft),
            [&panel] { return panel.TeamContentPanel->childCount() == 0; });

  Node& friends = dialog.body.AddChild("Friends").Fill({.left = 314});
  // Looks up ContentPanel at each call, since the list is assigned further down. It must not be
  // called before that assignment.
  const auto hasFriends = [&panel] { return panel.ContentPanel->childCount() > 0; };
  ShowWhile(kit::Body(friends, "Hint", "Tap friends to invite them").SetAlign(kLeft).Strip(kTop, 22), hasFriends);
  panel.SlotTMP = kit::Body(friends, "SlotTMP").SetAlign(kRight).Strip(kTop, 22);
  Node& list = kit::Well(friends, "FriendList").Fill({.top = 28, .bottom = 58});
  panel.ContentPanel = kit::ScrollColumn(list, "FriendScroll").content();
  // This text and the picture after it are children of the well, beside the scrolled content.
  // Inside the content they would count as friends, and hasFriends would be true for an empty
  // list.
  panel.noFriendsText = kit::Body(list, "noFriendsText").SetColor(theme::kInkSoft).Fill({.all = 30, .top = 110});
  ShowWhile(kit::Art(list, "Quilly", "expedition/quilly_asleep", {76, 76}).At(kTop, {0, -70}), std::not_fn(hasFriends));
  panel.BossNotifyText =
      kit::Body(friends, "BossNotifyText").SetColor(theme::kAlert).SetAlign(kLeft).Strip(kBottom, 50, {.right = 180});
  const auto [fight, cost] = BuildFarmButton(friends, "Fight");
  panel.FarmingButton = fight.At(kBottomRight, {-86, 24});
  panel.CatcherRequireTMP = cost;

  const auto counters = BuildMapCounters(dialog.root, map, "CatcherRemainingBossTMP", "KelvaneBoss");
  map.CatcherRemainingBossTMP = counters.catchers;
  map.KelvaneBoss = counters.kelvane;
}

/// Keeps a scrolling row in the middle of its view for as long as it fits there.
class CenterShortRow : public Component {
 public:
  void OnLateFrame() override {
    // Slack is the width that the view has to spare. A negative pivot moves the row right by half
    // of it: in a view of 400, a row of 200 has a slack of 200, gets the pivot -0.5 and starts 100
    // in. A row as wide as the view or wider gets the pivot 0, so that scrolling begins at its
    // left end. The sum is done again at each call because the row's width follows the drops.
    const float slack = node().parent()->rect().size().x - node().rect().size().x;
    node().SetPivot({slack > 0 ? -slack / 2 / node().rect().size().x : 0, node().pivot().y});
  }
};

// Unlike the dialogs of a field and a boss, this one has no component that keeps its parts; they
// go straight to MapManager.
void BuildRewardPanel(Node& canvas, MapManager& map) {
  const auto dialog = MapDialog(canvas, "HushveilFieldRewardPanel", "Reward", {440, 304});
  dialog.card.SetY(-14);
  dialog.root.Add<MapPanel>();
  map.HushveilFieldRewardPanel = dialog.root;
  map.FarmingTypeTMP = dialog.title;
  map.HushveilFieldRewardUI = BuildRewardRow;

  Node& well = kit::Well(dialog.body, "Drops").Strip(kTop, 156);
  map.RewardContentPanel = kit::ScrollRow(well, "DropScroll", 12, {.all = 12}).content();
  map.RewardContentPanel->Add<CenterShortRow>();
  map.noRewardsText = kit::Body(well, "noRewardsText", "The tide brought nothing this time.").node();
  map.ScrollBar = kit::Caption(dialog.body, "ScrollBar", "Drag sideways for more").At(kTop, {0, -167}).node();

  map.CatcherTMPRewardPanel = kit::Chip(dialog.body, "CatcherTMPRewardPanel", "currency/catcher", 88).amount;
  // Of this chip only the amount was kept, so the chip itself is reached as the parent of that
  // label.
  map.CatcherTMPRewardPanel->node().parent()->Dock(kBottomLeft, {0, 4});
  Node& buttons = kit::Row(dialog.body, "Buttons", {.align = kRight}).Strip(kBottom, 44, {.left = 100});
  map.ReplayBtn = kit::IconTextButton(buttons, "ReplayBtn", "refresh", "Again", kit::Tone::Teal, {130, 44}).Hide();
  kit::PrimaryButton(buttons, "CloseRewardPanel", "Collect", {130, 44}).Bind(map, &MapManager::CloseRewardPanel);
}

// Hands the parts of the shared exchange dialog to the converter: kelvane is what is paid,
// catchers are what is received. The layer is set here because MapDialog does not make this
// dialog.
void BuildConverter(Node& canvas, MapManager& map) {
  const auto dialog = BuildExchangeDialog(canvas, "CatcherConvertPanel", "Make catchers",
                                          {"KelvaneAmountTMP", "currency/kelvane", "Kelvane"},
                                          {"CatcherAmountTMP", "currency/catcher", "Catchers"}, "Catchers");
  auto& converter = dialog.root.SetLayer(theme::layer::kScreen).Add<CatcherConverter>();
  map.CatcherConvertPanel = dialog.root;
  converter.KelvaneAmountTMP = dialog.paid;
  converter.CatcherAmountTMP = dialog.received;
  converter.convertAmountText = dialog.chosen;
  converter.slider = dialog.slider;
  converter.hintText = dialog.hint;
  converter.convertButton = dialog.convert.Dock(kBottomRight);
  converter.convertButton->Bind(converter, [&converter] {
    converter.Convert();
    converter.SetShown(false);
  });
  Node& freeCatchers = BuildWatchAdsPanel(canvas, kCatcherAdUnit).node();
  // The convert button's parent serves as the body, so the button for free catchers lands beside
  // it, in the opposite corner.
  Node& body = *dialog.convert.node().parent();
  kit::IconTextButton(body, "OpenFreeCatchers", "gift", "Free catchers", kit::Tone::Teal, {180, 44})
      .Dock(kBottomLeft)
      .Bind(freeCatchers, [&freeCatchers] { freeCatchers.Show(); });
}

void BuildTutorial(Node& canvas, MapManager& map) {
  const auto dialog = kit::Dialog(canvas, "TutorialPanel", "", {560, 352});
  auto& tutorial = dialog.root.SetLayer(theme::layer::kScreen).Hide().Add<TutorialPanel>();
  map.TutorialPanel = tutorial;
  tutorial.tutorialList = ReadTutorial(CatalogueValue::Open("expedition/tutorial.json"));
  tutorial.TitleText = dialog.title;
  tutorial.ExitBtn = dialog.close;
  dialog.close.node().name = "ExitBtn";
  tutorial.TutorialImage = kit::Art(dialog.body, "TutorialImage", {}, {420, 178}).Dock(kTop);
  tutorial.PreviousButton = kit::IconButton(dialog.body, "PreviousButton", "chevron_left").At(kTopLeft, {22, -89});
  tutorial.NextButton =
      kit::IconButton(dialog.body, "NextButton", "chevron_right", kit::Tone::Gold).At(kTopRight, {-22, -89});
  tutorial.DescriptionText = kit::Body(dialog.body, "DescriptionText").Fill({.all = 24, .top = 186, .bottom = 20});
  tutorial.pageText = kit::Caption(dialog.body, "pageText").At(kBottom, {0, 6});
}

}  // namespace

// The order matters, because these dialogs share a layer. The converter is built after the dialogs
// of the field and the boss, whose counters open it, so that it lies over them.
void BuildMapPanels(Node& canvas, MapManager& map, EchoInventoryManager& echoes) {
  BuildInfoPanel(canvas, map, echoes);
  BuildBossPanel(canvas, map);
  BuildRewardPanel(canvas, map);
  BuildConverter(canvas, map);
  BuildTutorial(canvas, map);
}

}  // namespace veyra
