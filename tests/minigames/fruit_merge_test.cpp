/*
 * Plays the fruit merging scene with real physics: merging, the hand that holds and drops fruits,
 * the zone that ends a game, the payout and the layout. The fixture loads the scene and reaches
 * its managers through their singletons, so nothing fetched from them may be kept across a scene
 * change. Tests either place fruits directly, to fix their order and position, or steer by taps
 * and keys. The physics needs time, so nearly every check follows a wait.
 */
#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/fruit_merge_board.h"
#include "minigames/fruit_merge/holder.h"
#include "minigames/fruit_merge/player_input.h"
#include "shell/hub/scene_loader.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

class FruitMergeTest : public testing::Test {
 protected:
  // The game member is built before this body runs, so the scene loader exists by then. The wait
  // covers the change of scene.
  FruitMergeTest() {
    SceneLoader::Instance->LoadScene(kSuikaScene);
    game.Wait(1.5f);
  }

  SuikaGameManager& manager() { return *SuikaGameManager::Instance; }
  ThrowFruitController& holder() { return *ThrowFruitController::Instance; }
  // A fruit's scale is its diameter.
  float Radius(int level) { return FruitSelector::Instance->fruits[level].scale / 2; }
  /// A fruit that nobody dropped, so high above the floor.
  Node& Put(int level, float x, float height = 0) {
    // The centre sits one radius above the floor, so at height 0 the fruit already rests there.
    const Vec2 place{x, kFruitBox.min.y + Radius(level) + height};
    Node& fruit = FruitSelector::Instance->SpawnPhysicsFruit(level, manager().node(), place);
    fruit.Require<ColliderInformer>().wasCombinedIn = true;
    return fruit;
  }
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (Node* fruit : game.engine().FindTagged(kFruitTag)) levels.push_back(fruit->Require<FruitInfo>().fruitIndex);
    // Sorted so that a test can compare the fruits in the box without knowing their order.
    std::ranges::sort(levels);
    return levels;
  }
  /// Holds fruits on a shelf above the line.
  Node& Overfill() {
    Put(4, -2, 7);
    Put(5, 2, 7);
    // The shelf lies across the top edge of the box and keeps both fruits from falling in. It is
    // returned so that a test can take it away.
    return manager().node().Spawn("Shelf", [](Node& shelf) {
      shelf.SetY(kFruitBox.max.y).Add<RigidBody>(Collider::Box({8, 0.2f}));
    });
  }
  // Posts one half of a key press. A key set down stays held until the matching call with false.
  void SetKey(Key key, bool down) {
    GameInput().Post({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
  }

  TestGame game{{.save = R"({"Lumion": 1000, "suikaHighscores": [900, 700, 300, 200, 100]})"}};
};

TEST_F(FruitMergeTest, OnlyEqualFruitsMergeAndEachOfThemOnce) {
  struct Case {
    const char* what;
    std::vector<int> row, after;
    int score;
  };
  // Levels count from 0. Two fruits of level 2 score 9, and the chain adds 15 for the pair of
  // level 3 that follows, 24 in all. Two of the last level vanish and leave nothing behind.
  const Case cases[] = {{"a pair", {2, 2}, {3}, 9},
                        {"unequal fruits", {2, 3}, {2, 3}, 0},
                        {"one between two of its kind", {1, 1, 1}, {1, 2}, 6},
                        {"a chain", {2, 2, 3}, {4}, 24},
                        {"the last level", {10, 10}, {}, 300}};
  for (const auto& [what, row, after, score] : cases) {
    manager().node().DestroyChildren();
    manager().currentScore = 0;
    // The first stands in the middle and is the youngest; the third of a chain falls on it.
    const float reach = (Radius(row[0]) + Radius(row[1])) * 0.95f;
    // The distance is 95% of both radii together, so the pair overlaps from the start and contact
    // is certain.
    Put(row[1], reach - 1);
    // A third fruit equal to the first goes on its other side, touching it as well, so that both
    // neighbours want the same partner. Otherwise it falls from above between the two.
    if (row.size() > 2) row[2] == row[0] ? Put(row[2], -reach - 1) : Put(row[2], reach / 2 - 1, 2);
    Put(row[0], -1);
    game.Wait(2);
    EXPECT_EQ(Levels(), after) << what;
    EXPECT_EQ(manager().currentScore, score) << what;
  }
}

TEST_F(FruitMergeTest, TheHandRefillsAtTheFirstContactEvenWhenThatIsAMerge) {
  for (const bool droppedIsYounger : {true, false}) {
    manager().node().DestroyChildren();
    const int level = holder().currentFruit->Require<FruitInfo>().fruitIndex;
    const float promised = FruitSelector::Instance->nextFruit->scale;
    // Placed before the drop, the waiting fruit is the older of the pair; placed after it, the
    // younger. The merge must refill the hand in both cases.
    if (droppedIsYounger) Put(level, 0);
    game.Run("tap dropButton");
    game.Frames(2);
    if (!droppedIsYounger) Put(level, 0);
    // Pressed while the hand is empty, this must neither drop a fruit nor queue a drop for later.
    game.Run("key Space");
    EXPECT_FALSE(holder().currentFruit);

    game.Wait(2);
    EXPECT_EQ(Levels(), std::vector{level + 1});
    ASSERT_EQ(holder().fruitTransform->childCount(), 1);
    // The hand must hold the fruit that was shown as next before the drop.
    EXPECT_EQ(holder().currentFruit->scale().x, promised);
  }
}

TEST_F(FruitMergeTest, ButtonsAndKeysSteerTheFruitUpToTheWalls) {
  // The fruit's centre stops one collider radius and a small margin short of the wall.
  const float limit = kFruitBox.max.x - holder().circleCollider.radius - ThrowFruitController::EXTRA_WIDTH;
  game.Run("hold moveRightButton 2");
  EXPECT_NEAR(holder().node().position().x, limit, 1e-4);
  // Right stays down while A is pressed, and the fruit goes left all the same.
  SetKey(Key::Right, true);
  SetKey(Key::A, true);
  game.Wait(2);
  EXPECT_NEAR(holder().node().position().x, -limit, 1e-4);
  // Without these releases the keys would go on steering during the steps below.
  SetKey(Key::Right, false);
  SetKey(Key::A, false);

  auto& hands = game.Find<PlayerHandHelper>();
  const Vec2 left = hands.leftUI->WorldPosition(), right = hands.rightUI->WorldPosition();
  // The two controls swap places, yet the right button still steers right.
  game.Run("tap ToggleHandMode\n hold moveRightButton 2");
  EXPECT_NEAR(holder().node().position().x, limit, 1e-4);
  EXPECT_EQ(hands.leftUI->WorldPosition(), right);
  EXPECT_EQ(hands.rightUI->WorldPosition(), left);
  game.Run("tap ToggleHandMode");
  EXPECT_EQ(hands.leftUI->WorldPosition(), left);

  game.Run("tap PauseGame\n key Space\n tap ResumeGame");
  // The fruit in the hand does not count as one in the box, so an ignored drop leaves the list
  // empty.
  EXPECT_TRUE(Levels().empty());
  game.Run("key Space");
  EXPECT_EQ(Levels().size(), 1u);
}

TEST_F(FruitMergeTest, AFruitThatLeavesTheZoneInTimeStartsItsCountAgain) {
  Node& shelf = Overfill();
  // One second is left when the shelf goes. The five seconds after it would end the game if the
  // count went on.
  game.Wait(manager().timeUntilLose - 1);
  shelf.Destroy();
  game.Wait(5);
  EXPECT_FALSE(manager().gameOver);
  for (auto* trigger : game.engine().FindAll<SuikaGameOverTrigger>()) EXPECT_EQ(trigger->timer, 0);
}

TEST_F(FruitMergeTest, AGameOverPaysOnceSavesAndEachWatchedAdvertPaysItAgain) {
  // Points count threefold, so 100 becomes 300, which is also what is paid: 1000 to 1300.
  manager().IncreaseScore(100);
  Overfill();
  game.WaitUntil([&] { return manager().gameOver; });
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 1300);
  // The new 300 goes in beside the old one, and the list keeps five entries, so 100 drops out.
  EXPECT_EQ(game.SavedJson()["suikaHighscores"].Dump(), "[900,700,300,300,200]");
  const auto& panel = *manager().gameOverPanel;
  EXPECT_EQ(panel.screenshotTexture.width, 256);
  game.Wait(2.8f);
  EXPECT_FALSE(panel.canvasGroup->interactable);

  const auto buttonBack = [&] { return panel.adsButton->node().shownInTree(); };
  game.Run("tap adsButton");
  EXPECT_FALSE(buttonBack());
  game.WaitUntil([&] { return game.SavedJson()["Lumion"].Int() == 1600; });
  game.WaitUntil(buttonBack, 1);

  // An advert closed early pays nothing, and the button comes back with the next one.
  game.Run("tap adsButton\n wait 2\n tap CloseAdvert");
  game.WaitUntil(buttonBack, 1);
  // Leaves time for a late payment to show itself before the wallet is checked.
  game.Wait(6);
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 1600);

  // Each advert watched to the end pays the score again.
  game.Run("tap adsButton");
  game.WaitUntil([&] { return game.SavedJson()["Lumion"].Int() == 1900; });
  EXPECT_EQ(panel.currentScore->text(), "Score   300");
  EXPECT_EQ(panel.bestScore->text(), "Best score   900");
}

