/*
 * Assembles the play panel and connects its buttons to their dialogs. The picker comes first,
 * because the creator, the game lists and the wallets are built on the PlayPanel that it returns.
 * One coin buyer dialog is shared by both coin chips and the creator panel.
 */
#include "minigames/play_screens.h"

#include "commerce/credits/credit_manager.h"
#include "minigames/creator/creator_screen.h"
#include "minigames/creator/set_ui_panel.h"
#include "minigames/user_games/coin_converters.h"
#include "minigames/user_games/game_lists_screen.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/vezazov10_screen.h"

namespace veyra {
namespace {

constexpr float kChipWidth = 116;

/// Packs are bought elsewhere in the hub, and an author earns while others play.
class RefreshItemsWhenShown : public Component {
 public:
  void OnShow() override { UGCControllers::Instance->RefreshItems(); }
};

// The handler holds the dialog by reference, so the dialog must outlive this call.
void Opens(Button& button, Node& dialog) {
  button.Bind(dialog, [&dialog] { dialog.Show(); });
}

Node& AddCoinChip(Node& parent, Node& buyer) {
  const auto coins = kit::Chip(parent, "Coin", kCoinSprite, kChipWidth, "OpenCoinBuyer");
  UGCControllers::Instance->AddCoinLabel(coins.amount);
  Opens(*coins.plus, buyer);
  return coins.root;
}

void BuildWallets(const PlayPanel& play, Node& publicListCard, SetUIPanel& creator) {
  const auto credits = kit::Chip(play.topRow, "PlayCredits", "currency/credit", kChipWidth, "OpenCoinSeller");
  CreditManager::Instance->AddCreditText(credits.amount);
  Opens(*credits.plus, BuildCoinSeller(play.root));

  Node& buyer = BuildCoinBuyer(play.root);
  creator.coinBuyer = buyer;
  AddCoinChip(play.topRow, buyer);
  // The offset equals kChipWidth in size but is written out, so a new chip width leaves this chip
  // where it is.
  AddCoinChip(publicListCard, buyer).At(kTopRight, {-116, -theme::kHeaderHeight / 2});
  // Sits on the panel's root, so each showing of the panel refreshes the items.
  play.root.Add<RefreshItemsWhenShown>();
}

}  // namespace

void BuildPlayScreens(Hub& hub) {
  const PlayPanel play = BuildPicker(hub);
  SetUIPanel& creator = BuildCreator(play, BuildVezazov10(hub));
  hub.panelSwitcher.onResetSetUIPanel.Subscribe(creator, &SetUIPanel::Reset);
  Opens(*creator.PublicGameButton, BuildOwnGameList(play.root));
  BuildWallets(play, BuildPublicGameList(play), creator);
}

}  // namespace veyra
