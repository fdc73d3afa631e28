// The echo panel and its three tabs. They lie on a stage of the canvas's least width and the screen's height, whose
// edge hides what slides out.
#include <fmt/core.h>

#include "engine/engine.h"
#include "expedition/drops/reward_row.h"
#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/effects.h"
#include "expedition/expedition_screens.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/game_data.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

constexpr Color kListColor = Color::Hex(0x241E58);
// Shared by Change team, Merge and the merge tab's sort choice, so that they stand at one height
// at the foot of their tabs.
constexpr float kBottomRowY = 30;
constexpr float kSortShelfHeight = 200;
constexpr float kDoneShelfHeight = 193.5f;

struct CardList {
  Box& plate;
  ScrollView& view;
  EchoCardList& cards;
  Node& emptyHint;
  Node& arrowDown;
};

// The edge sets both place and direction: the icon points down, and kTop turns it by 180 degrees.
// It starts hidden; EchoMergeManager shows its own when there are more cards than fit in sight.
Node& BuildArrow(Node& parent, std::string name, Vec2 edge) {
  Node& arrow = kit::Panel(parent, std::move(name), theme::kCard, Box::kPill).SetSize({34, 18}).At(edge).Hide();
  kit::Icon(arrow, "Chevron", "chevron_down", 14).node().SetRotation(edge == kTop ? 180 : 0);
  return arrow;
}

/// Three cards across and three down, at the right of the stage. The plate's first child holds everything on it.
CardList BuildCardList(Node& tab, std::string name, std::string wordsWhenEmpty, const Template& card,
                       std::function<void(EchoBanner&, const ListedCopy&)> show) {
  // As tall as the merge card, 324, and as far above the bottom, 62, so the two line up on the
  // merge tab.
  Box& plate = kit::Panel(tab, std::move(name), kListColor, theme::kCardRadius)
                   .SetSize({318, 324})
                   .Dock(kBottomRight, {-14, 62});
  // Must be the first child made on the plate, as BuildTeamTab reaches it by child(0).
  Node& holder = kit::Layer(plate, "Cards");
  auto& view = kit::Scroll(holder, "CardScroll");
  EchoCardList& cards = AddEchoCardList(view, card, std::move(show));
  Node& hint = kit::OnDark(kit::Body(holder, "emptyListHint", std::move(wordsWhenEmpty))).Fill({.all = 30});
  return {plate, view, cards, hint, BuildArrow(holder, "ArrowDown", kBottom)};
}

Dropdown& BuildSortChoice(Node& tab, std::string name) {
  // The position of a choice is its value, which EchoMergeManager casts to CardOrder, so the words
  // must stand in the order of that enum.
  return kit::Choice(tab, std::move(name), {"Default order", "Most stars", "Highest cost"}, 160);
}

Label& BuildNotice(Node& tab, std::string name) {
  // Starts empty and hidden. EchoMergeManager::Notify drops a message while its label is shown, so
  // a notice that began shown would keep its messages out.
  return kit::Tag(tab, std::move(name), "", kit::Tone::Coral).SetFontSize(theme::kBodySize).Hide();
}

