/*
 * Checks how nodes and components live and die, and how coroutines, tweens, clips, pools and the
 * camera behave as frames pass. Most tests start something, let a set time or number of frames go
 * by, and compare a string or counter that callbacks filled in. What they pin down is mainly order
 * and timing, so the waits and durations are chosen together. The last two need no engine and
 * cover JSON and asset reading.
 */
#include <fstream>
#include <iterator>

#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/json.h"
#include "engine/object_pool.h"
#include "engine/tween.h"
#include "engine_fixture.h"

namespace veyra {
namespace {

using SceneTest = EngineFixture;

// Writes each lifecycle call into a string it holds by reference. The string must outlive the
// component, so the test destroys the node and runs a frame before its local goes away.
struct Recorder : Component {
  explicit Recorder(std::string& calls) : calls(calls) {}
  void OnCreate() override { calls += "create "; }
  void OnShow() override { calls += "show "; }
  void OnFirstFrame() override { calls += "first "; }
  void OnFrame() override { calls += "frame "; }
  void OnLateFrame() override { calls += "late "; }
  void OnHide() override { calls += "hide "; }
  void OnDestroy() override { calls += "destroy "; }
  std::string& calls;
};

TEST_F(SceneTest, ComponentsAreCalledInOrderAndOnlyWhileShown) {
  std::string calls;
  Node& parent = NewNode().Hide();
  parent.Spawn("Child", [&](Node& node) { node.Add<Recorder>(calls); });
  Frames();
  EXPECT_EQ(calls, "create ");
  parent.Show();
  Frames(2);
  parent.Destroy();
  Frames();
  EXPECT_EQ(calls, "create show first frame late frame late hide destroy ");
}

TEST_F(SceneTest, AnEmptyRefEndsOneCallbackAndSubscriptionsEndWithTheirOwner) {
  Ref<Node> gone = NewNode();
  Event<> event;
  int heard = 0;
  event.Subscribe(*gone, [&] { heard += 100; });
  // Dereferencing the emptied Ref throws, which must end this callback alone: the next subscriber
  // still counts, and exactly one error is left to collect.
  event.Subscribe(NewOwner(), [&] { gone->Hide(); });
  event.Subscribe(NewOwner(), [&] { ++heard; });
  gone->Destroy();
  event.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyWhatAskedToStay) {
  Ref<Node> kept = NewNode();
  Ref<Node> dropped = NewNode();
  kept->KeepAcrossScenes();
  engine.LoadScene("Empty");
  // The change waits for the next frame, so both nodes are still there right after the call.
  EXPECT_TRUE(dropped);
  Frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, RoutinesEndWhenHiddenTasksWhenDestroyedAndBothRunTheirGuards) {
  Component& owner = NewOwner();
  int ticks = 0;
  int ended = 0;
  // The guard runs when the coroutine ends or is destroyed while suspended, so ended counts both.
  // Routine and task tick once each in the first second, making 2; hiding ends the routine and the
  // task alone brings it to 3.
  std::function<Task<>()> ticking = [&]() -> Task<> {
    ScopeExit guard([&] { ++ended; });
    for (;; ++ticks) co_await Seconds(1);
  };
  owner.StartRoutine(ticking);
  owner.StartTask(ticking);
  Wait(1);
  EXPECT_EQ(ticks, 2);
  owner.SetShown(false);
  Wait(1);
  EXPECT_EQ(std::pair(ticks, ended), std::pair(3, 1));
  owner.node().Destroy();
  EXPECT_EQ(ended, 2);
}

// Waits a frame before it throws, so the error has to travel through a resumed coroutine to
// whoever awaits it.
Task<int> Halved(int number) {
  co_await NextFrame();
  if (number % 2) throw std::runtime_error("odd");
  co_return number / 2;
}

TEST_F(SceneTest, AwaitedTasksGiveResultsAndErrorsAndMayDestroyTheirOwner) {
  Component& owner = NewOwner();
  std::string story;
  owner.StartTask([&]() -> Task<> {
    story += std::to_string(co_await Halved(8));
    try {
      co_await Halved(3);
    } catch (const std::runtime_error& error) {
      story += error.what();
    }
    // The task runs on after destroying its own owner, up to the next await, and is not resumed
    // from there. Five frames are more than the awaits need, so a wrong resumption would show up
    // in the story.
    owner.node().Destroy();
    co_await NextFrame();
    story += "never";
  });
  Frames(5);
  EXPECT_EQ(story, "4odd");
}

TEST_F(SceneTest, TweensStartFromTheValueAtTheEndOfTheirDelayAndHonourTheTimeScale) {
  Node& node = NewNode();
  int completed = 0;
  tween::MoveX(node, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(node, [&] { ++completed; });
  // Set during the delay, so the tween has to read its start late: half a second into the move it
  // stands at 50 + 50 * 0.5 = 75, where a start of 0 would give 50.
  node.SetX(50);
  Wait(1);
  EXPECT_NEAR(node.position().x, 75, 0.01f);
  GameTime().scale = 0;
  // Three yoyo passes go 0 to 80, back to 0 and to 80 again within 0.6 seconds of real time, while
  // the scaled move on x stands still and does not complete.
  tween::MoveY(node, 80, 0.2f).SetLoops(3, Loop::Yoyo).Unscaled();
  Wait(1);
  EXPECT_EQ(std::pair(node.position().y, completed), std::pair(80.0f, 0));
  GameTime().scale = 1;
  Wait(0.5f);
  EXPECT_EQ(std::pair(node.position().x, completed), std::pair(100.0f, 1));
}

TEST_F(SceneTest, SequencesChainJoinLoopAndGoBack) {
  Node& node = NewNode();
  int calls = 0;
  // One pass takes a second, since the joined move runs beside the first. After 1.5 seconds the
  // second pass has just finished its first half at x = 10; three passes make three calls.
  Sequence(node)
      .Append(tween::MoveX(node, 10, 0.5f))
      .Join(tween::MoveY(node, 5, 0.25f))
      .Call([&] { ++calls; })
      .Append(tween::MoveX(node, 30, 0.5f))
      .SetLoops(3);
  Wait(1.5f);
  EXPECT_NEAR(node.position().x, 10, 0.01f);
  Wait(2);
  EXPECT_EQ(node.position(), Vec2(30, 5));
  EXPECT_EQ(calls, 3);

  Sequence(node).Scale(2, 0.1f).Scale(3, 0.1f).SetLoops(2, Loop::Yoyo);
  Wait(0.2f);
  EXPECT_NEAR(node.scale().x, 3, 0.01f);
  Wait(0.2f);
  EXPECT_EQ(node.scale().x, 1);
}

TEST_F(SceneTest, OverlappingAndKilledShakesLeaveTheNodeWhereItWas) {
  Node& node = NewNode().SetPosition({7, 9});
  tween::ShakePosition(node, 1, {.strength = 20});
  Wait(0.2f);
  EXPECT_NE(node.position(), Vec2(7, 9));
  // The punch starts while the shake has the node displaced. If it took that place for home,
  // killing it after the shake has ended would leave the node off (7, 9).
  Tween punch = tween::PunchPosition(node, {30, 0}, 2);
  Wait(1.1f);
  punch.Kill();
  EXPECT_LT((node.position() - Vec2(7, 9)).Length(), 0.001f);
}

TEST_F(SceneTest, ClipsRaiseEachEventOnceAndHandOver) {
  Node& node = NewNode();
  std::string events;
  auto& animator = node.Add<Animator>();
  // Go ends at 1 second and raises b at its very end before Idle takes over. Idle then raises i at
  // 1.25 and 1.75; the next would come at 2.25, after the 2.1 seconds waited.
  animator.Add(Clip("Go", 1)
                   .Move(node, {{0, {0, 0}}, {1, {60, 0}, Ease::Linear}})
                   .At(0, [&] { events += "a"; })
                   .At(1, [&] { events += "b"; })
                   .Then("Idle"));
  animator.Add(Clip("Idle", 0.5f).At(0.25f, [&] { events += "i"; }).Looping());
  animator.Play("Go");
  Wait(0.5f);
  EXPECT_NEAR(node.position().x, 30, 0.01f);
  Wait(1.6f);
  EXPECT_EQ(events, "abii");
}

TEST_F(SceneTest, TheCanvasGrowsAlongOneAxisAndACameraFillsItsHeight) {
  engine.SetScreen({1024, 768, 96});
  auto& camera = NewNode().Fill().Add<Camera>(5.0f);
  // Under a holder at (1, 1) scaled by 2, world (3, 5) is local (1, 2). The camera shows 5 units
  // either side of its middle, so 600 canvas units make 60 per world unit: 400 + 3 * 60 = 580 and
  // 300 + 5 * 60 = 600.
  Node& thing =
      camera.world().AddChild("Holder").SetPosition({1, 1}).SetScale(2).AddChild("Thing").SetWorldPosition({3, 5});
  Frames();
  EXPECT_EQ(engine.canvasSize(), Vec2(800, 600));
  EXPECT_EQ(thing.position(), Vec2(1, 2));
  EXPECT_EQ(thing.ToCanvas().origin, Vec2(580, 600));
}

TEST_F(SceneTest, APoolUsesItsCopiesAgain) {
  Node& parent = NewNode();
  auto& pool = NewNode().Add<ObjectPool>("Copy", [](Node&) {});
  Node& first = pool.Take(parent);
  pool.GiveBackAfter(first, 0.1f);
  // The first copy is still out during its delay, so the pool has to make another.
  EXPECT_NE(&pool.Take(parent), &first);
  Wait(0.1f);
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_EQ(&pool.Take(parent), &first);
  EXPECT_TRUE(first.shownInTree());
}

TEST(JsonTest, KeepsOrderWritesFloatsShortAndSurvivesAnyText) {
  EXPECT_EQ(Json::Object({{"z", 0.1f}, {"a", 240.0f}, {"bad", "\xFF"}}).Dump(),
            "{\"z\":0.1,\"a\":240.0,\"bad\":\"\xEF\xBF\xBD\"}");
  // A repeated key keeps its first place but takes the last value.
  EXPECT_EQ(Json::Parse(R"({"b":1,"a":2,"b":3})")->Dump(), R"({"b":3,"a":2})");
  EXPECT_EQ(Json::Parse("1e300")->Int(), INT32_MAX);
  EXPECT_THROW(Json("7").AsInt(), JsonError);
  // Empty text, trailing text and nesting 100,000 deep are all refused with an empty result; the
  // last would exhaust the stack of a parser that recursed without a limit.
  for (std::string text : {std::string(), std::string("{} x"), std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::Parse(text));
  }
}

TEST(AssetTest, AFileIsReadWholeAndAFolderOrAMissingFileGivesNothing) {
  // Larger than a read's chunk, so the first read does not reach its end by chance.
  const std::string path = "art/backdrop/sea.png";
  std::ifstream file(AssetsDirectory() + "/" + path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(file), {}};
  ASSERT_GT(expected.size(), std::size_t{64 << 10});
  EXPECT_EQ(ReadAsset(path), expected);
  // On Linux a folder can be opened like a file and fails when read, so a successful open is not
  // enough to go by.
  EXPECT_EQ(ReadAsset("art"), std::nullopt);
  EXPECT_EQ(ReadAsset("art/no_such_picture.png"), std::nullopt);
}

}  // namespace
}  // namespace veyra
