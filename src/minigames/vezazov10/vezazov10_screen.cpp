/*
 * Builds the panel of one minigame in the hub and wires it to the component that plays it. The
 * component is created and tuned first, and each builder then hands it the nodes it has made, so
 * the builders share state through that component. Once the controls are in place, two
 * subscriptions start either an offline round or a published one when the hub opens the panel.
 */
#include "minigames/vezazov10/vezazov10_screen.h"

#include <fmt/core.h>

#include "collection/doll/doll_screen.h"
#include "minigames/slot_machine/pufflo_slot_machine.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/booth.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr int kTiers = 3;
// The largest number that the three digit labels made in BindBooth can show.
constexpr int kHighestGoal = 999;
constexpr Vec2 kActionSize{180, 50};
constexpr Vec2 kActionPlace{kBoothCentre.x, -188};

void ReadTuning(Vezazov10& game) {
  const auto tuning = CatalogueValue::Open("vezazov10.json");
  game.goal = tuning["goal"].Int(1, kHighestGoal);
  game.offlinePrice = tuning["moonPearlRequired"].Int(0);
  game.totalTime = tuning["totalTime"].Float(0);
  game.loops = tuning["loops"].Float(1);
}

void BindBooth(const Booth& booth, Vezazov10& game) {
  game.changeableObjects = booth.objects;
  game.counterImage = booth.counter;
  game.quillyImage = booth.quilly;
  // Labels are appended in the order of their place, so on a new game textes[0] is "number1" at
  // DigitPlace(0) and textes[2] is "number3".
  for (int place = 0; place < 3; ++place) {
    game.textes.push_back(kit::Title(booth.counter, fmt::format("number{}", place + 1), "0")
                              .SetFontSize(64)
                              .At(kCenter, DigitPlace(place)));
  }
}

void BuildTiers(Node& stage, Vezazov10& game) {
  constexpr float kSide = 80;
  Node& column = kit::Column(stage, "Tiers").At(kCenter, {-190, -8}).SetSize({kSide, 280});
  game.tierButtons = column.Add<Group>();
  // Each pass adds one reward holder and one cover, so on a new game the same index in both lists
  // belongs to the same tier, counted from 0.
  for (int tier = 0; tier < kTiers; ++tier) {
    Button& tile = kit::Tile(column, fmt::format("LightUpTier{}", tier), {kSide, kSide});
    tile.face->SetBorder(3, theme::kInk).SetShadow(6).color = theme::kCard;
    // The tier is copied because the loop variable is gone by the time of a click; the game is
    // held by reference and has to outlive the tile.
    tile.Bind(game, [&game, tier] { game.LightUpTier(tier); });
    game.rewardHolders.push_back({tile.node(), {kit::Art(tile, "Reward").Fill({.all = 11})}});
    game.rewardTierCovers.push_back(kit::Panel(tile, "Cover", theme::kNight, 12).Fill());
  }
  game.SkinDefaultSprite = "slot_machine/prize_trinket";
  game.TrashDefaultSprite = "items/trash";
}

void BuildFigures(Node& stage, Vezazov10& game) {
  game._defaultNPCs = stage.AddChild("defaultNPCs").At(kCenter, {-314, -92});
  game.pufflo = BuildPufflo(*game._defaultNPCs);
  game._characterHandler = BuildHost(stage.AddChild("HostPlace").At(kCenter, {-314, -40}).SetScale(0.6f), "Host");
  // The host shares x -314 with the default figures, so it starts hidden rather than standing over
  // them.
  game._characterHandler->SetShown(false);
}

void BuildControls(Node& panel, Node& stage, Vezazov10& game) {
  game.exitBtn = kit::BackButton(panel, "LeaveVezazov10");
  Node& sign = kit::Glass(stage, "Sign", {280, 36}).At(kCenter, {kBoothCentre.x, 194});
  game.hintText = kit::OnDark(kit::Body(sign, "hintText")).SetFontSize(17).SingleLine().Fill({.left = 10, .right = 10});

  const Vec2 corner{-theme::kMargin, -theme::kMargin};
  game.lumionWallet = WalletChip(panel, "textMesh", CurrencyType::Lumion, 120).root.Dock(kTopRight, corner);
  const auto coins = kit::Chip(panel, "Coin", kCoinSprite);
  game.coinWallet = coins.root.Dock(kTopRight, corner);
  // UGCControllers::Instance has to exist before this panel is built, since it is used here
  // directly.
  UGCControllers::Instance->AddCoinLabel(coins.amount);

  game._startButton =
      kit::IconTextButton(stage, "startButton", "play", "", kit::Tone::Gold, kActionSize).At(kCenter, kActionPlace);
  // CostTMP is the start button's own label, which begins empty, so a price written to it appears
  // on the button.
  game.CostTMP = game._startButton->label->SetFontSize(21);
  // The stop button has the start button's exact size and place, so one can stand in for the other
  // without moving the layout.
  game.StopButton =
      kit::TextButton(stage, "StopButton", "Stop!", kit::Tone::Coral, kActionSize).At(kCenter, kActionPlace);
  game.StopButton->label->SetFontSize(21);
}

}  // namespace

Vezazov10& BuildVezazov10(Hub& hub) {
  Node& panel = hub.vezazov10Panel;
  auto& game = panel.Add<Vezazov10>();
  ReadTuning(game);

  const Booth booth = BuildBooth(panel);
  Node& stage = booth.stage;
  BindBooth(booth, game);
  BuildTiers(stage, game);
  BuildFigures(stage, game);
  BuildControls(panel, stage, game);

  hub.panelSwitcher.onOpenOwnVezazov10.Subscribe(game, [&game](const MiniGameSetting* setting) {
    game.Init(setting);
    game.InitOfflineGame();
  });
  // A published game brings its own skins, ids, cost and rewards, so this path takes no
  // MiniGameSetting.
  hub.panelSwitcher.onOpenPublicVezazov10.Subscribe(game, [&game](const PublicGameSession& published) {
    game.InitFromPublicGame(published.skins, published.session_id, published.shorten_id, published.cost);
    game.InitializeStartButton(published.rewards);
  });
  return game;
}

}  // namespace veyra