void BuildTeamStats(Node& tab, InventoryManager& team) {
  // The places that the slides name are counted from this node.
  Node& middle = tab.AddChild("Middle").SetPosition({45, 10});
  Node& lonely = kit::Art(middle, "LonelyQuilly", "expedition/quilly_asleep", {130, 130}).At(kCenter, {144, -10});
  kit::OnDark(kit::Body(lonely, "Words", "Nobody here yet")).At(kBottom, {0, -14});
  // The lambda holds team by reference, so it sees the EchoBanner that is set just below; the
  // manager must outlive this node.
  ShowWhile(lonely, [&team] { return !team.IsInventoryActive && !team.EchoBanner->node().shown(); });
  team.EchoBanner = kit::Art(middle, "EchoBanner", {}, {400, 400}).At(kCenter, {144, 0}).Hide();
  team.EchoBanner->node().SetScale(0.6f);

  Node& stats = kit::Card(middle, "TeamStatsPanel", {250, 230}).At(kCenter, {-200, -20});
  kit::Header(stats, "Team bonuses");
  // The note at the foot takes 70 plus a margin of 14, so 92 keeps the text 8 clear of it. The
  // figures and the hint for an empty team share this area.
  const Insets body{.all = 20, .top = theme::kHeaderHeight + 14, .bottom = 92};
  team.TeamStatsTMP = kit::Heading(stats, "TeamStatsTMP").SetAlign(kTopLeft).Fill(body);
  team.emptyTeamHint =
      kit::Body(stats, "emptyTeamHint", "Your team is empty. Equip echoes to farm with fewer catchers.")
          .Fill(body)
          .node();
  kit::Caption(kit::Well(stats, "Note").Strip(kBottom, 70, {.all = 14}), "Words",
               "Bonuses grow with stars. In a farming, every full 100% of Attack or Lumion counts.")
      .Fill({.all = 8});
  team.TeamStatsPanel = stats;

  Node& details = kit::Card(tab, "EchoStatsPanel", {166, 236}).At({0.72f, 0.5f}, {-200, -45}).Hide();
  team.EchoNameTMP = kit::Header(details, "", "EchoNameTMP");
  team.EchoDescriptionTMP = kit::Body(details, "EchoDescriptionTMP")
                                .SetFontSize(14)
                                .SetAlign(kTopLeft)
                                .Fill({.all = 14, .top = theme::kHeaderHeight + 8});
  team.EchoStatsPanel = details;
  Node& unchosen = kit::Layer(details, "Unchosen");
  kit::Header(unchosen, "New member");
  kit::Body(unchosen, "Steps", "1. Tap a slot\n\n2. Tap an echo\n\n3. Tap Equip")
      .SetAlign(kLeft)
      .Fill({.all = 14, .top = theme::kHeaderHeight + 8});
  // An empty name is the sign that no echo is chosen, so setting EchoNameTMP takes the steps away
  // and clearing it brings them back.
  ShowWhile(unchosen, [&team] { return team.EchoNameTMP->text().empty(); });
}

void BuildTeamTab(Node& tab, InventoryManager& team) {
  team.InventoryPanelCanvas = tab;
  team.EchoInventoryItemPrefab = BuildEchoCard;
  BuildTeamStats(tab, team);
  Node& slots = kit::Column(tab, "Slots", {.spacing = 10}).Strip(kLeft, 92, {.top = theme::kTopBarHeight, .bottom = 8});
  // Names count from 1 but the vector from 0, so InventorySlot1 is at index 0.
  for (int slot = 1; slot <= GameData::kTeamSlots; ++slot) {
    team.InventorySlot.emplace_back(BuildInventorySlot(slots, fmt::format("InventorySlot{}", slot), 64));
  }

  const CardList list = BuildCardList(
      tab, "InventoryPanel", "No echoes yet. Farm a field on the map to catch some.", team.EchoInventoryItemPrefab,
      [](EchoBanner& card, const ListedCopy& copy) { card.InitInventory(*copy.echo, copy.star); });
  // The plate starts transparent, and its holder is hidden a few lines down, so neither the cards
  // nor the arrows show at first.
  list.plate.SetAlpha(0);
  team.InventoryPanel = list.plate;
  team.scrollRect = list.view;
  team.EchoInventoryContent = list.view.content();
  team.cardList = list.cards;
  team.emptyListHint = list.emptyHint;
  team.ArrowDown = list.arrowDown;
  // Here child(0) is the Cards holder, which is hidden with everything on it. ArrowUp hangs on it
  // too, so it comes and goes with the cards.
  team.ArrowUp = BuildArrow(list.plate.node().child(0).Hide(), "ArrowUp", kTop);

  team.EnergyTmp = kit::OnDark(kit::Title(tab, "EnergyTmp")).At(kCenter, {-124, 136}).Hide();
  kit::OnDark(kit::Body(*team.EnergyTmp, "Hint", "The number on a card is its cost")).At(kCenter, {0, -30});
  // The sort choice slides to and from a place above the bottom, and Done to one below the top, on any height.
  Node& sortShelf = tab.AddChild("SortShelf").Strip(kBottom, kSortShelfHeight);
  // Counted from the top of a shelf 200 high, -250 is 50 below the foot of the stage, so the
  // choice starts out of sight.
  team.DropDown = BuildSortChoice(sortShelf, "DropDown").At(kTop, {148, -250});
  team.EquipEchoBtn = kit::PrimaryButton(tab, "EquipEchoBtn", "Equip", {146, 44}).At(kBottom, {313, -300});
  team.RemoveEchoBtn =
      kit::TextButton(tab, "RemoveEchoBtn", "Remove", kit::Tone::Coral, {146, 44}).At(kBottom, {-215, -300});
  team.OpenInventoryBtn =
      kit::PrimaryButton(tab, "OpenInventoryBtn", "Change team", {190, 44}).At(kBottom, {189, kBottomRowY});
  Node& doneShelf = tab.AddChild("DoneShelf").Strip(kTop, kDoneShelfHeight);
  // The shelf reaches 193.5 down from the top, so 400 above its foot is 206.5 above the stage:
  // Done starts out of sight too.
  team.CloseInventoryBtn =
      kit::IconTextButton(doneShelf, "CloseInventoryBtn", "check", "Done", kit::Tone::Teal, {104, 40})
          .Dock(kRight)
          .At(kBottomRight, {-20, 400});
  team.NotifText = BuildNotice(tab, "NotifText").At(kBottom, {227, 84});
}

