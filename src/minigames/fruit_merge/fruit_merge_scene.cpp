/*
 * Lays the widgets over the board: scores on the left, the next fruit and the ring of levels on
 * the right, the controls in the lower corners, and the pause and game-over menus. The board is
 * built first because it yields the manager; the score, guide and menu helpers then fill its
 * fields and bind buttons to its methods. Player input goes another way, through components on the
 * root that hold the control buttons.
 */
#include "minigames/fruit_merge/fruit_merge_scene.h"

#include "minigames/fruit_merge/fruit_merge_board.h"
#include "minigames/fruit_merge/fruit_selector.h"
#include "minigames/fruit_merge/player_input.h"

namespace veyra {
namespace {

/// How far the columns at the sides stand from the middle of the box.
constexpr float kColumnX = 258;

// A bubble is 112 tall and centred at y = 152, so its foot is at 96. The 176 tall cards below are
// centred at -12 and end at 76, which leaves 20 between them.
Node& AddBubble(Node& root, std::string name, std::string caption, float x) {
  Node& bubble = kit::Art(root, std::move(name), "fruit_merge/bubble", {112, 112}).At(kCenter, {x, 152});
  kit::OnDark(kit::Body(bubble, "Caption", std::move(caption))).At(kCenter, {0, 32});
  return bubble;
}

void AddScores(Node& root, SuikaGameManager& game) {
  game.scoreBubble = AddBubble(root, "scoreBubble", "Score", -kColumnX);
  game.scoreText = kit::OnDark(kit::Title(*game.scoreBubble, "scoreText")).SetFontSize(28).SetColor(theme::kGold);
  game.scoreText->SingleLine().SetSize({96, 40}).At(kCenter, {0, -4});

  Node& table = kit::Glass(root, "HighScores", {164, 176}).At(kCenter, {-kColumnX, -12});
  kit::Icon(table, "Trophy", "trophy", 20, theme::kGold).At(kTopLeft, {26, -24});
  kit::OnDark(kit::Body(table, "Title", "High scores")).At(kTop, {12, -24});
  // Rows are 26 apart and 22 tall, so place 1 lies at -54 and place 2 at -80, with 4 between them.
  // The labels are added from the top, so index 0 of highscoresText is place 1.
  for (int place = 1; place <= SuikaGameManager::kHighScoreCount; ++place) {
    Node& row = kit::Panel(table, "Place", kWhite.WithAlpha(0.1f), Box::kPill)
                    .SetSize({140, 22})
                    .At(kTop, {0, -28 - 26 * place});
    kit::Caption(row, "Number", std::to_string(place)).SetColor(theme::kGold).At(kLeft, {14, 0});
    game.highscoresText.push_back(
        kit::Body(row, "highscoresText", "-").SetColor(kWhite).SetAlign(kRight).Fill({.right = 12}));
  }
}

void AddFruitGuide(Node& root, SuikaGameManager& game) {
  game.nextFruitHolder = AddBubble(root, "nextFruitHolder", "Next", kColumnX);
  game.nextFruitImage = kit::Art(*game.nextFruitHolder, "nextFruitImage", {}, {70, 70}).At(kCenter, {0, -13});

  constexpr float kRingRadius = 64;
  constexpr float kDegreesPerLevel = 30;
  Node& ring = kit::Glass(root, "Guide", {176, 176}).At(kCenter, {kColumnX, -12});
  kit::Caption(ring, "Hint", "Two alike make the next!").SetColor(kWhite).SetSize({76, 60});
  kit::Icon(ring, "Clockwise", "chevron_right", 16, theme::kGold).At(kCenter, {0, kRingRadius});
  game.fruitChart = ring.AddChild("fruitChart");
  // Goes clockwise from the arrow at the top: level 0 stands at 60 degrees, level 1 at 30, level 2
  // at 0. A circle has twelve such steps and the arrow takes one, so eleven levels fit.
  for (int level = 0; level < FruitSelector::kLevels; ++level) {
    kit::Art(*game.fruitChart, "Level", {}, {36, 36})
        .At(kCenter, Direction(90 - kDegreesPerLevel * (level + 1)) * kRingRadius);
  }
}

UIButton& Holdable(Button& button) { return button.node().Require<UIButton>(); }

void AddControls(Node& root) {
  auto& hands = root.Add<PlayerHandHelper>();
  const auto addGroup = [&](std::string name, std::string keys, Vec2 corner, float x) -> Node& {
    Node& group = root.AddChild(std::move(name)).At(corner, {x, 68});
    kit::OnDark(kit::Caption(group, "Keys", std::move(keys))).At(kCenter, {0, -50});
    return group;
  };
  // Both groups must be stored before the buttons are made, since the buttons are added inside
  // them through these fields.
  hands.leftUI = addGroup("leftUI", "or the arrow keys", kBottomLeft, 142);
  hands.rightUI = addGroup("rightUI", "or the space bar", kBottomRight, -142);

  auto& input = root.Add<SuikaPlayerInput>();
  const auto addArrow = [&](std::string name, std::string_view glyph, float x) -> UIButton& {
    return Holdable(kit::IconButton(*hands.leftUI, std::move(name), glyph, kit::Tone::Cream, 70).At(kCenter, {x, 0}));
  };
  input.moveLeftButton = addArrow("moveLeftButton", "chevron_left", -43);
  input.moveRightButton = addArrow("moveRightButton", "chevron_right", 43);
  auto& drop = kit::PrimaryButton(*hands.rightUI, "dropButton", "Drop", {156, 66});
  drop.label->SetFontSize(theme::kTitleSize);
  input.dropButton = Holdable(drop);
  input.dropButton->playAudio = false;

  Node& toggle = kit::Panel(root, "ToggleHandMode", theme::kHeader, Box::kPill)
                     .SetBorder(2, theme::kCard)
                     .SetSize({64, 36})
                     .Dock(kTopRight, {-theme::kMargin, -theme::kMargin});
  kit::Pressable(toggle).Bind(hands, &PlayerHandHelper::ToggleHandMode);
  // The width is the sum of both knot positions, so the knot keeps the same distance from either
  // end: were they 13 and 41, the rail would be 54 wide, and 54 - 41 is 13 again.
  Node& rail = toggle.AddChild("Rail").SetWidth(PlayerHandHelper::kLeftKnotX + PlayerHandHelper::kRightKnotX);
  hands.buttonKnot = kit::Panel(rail, "buttonKnot", theme::kGold, Box::kPill)
                         .SetSize({26, 26})
                         .At(kLeft, {PlayerHandHelper::kRightKnotX, 0})
                         .node();
  kit::OnDark(kit::Caption(toggle, "Caption", "Swap sides")).At(kBottom, {0, -11});
}

// Both menus bind the same manager methods for restarting and leaving, so a change there affects a
// paused game and a finished one alike. OnGameOver belongs to the class and not to one game, so
// the subscription names the pause button as its owner.
void AddMenus(Node& root, SuikaGameManager& game) {
  auto pause = BuildPauseMenu(root, 3);
  pause.hint.SetText("Only a full box pays its score.");
  game.pausePanel = pause.menu;
  // Resuming would start the time that a game over has stopped.
  SuikaGameManager::OnGameOver.Subscribe(pause.pause, [&button = pause.pause] { button.Hide(); });
  pause.pause.Bind(game, &SuikaGameManager::PauseGame);
  pause.resume.Bind(game, &SuikaGameManager::ResumeGame);
  kit::IconTextButton(pause.choices, "RestartGame", "refresh", "Start again", kit::Tone::Teal, kPauseChoiceSize)
      .Bind(game, &SuikaGameManager::RestartGame);
  kit::IconTextButton(pause.choices, "ExitSuikaGame", "home", "Leave", kit::Tone::Cream, kPauseChoiceSize)
      .Bind(game, &SuikaGameManager::ExitSuikaGame);

  auto& panel = kit::Layer(root, "gameOverPanel", theme::layer::kDialog).Add<SuikaGameOverPanel>();
  game.gameOverPanel = panel;
  Node& card = BuildResultCard(panel);
  panel.adsButton->Bind(game, &SuikaGameManager::WatchAdsForDoubleMoonpearl);
  // This button and the next are 130 and 170 wide with centres 162 apart, which leaves 12 between
  // them; a longer caption that needs more width has to move the other one too.
  kit::IconTextButton(card, "ExitSuikaGame", "home", "Leave", kit::Tone::Cream, {130, 44})
      .At(kBottomRight, {-269, 40})
      .Bind(game, &SuikaGameManager::ExitSuikaGame);
  kit::IconTextButton(card, "RestartGame", "refresh", "Play again", kit::Tone::Gold, {170, 44})
      .At(kBottomRight, {-107, 40})
      .Bind(game, &SuikaGameManager::RestartGame);
}

}  // namespace

void BuildFruitMergeScene(Node& root) {
  auto& game = BuildFruitMergeBoard(root);
  AddScores(root, game);
  AddFruitGuide(root, game);
  AddControls(root);
  AddMenus(root, game);
}

}  // namespace veyra
