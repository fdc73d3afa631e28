/*
 * Builds two dialogs that start hidden: everybody's published games and the player's own. The
 * public one hands its button, its content node and a row-building function to the
 * MinigameSelector, and UGCControllers later spawns the rows from them. The own list instead makes
 * a fixed set of rows once, and each row asks the ContentListPanel which game it stands for. What
 * is visible afterwards follows from ShowWhile conditions over the sign-in state, the live record
 * and the rows present.
 */
#include "minigames/user_games/game_lists_screen.h"

#include <fmt/core.h>

#include "minigames/user_games/changeable_reward.h"
#include "minigames/user_games/content_list_panel.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/user_games/ugc_public_game_slot.h"
#include "minigames/vezazov10/booth.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

// The node is passed as both owner and face, so the component sits on the same node as its picture
// and number.
void BuildListedReward(Node& node) {
  node.SetSize({52, 52}).Add<Box>(theme::kWell, 10);
  AddRewardFace(node, node);
}

// Serves as the prefab for a row, so it knows no game yet. UGCControllers::AddPublicSlot leaves
// the row early when a listing has too few texts or null skins; such a row keeps the placeholder
// name and the disabled button set here.
void BuildPublicGameSlot(Node& row) {
  row.SetHeight(72).Add<Box>(kWhite, 12).SetBorder(1.5f, theme::kCardEdge);
  auto& slot = row.Add<UGCPublicGameSlot>();
  constexpr float kEmblemScale = 0.24f;
  Node& emblem = kit::Panel(row, "Emblem", kWhite, 9)
                     .SetGradient(theme::kDusk, theme::kHorizon)
                     .Dock(kLeft, {6, 0})
                     .SetSize({76, 60});
  slot.gameImage = kit::Art(emblem, "gameImage", "skins/counter_brass");
  slot.gameImage->node().SetScale(kEmblemScale);
  AddLuckyStars(*slot.gameImage);
  // The columns are fixed, so moving one means moving its neighbours. The emblem ends at 6 + 76 =
  // 82, and the words begin at 92. Counted from the right edge, the button takes 10 to 86, the
  // cost 116 to 178 and the rewards 182 to 352, so the words stop at 356.
  Node& words = row.AddChild("Words").Fill({.all = 6, .left = 92, .right = 356});
  words.Add<Mask>();  // Another player wrote them, at any length.
  slot.gameIdText =
      kit::Heading(words, "gameIdText", "Unavailable game").Plain().SingleLine().SetAlign(kLeft).Strip(kTop, 28);
  slot.DescriptionTMP = kit::Caption(words, "DescriptionTMP").Plain().SetAlign(kTopLeft).Fill({.top = 28});

  slot.RewardPrefab = BuildListedReward;
  slot.RewardContent =
      kit::Row(row, "RewardContent", {.spacing = 5, .align = kLeft}).Dock(kRight, {-182, 0}).SetSize({170, 60}).node();
  // Three rewards of 52 with two gaps of 5 take 166 of the 170 available; the mask cuts off what a
  // fourth would add.
  slot.RewardContent->Add<Mask>();
  slot.costText =
      kit::Body(row, "costText").SingleLine().SetAlign(kRight).Dock(kRight, {-116, 0}).SetSize({62, 24}).Hide();
  kit::Art(*slot.costText, "Coin", kCoinSprite, {20, 20}).At(kRight, {13, 0});
  slot.PlayButton = kit::PrimaryButton(row, "PlayButton", "Play", {76, 42}).Dock(kRight, {-10, 0});
  slot.PlayButton->SetInteractable(false);
}

// The index is a slot on the page, not a game, so the same row serves another game after a page
// turn. Slots must be built in ascending order, because each one appends its label to itemNames
// and is found there by position.
void BuildOwnGameSlot(Node& rows, ContentListPanel& list, int index) {
  Button& row = kit::Tile(rows, fmt::format("GoToItem{}", index), {0, 47});
  row.Bind(list, [&list, index] { list.GoToItem(index); });
  kit::Icon(row, "Icon", "gamepad", 24, theme::kHeader).At(kLeft, {26, 0});
  Label& title = kit::Body(row, "Title").SetAlign(kLeft).At(kLeft, {50, 0});
  list.itemNames.push_back(
      kit::Caption(row, "itemName").Plain().SingleLine().SetAlign(kRight).Fill({.left = 140, .right = 40}));
  kit::Icon(row, "Arrow", "chevron_right", 20).At(kRight, {-22, 0});
  // The condition also refreshes the title, which keeps the number right after a page turn or a
  // new game. An empty slot answers 0, which hides the row.
  ShowWhile(row, [&list, &title, index] {
    const int number = list.NumberInSlot(index);
    title.SetText(fmt::format("Game {}", number));
    return number > 0;
  });
}

}  // namespace