void BuildDataBankTab(Node& tab, EchoInventoryManager& echoes) {
  Node& content = kit::Layer(tab, "DatabanklevelPanel");
  echoes.DatabanklevelPanel = content;
  // The top of 66 keeps the track clear of the Tabs strip, which is 66 high.
  Node& track = kit::Panel(content, "Track", theme::kDusk, theme::kCardRadius).Strip(kTop, 144, {.all = 14, .top = 66});
  echoes.DataBankScrollRect = kit::ScrollRow(track, "DataBankScrollRect", 0, {.all = 12}).Fill({.bottom = 34});
  // EchoInventoryManager uses a place in DataBankUis as the level number, so Levels() must come in
  // level order from 0.
  for (const DataBankLevelSO& level : DataBankManager::Instance->Levels()) {
    echoes.DataBankUis.emplace_back(BuildDataBankNode(echoes.DataBankScrollRect->content(), level.Level));
  }
  Node& experience = kit::Panel(track, "Experience", kListColor, Box::kPill).Strip(kBottom, 30, {.all = 6});
  kit::OnDark(kit::Body(experience, "ExpWords", "Experience")).SetAlign(kLeft).At(kLeft, {14, 0});
  echoes.DatabankExpTMP =
      kit::Heading(experience, "DatabankExpTMP").SetColor(theme::kGold).SetAlign(kLeft).At(kLeft, {106, 0});
  kit::OnDark(kit::Body(experience, "ExpHint", "New echoes and new stars earn experience"))
      .SetAlign(kRight)
      .At(kRight, {-14, 0});

  Node& figures = kit::Card(content, "Figures", {452, 216}).Dock(kBottomLeft, {14, 14});
  echoes.shownLevelTitle = kit::Header(figures, "", "shownLevelTitle");
  const auto line = [&](std::string name, float y) -> Label& {
    return kit::Body(figures, std::move(name)).SetFontSize(16).SetAlign(kLeft).At(kTopLeft, {22, y});
  };
  echoes.DatabankDropRate = line("DatabankDropRate", -86);
  echoes.EnhancedDropRate = line("EnhancedDropRate", -128);
  echoes.DatabankCostLimit = line("DatabankCostLimit", -170);
  // The words "Drop Rate:" have 10 characters and "Cost Limit:" has 11, so widths of 34 and 35 put
  // 24 spaces after each.
  echoes.pad1 = 34;
  echoes.pad2 = 35;
  Node& rarities = kit::Well(figures, "Rarities", {156, 132}).Dock(kBottomRight, {-18, 20});
  kit::Caption(rarities, "Words", "Stars of a drop").At(kTop, {0, -20});
  const auto rarityLine = [&](std::string name, float y) -> Label& {
    Node& plate = kit::Panel(rarities, std::move(name), kWhite, Box::kPill).SetSize({128, 36}).At(kCenter, {0, y});
    // The label goes on the same node as the plate's box, as SetColorByrarity looks for the Box
    // there to color the ground.
    return plate.Add<Label>("", theme::kHeadingSize);
  };
  // ShowLevel fills this one first, so it is the upper line, and a level with one rarity leaves no
  // gap above it.
  echoes.EchoDropRateRarity2 = rarityLine("EchoDropRateRarity2", 8);
  echoes.EchoDropRateRarity1 = rarityLine("EchoDropRateRarity1", -35);

  Node& rewards = kit::Card(content, "Rewards", {306, 216}).Dock(kBottomRight, {-14, 14});
  kit::Header(rewards, "Rewards");
  echoes.RewardContentPanel =
      kit::Row(rewards, "RewardContentPanel").Fill({.top = theme::kHeaderHeight, .bottom = 62}).node();
  // Must be set before the first ShowLevel, which calls it for each reward; an empty std::function
  // throws.
  echoes.RewardPrefab = DataBankRewardTemplate;
  echoes.ClaimRewardBtn = kit::PrimaryButton(rewards, "ClaimRewardBtn", "Claim", {170, 44}).Dock(kBottom, {0, 18});
}