TEST_F(FruitMergeTest, ANewGameAfterAGameOverStartsAfresh) {
  // 400 points make 1200, a new best score, and raise the wallet from 1000 to 2200.
  manager().IncreaseScore(400);
  manager().GameOver();
  game.Run("tap RestartGame\n wait 2");
  EXPECT_EQ(manager().currentScore, 0);
  EXPECT_EQ(manager().highscoresText[0]->text(), "1200");
  EXPECT_EQ(MoneyManager::Instance->lumion.amount, 2200);
  game.Run("tap dropButton\n wait 2");
  // A fruit that falls below the middle proves that time runs again after the game over.
  EXPECT_LT(manager().node().child(0).position().y, 0);
}

TEST_F(FruitMergeTest, AGameOverOnTheWayOutDoesNotFreezeTheNextScene) {
  Overfill();
  // The count has 0.2 seconds left, so it runs out while the scene is on its way out.
  game.Wait(manager().timeUntilLose - 0.2f);
  manager().ExitSuikaGame();
  game.WaitUntil([] { return !SuikaGameManager::Instance; });
  // Proves that the game over did happen during the exit; without it the check of the time scale
  // would show nothing.
  EXPECT_EQ(game.Logged("Suika Game Over!"), 1);
  EXPECT_EQ(GameTime().scale, 1);
}