// The condition is kept and asked again later, so whatever it captures by reference must live as
// long as these words.
void AddEmptyWords(Node& parent, std::string name, std::string words, std::function<bool()> condition) {
  Node& empty = parent.AddChild(std::move(name));
  kit::Art(empty, "Mascot", "mascot/sleepy", {110, 110}).At(kCenter, {0, 30});
  kit::Body(empty, "Words", std::move(words)).SetSize({380, 44}).At(kCenter, {0, -52});
  ShowWhile(empty.Hide(), std::move(condition));
}

ChangeableReward& AddRewardFace(Node& owner, Node& face) {
  auto& reward = owner.Add<ChangeableReward>();
  reward.RewardImage = kit::Art(face, "RewardImage").Fill({.all = 5}).Hide();
  reward.RemainAmount = kit::Tag(face, "RemainAmount", "", kit::Tone::Night).Dock(kBottomRight, {2, -3}).Hide();
  return reward;
}

// The selector's fields are filled along the way, and UGCControllers works through them alone when
// it opens and fills the list.
Node& BuildPublicGameList(const PlayPanel& play) {
  MinigameSelector& selector = play.selector;
  selector.OpenPublicGameButton = kit::IconTextButton(play.bottomRow, "OpenPublicGameButton", "users", "Players' games",
                                                      kit::Tone::Gold, {200, 46});

  auto dialog = kit::HiddenDialog(play.root, "PublicGamePanel", "Games made by players", {740, 416});
  selector.PublicGamePanel = dialog.root;
  selector.PublicGamePrefab = BuildPublicGameSlot;
  Node& well = kit::Well(dialog.body, "Well").Fill({.bottom = 20});
  ScrollView& list = kit::ScrollColumn(well, "PublicGames");
  Node& games = list.content();
  selector.PublicGameContentPanel = games;
  kit::Caption(dialog.body, "Hint",
               "Every play wins one of the game's rewards: an outfit, or a tenth of the coins shown.")
      .At(kBottom, {0, 4});

  ShowWhile(list, SignedIn);
  AddEmptyWords(well, "SignedOut", "Sign in to play games made by other players.", [] { return !SignedIn(); });
  // An empty list counts as "no games" only when no fetch is running. OpenPublicList disables the
  // button and GetContent enables it again at its end, so the button's state tells the two apart.
  AddEmptyWords(well, "NoGames", "No games have come in. Try again in a while.", [&games, &selector] {
    return SignedIn() && games.childCount() == 0 && selector.OpenPublicGameButton->interactable();
  });
  // Attach binds OpenPublicGameButton at once, so that field must be set by now.
  UGCControllers::Instance->Attach(selector);
  return dialog.card;
}

Node& BuildOwnGameList(Node& parent) {
  auto dialog = kit::HiddenDialog(parent, "ContentListPanel", "My published games", {500, 400});
  auto& list = dialog.root.Add<ContentListPanel>();
  Node& well = kit::Well(dialog.body, "Well").Fill({.bottom = 50});
  Node& rows = kit::Column(well, "Games", {.spacing = 6, .align = kTop, .stretch = true}).Fill({.all = 8});
  for (int index = 0; index < ContentListPanel::itemsPerPage; ++index) BuildOwnGameSlot(rows, list, index);
  AddEmptyWords(well, "NoGames", "You have not published a game yet. Tap Design on Vezazov10 to make one.",
                [] { return LiveGameData().listContent.empty(); });
  // Shown only when there are games to open; with an empty list the words above already fill the
  // well.
  ShowWhile(kit::Tag(dialog.card, "SignedOut", "Sign in to open them", kit::Tone::Coral).At(kTopRight, {-140, -23}),
            [] { return !SignedIn() && !LiveGameData().listContent.empty(); });

  Node& pager = kit::Row(dialog.body, "Pager").Strip(kBottom, theme::kControlHeight);
  kit::IconButton(pager, "PreviousOwnPage", "chevron_left").Bind(list, &ContentListPanel::PreviousPage);
  list.currentPageNumber = kit::Heading(pager, "currentPageNumber").SetSize({50, 30});
  kit::IconButton(pager, "NextOwnPage", "chevron_right").Bind(list, &ContentListPanel::NextPage);
  return dialog.root;
}

}  // namespace veyra