void BuildMergeTab(Node& tab, EchoMergeManager& merge) {
  merge.InventorySlotPrefab = BuildEchoCard;
  merge.PossibleRewardPrefab = BuildRewardRow;
  Node& card = kit::Card(tab, "MergeCard", {440, 324}).Dock(kBottomLeft, {14, 62});
  kit::Header(card, "Five spare echoes make a new one");
  Node& slots = kit::Row(card, "Slots", {.spacing = 12}).Strip(kTop, 70, {.top = 64});
  // The number of slots made here is the price of a merge, as Merge asks only that no slot is
  // free. The title above and the message in Merge name five as well.
  for (int slot = 1; slot <= 5; ++slot) {
    merge.MergeSlot.emplace_back(BuildInventorySlot(slots, fmt::format("MergeSlot{}", slot), 68));
  }
  kit::Icon(card, "Arrow", "chevron_down", 24, theme::kInkSoft).At(kTop, {0, -151});
  Node& results = kit::Well(card, "Results").Strip(kBottom, 136, {.all = 18});
  kit::Body(results, "Words", "You get one echo, at stars it has not reached yet. For example:")
      .SetAlign(kLeft)
      .Strip(kLeft, 150, {.all = 14});
  merge.PossibleRewardContent =
      kit::Row(results, "PossibleRewardContent", {.align = kTop}).Fill({.left = 168, .top = 14}).node();
  merge.MergeBtn = kit::PrimaryButton(tab, "MergeBtn", "Merge", {190, 44}).At(kBottomLeft, {234, kBottomRowY});

  const CardList list = BuildCardList(
      tab, "MergeList", "No spare echoes. Those in your team cannot be merged.", merge.InventorySlotPrefab,
      [](EchoBanner& card, const ListedCopy& copy) { card.InitInventoryMerge(*copy.echo, copy.star); });
  merge.scrollRect = list.view;
  merge.InventoryPanelContent = list.view.content();
  merge.cardList = list.cards;
  merge.emptyListHint = list.emptyHint;
  merge.ArrowDown = list.arrowDown;
  merge.sortChoice = BuildSortChoice(tab, "sortChoice").At(kBottom, {227, kBottomRowY});
  merge.NotifyText = BuildNotice(card, "NotifyText").At(kTop, {0, -151});
}

}  // namespace

// Needs inventoryManager and echoMergeManager set beforehand, as it fills their fields too. It
// must finish before EchoInventoryManager::OnCreate runs, which binds the tabs, the claim button,
// the level nodes and the close button made here. The two buttons that open the panel are not made
// here, yet OnCreate needs them as well.
void BuildEchoPanel(Node& canvas, EchoInventoryManager& echoes) {
  Node& panel = kit::Backdrop(canvas, "EchoInventoryPanel").Hide();
  echoes.EchoInventoryPanel = panel;
  kit::Cover(panel, "Dusk", theme::kNight.WithAlpha(0.5f));
  // As wide as the least canvas, and as tall as the screen, so that a tablet has the tabs in the top bar too.
  Node& stage = panel.AddChild("Stage").Span(kBottom, kTop).SetWidth(kCanvasSize.x);
  stage.Add<Mask>();

  echoes.InventoryPanel = kit::Layer(stage, "InventoryPanelCanvas").Hide();
  BuildTeamTab(*echoes.InventoryPanel, *echoes.inventoryManager);
  echoes.DatabankPanel = kit::Layer(stage, "DatabankPanel").Hide();
  BuildDataBankTab(*echoes.DatabankPanel, echoes);
  echoes.MergePanel = kit::Layer(stage, "MergePanel").Hide();
  BuildMergeTab(*echoes.MergePanel, *echoes.echoMergeManager);

  Node& tabs = kit::Row(stage, "Tabs").Strip(kTop, 66);
  constexpr Vec2 kTabSize{130, theme::kControlHeight};
  echoes.inventoryButton = kit::Tab(tabs, "inventoryButton", "Team", kTabSize);
  echoes.DatabanklevelButton = kit::Tab(tabs, "DatabanklevelButton", "Data bank", kTabSize);
  AddAttentionMark(*echoes.DatabanklevelButton, CanClaimAnyLevel);
  echoes.MergeEchoBtn = kit::Tab(tabs, "MergeEchoBtn", "Merge", kTabSize);
  // The title and the back button hang on the panel, not on the stage, so the stage's width and
  // mask do not bind them.
  kit::ScreenTitle(panel, "Echoes");
  echoes.closeEchoInventoryBtn = kit::BackButton(panel, "closeEchoInventoryBtn");
}

}  // namespace veyra