TEST_F(FruitMergeTest, AFullBoxComesToRestWithEveryFruitInside) {
  // Neither the line nor a merge may thin out the pile, so the limit is put out of reach and each
  // fruit's combiner is switched off.
  manager().timeUntilLose = 1000;
  for (const int level : {0, 0, 0, 0, 10, 0, 1, 2, 9, 0, 1, 3, 0, 8, 4, 0, 2, 7, 1, 0, 6, 3, 5, 0, 4, 2, 1, 5, 3, 0}) {
    Put(level, Rng().Float(-1.6f, 1.6f), 8).Require<FruitCombiner>().SetEnabled(false);
    game.Wait(0.7f);
  }
  game.Wait(15);
  const auto fruits = game.engine().FindTagged(kFruitTag);
  std::vector<Vec2> places;
  for (Node* fruit : fruits) places.push_back(fruit->position());
  game.Wait(1);

  constexpr float kGive = 0.05f;
  for (std::size_t i = 0; i < fruits.size(); ++i) {
    const Rect bounds = fruits[i]->Require<RigidBody>().Bounds();
    // Positions one second apart must agree, which means the pile has settled and does not creep
    // or tremble.
    EXPECT_LT((fruits[i]->position() - places[i]).Length(), 0.005f);
    EXPECT_GT(bounds.min.y, kFruitBox.min.y - kGive);
    // The box is centred on x = 0, so one comparison covers both walls.
    EXPECT_LT(std::max(-bounds.min.x, bounds.max.x), kFruitBox.max.x + kGive);
    for (std::size_t j = 0; j < i; ++j) {
      // Half the sum of two scales is the sum of the radii, so fruits may sink into each other by
      // no more than kGive.
      EXPECT_GT((places[i] - places[j]).Length(), (fruits[i]->scale().x + fruits[j]->scale().x) / 2 - kGive);
    }
  }
}

TEST(FruitMergeScene, TheBoxAndItsHolderStandClearOfTheWindowsEdgesInAnyShape) {
  constexpr float kLeastClearance = 12;
  // The first entry names the pair type, which lets the others be written as plain braces.
  for (const auto& [width, height] : {std::pair(1280, 720), {2340, 1080}, {1024, 768}}) {
    TestGame game({.width = width, .height = height});
    SceneLoader::Instance->LoadScene(kSuikaScene);
    game.Wait(1.5f);
    const Rect window = game.engine().root().CanvasBounds();
    const Rect box = game.engine().root().Find("Box")->CanvasBounds();
    const Rect holder = game.engine().root().Find("Jellyfish")->CanvasBounds();
    EXPECT_GE(box.min.y - window.min.y, kLeastClearance) << width << "x" << height;
    EXPECT_GE(window.max.y - holder.max.y, kLeastClearance) << width << "x" << height;
  }
}

}  // namespace
}  // namespace veyra
