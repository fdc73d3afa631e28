/*
 * Puts the board and the widgets around it into one scene and binds them to the manager. The board
 * comes first, since it creates the manager and the ball that the cards and menus refer to. The
 * Add functions then fill in the widget references that the manager and PlinkoControls read while
 * the game runs, so they must all have run before the first frame.
 */
#include "minigames/plinko/plinko_scene.h"

#include <fmt/core.h>

#include "minigames/plinko/plinko_board.h"
#include "minigames/plinko/plinko_panels.h"
#include "minigames/plinko/plinko_rules.h"
#include "services/adverts/advert_screens.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr float kCardX = 298;
constexpr Vec2 kCardSize{180, 250};

void AddBetCard(Node& root, PlinkoGameManager& game, PlinkoControls& controls) {
  Node& card = kit::Card(root, "BetCard", kCardSize).At(kCenter, {kCardX, 14});
  kit::Header(card, "Your bet");
  auto& field = kit::Field(card, "_betAmountTMP", "Bet", {148, theme::kControlHeight}, TextField::Kind::Integer)
                    .At(kTop, {0, -82});
  // Six digits stake at most 999999 * 100 = 99999900, which fits an int.
  field.characterLimit = 6;
  field.SetText("1");
  // Submitting the text does not go through the button and its disabled state, so StartGame itself
  // turns down a bad bet or a second one.
  field.onSubmit.Subscribe(game, [&game](const std::string&) { game.StartGame(); });
  game._betAmountTMP = field;
  field.node().Add<PlinkoInputFieldScript>()._following =
      kit::Body(field, "_following", fmt::format("× {} <sprite name=moonpearl>", kLumionPerBetUnit))
          .SetColor(theme::kInkSoft)
          .SetAlign(kRight)
          .Fill({.right = 10})
          .node();

  controls.statusText = kit::Body(card, "statusText").SetSize({152, 64}).At(kTop, {0, -143});
  controls.betButton = kit::PrimaryButton(card, "StartGame", "Bet", {148, 48})
                           .At(kBottom, {0, 42})
                           .Bind(game, &PlinkoGameManager::StartGame);
}

void AddBoardCard(Node& root, PlinkoGameManager& game, PlinkoControls& controls, const CatalogueValue& tuning) {
  Node& card = kit::Card(root, "BoardCard", kCardSize).At(kCenter, {-kCardX, 14});
  kit::Header(card, "Plinko");
  kit::Body(card, "Rules", "Drop a pearl through the pegs. Its basket multiplies your bet.")
      .SetSize({152, 96})
      .At(kTop, {0, -104});
  Node& well = kit::Well(card, "Rows", {156, 76}).At(kBottom, {0, 54});
  controls.rowsText = kit::Body(well, "rowsText").At(kTop, {0, -20});
  auto& slider = kit::Range(well, "SetHeightBoard", 132).At(kBottom, {0, 24});
  slider.wholeNumbers = true;
  // The limits close around the starting height, which is therefore in range whatever the tuning
  // says: a height of 5 allows a minimum from 1 to 5 and a maximum from 5 to 10.
  slider.SetRange(tuning["minHeight"].Int(1, game._height), tuning["maxHeight"].Int(game._height, kMostPlinkoRows));
  slider.SetValue(game._height);
  // Subscribed after SetValue, so that the starting value does not lay out the pegs early.
  slider.onValueChanged.Subscribe(game, &PlinkoGameManager::SetHeightBoard);
  controls.rowsSlider = slider;
}

void AddWallet(Node& root, PlinkoGameManager& game) {
  auto wallet = WalletChip(root, "_moonPearlRemaining", CurrencyType::Lumion, 140, "OpenShop");
  wallet.root.Dock(kTopRight, {-theme::kMargin, -theme::kMargin});
  // UpdateCurrency writes here, so the label must be set before the manager's first frame.
  game._moonPearlRemaining = wallet.amount;
  auto& shop = BuildWatchAdsPanel(root, kLumionAdUnit);
  // Ties the stopped time to the panel's visibility, however the panel is opened or closed.
  shop.node().Add<PlinkoShopWatcher>();
  wallet.plus->Bind(shop, [&shop] { shop.SetShown(true); });
}

void AddPauseMenu(Node& root, PlinkoGameManager& game, PlinkoControls& controls) {
  auto pause = BuildPauseMenu(root, 2);
  game.pausePanel = pause.menu;
  pause.pause.Bind(game, &PlinkoGameManager::PauseGame);
  pause.resume.Bind(game, &PlinkoGameManager::ResumeGame);
  // Goes through SettleBet, so a held bet is returned and a falling ball is played out before the
  // hub loads.
  kit::IconTextButton(pause.choices, "ExitPlinkoGame", "home", "Leave", kit::Tone::Cream, kPauseChoiceSize)
      .Bind(game, &PlinkoGameManager::ExitPlinkoGame);
  controls.leavingHint = pause.hint;
}

}  // namespace

void BuildPlinkoScene(Node& root) {
  const auto tuning = CatalogueValue::Open("plinko.json");
  auto& game = BuildPlinkoBoard(root, tuning);
  auto& controls = root.Add<PlinkoControls>();
  // The ball follows the pointer, so the button that drops it is the board itself.
  Node& dropArea = root.AddChild("DropTheBall").Span(kBottom, kTop).SetWidth(PlinkoBoardWidth(game._width) + 36);
  controls.dropArea = kit::Pressable(dropArea, false).Bind(*game._ball, &BallScript::DropTheBall);

  AddBetCard(root, game, controls);
  AddBoardCard(root, game, controls, tuning);
  AddWallet(root, game);
  AddPauseMenu(root, game, controls);
  BuildPlinkoGameoverPanel(root);
}

}  // namespace veyra
