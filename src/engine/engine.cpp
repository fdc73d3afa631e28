/*
 * Owns the whole running game and drives it frame by frame. RunFrames pumps the window's events,
 * calls Step to advance time, components, physics, scene changes, layout and sound, then calls
 * Draw and sleeps until the next frame is due. State holds everything that these share, and
 * Engine::Current gives other code access to the one engine. Without a window Step still works,
 * and drawing or capturing opens one on demand.
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace veyra {
namespace {

// A longer frame counts as this long, so that a stall does not throw things through walls.
constexpr float kLongestFrame = 0.1f;

// Set by the constructor and cleared at the end of the destructor; Current throws outside that
// span.
Engine* currentEngine = nullptr;

/// Maps an area to a picture's pixels, whose rows run downwards.
Transform ToPixels(const Rect& area, int width, int height) {
  // The negative vertical scale turns the picture over. For an area from (0, 0) to (100, 50) and
  // 200 by 100 pixels the scale is (2, -2), so the corner (0, 50) lands on pixel (0, 0).
  Vec2 scale{width / area.size().x, -height / area.size().y};
  return Transform::Of(-area.At(kTopLeft) * scale, 0, scale);
}

}  // namespace

struct Engine::State {
  explicit State(const EngineOptions& options)
      : options(options), lifecycle(options.seed), random(options.seed), audio(AssetsDirectory(), !options.headless) {}

  /// A headless engine opens its unseen window only when something is first drawn.
  Renderer* OpenRenderer() {
    if (!window) {
      try {
        window = std::make_unique<Window>(options);
      } catch (const std::runtime_error& error) {
        // The window stays unset after a failure, so the next call tries again.
        LogError("{}", error.what());
        return nullptr;
      }
    }
    return &window->renderer();
  }

  // Needs an open window and a frame begun by the caller.
  void Paint(Node& node, const Rect& area, int width, int height) {
    Painter(window->renderer(), ToPixels(area, width, height), {{0, 0}, {width, height}}).Draw(node);
  }

  /// Without a handle when nothing can be drawn.
  Texture Snapshot(Node& node, const Rect& area, int width, int height, Color background) {
    Renderer* renderer = OpenRenderer();
    // An empty area would divide by zero in ToPixels.
    if (!renderer || width <= 0 || height <= 0 || area.size().x <= 0 || area.size().y <= 0) return {};
    // Nodes may have changed since the last Step, so the layout is brought up to date before
    // painting.
    root.UpdateLayout();
    renderer->BeginFrame(Renderer::Loading::Everything);
    Paint(node, area, width, height);
    return renderer->DrawToTexture(width, height, background);
  }

  template <class Call>
  void TellEveryComponent(Call call) {
    lifecycle.CreatePending();
    for (Component* component : root.GetAllInChildren<Component>()) {
      // An earlier call may have destroyed a component further down the list.
      if (component->alive()) Guarded([&] { call(*component); });
    }
  }

  EngineOptions options;
  Lifecycle lifecycle;
  Time time;
  Random random;
  Audio audio;
  std::unique_ptr<Window> window;
  Screen screen;
  Node root{"Root"};
  // Takes a reference to root, so it must be declared after it.
  Input input{root};
  Ref<Node> scene;
  Ref<Node> persistent;
  bool shownAFrame = false;
  int framesHeld = 0;
  /// Held back for as long as it may be, a screen is shown as it is until it is whole.
  bool showsAsItIs = false;
  FrameShown lastShown;
  std::vector<std::pair<std::string, Template>> scenes;
  std::string sceneName;
  // The scene asked for but not yet swapped in; a later request replaces it.
  std::optional<int> nextScene;
  // Game time that has not yet filled a whole physics step, carried over to the next frame.
  float unspentPhysicsTime = 0;
  int targetFrameRate = 60;
  bool paused = false;
  bool hasQuit = false;
};

Engine::Engine(const EngineOptions& options) : state_(std::make_unique<State>(options)) {
  state_->input.usesSystemClipboard = !options.headless;
  currentEngine = this;
  state_->root.SetPivot(kBottomLeft);
  state_->scene = state_->root.AddChild("Scene").Fill();
  state_->persistent = state_->root.AddChild("Persistent").Fill().SetLayer(1);
  // Gives the root a size before there is any window; RunFrames later replaces it with the
  // window's own.
  SetScreen({options.width, options.height, Window::kUsualDpi});
}

// Unlike OpenRenderer, this lets the window's exception reach the caller.
void Engine::OpenWindow() { state_->window = std::make_unique<Window>(state_->options); }

Engine::~Engine() {
  // The trees go first, while the state and Current still work for whatever their components do on
  // being destroyed.
  for (Node* tree : state_->root.children()) tree->Destroy();
  state_->lifecycle.tweens.clear();
  state_->lifecycle.fibers.clear();
  state_->lifecycle.FreeBuried();
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("No engine is running");
  return *currentEngine;
}

void Engine::AddScene(std::string name, Template build) {
  state_->scenes.emplace_back(std::move(name), std::move(build));
}

void Engine::LoadScene(std::string_view name) {
  auto found = std::ranges::find(state_->scenes, name, &std::pair<std::string, Template>::first);
  if (found == state_->scenes.end()) throw std::out_of_range("No scene is called " + std::string(name));
  LoadScene(static_cast<int>(found - state_->scenes.begin()));
}

void Engine::LoadScene(int index) {
  if (index < 0 || index >= std::ssize(state_->scenes)) throw std::out_of_range("No scene has that index");
  state_->nextScene = index;
  // Only the first scene is swapped in at once. Later ones wait for the end of Step, so that the
  // running scene is not destroyed beneath the components being called.
  if (state_->sceneName.empty()) SwapScene();
}

void Engine::SwapScene() {
  // The pair is copied, so the builder may add scenes and move the list. The request is cleared
  // before building, so a LoadScene call from the builder stays pending for a following Step.
  auto [name, build] = state_->scenes[*std::exchange(state_->nextScene, std::nullopt)];
  state_->lifecycle.CreatePending();
  state_->scene->Destroy();
  state_->sceneName = name;
  state_->scene = state_->root.AddChild(name).Fill();
  Guarded([&, &build = build] { build(scene()); });
  state_->lifecycle.CreatePending();
  onSceneLoaded.Invoke();
}

const std::string& Engine::sceneName() const { return state_->sceneName; }
Node& Engine::root() const { return state_->root; }
Node& Engine::scene() const { return *state_->scene; }
Node& Engine::persistent() const { return *state_->persistent; }

std::vector<Node*> Engine::FindTagged(std::string_view tag) const {
  std::vector<Node*> tagged;
  root().ForEach([&](Node& node) {
    if (node.tag == tag && node.shownInTree()) tagged.push_back(&node);
  });
  return tagged;
}

// The order matters: input and polling come before the frame calls, the scene changes after all of
// them, the layout follows every change to the nodes, and buried objects are freed last, when
// nothing in this step still uses them.
void Engine::Step(float realSeconds) {
  Time& time = state_->time;
  Lifecycle& lifecycle = state_->lifecycle;
  ++time.frame;
  time.unscaledDelta = realSeconds;
  time.delta = realSeconds * time.scale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;

  lifecycle.CreatePending();
  state_->input.Dispatch();
  onPoll.Invoke();
  lifecycle.RunFirstFrames();
  state_->unspentPhysicsTime += time.delta;
  // If a step were 0.02 seconds, 0.05 unspent would run two steps and leave 0.01, a blend of 0.5.
  // Should a step set the time scale to 0, the loop still uses up the time but runs no more steps.
  while (state_->unspentPhysicsTime >= Time::kPhysicsStep) {
    state_->unspentPhysicsTime -= Time::kPhysicsStep;
    if (time.scale > 0) lifecycle.RunPhysicsStep();
  }
  time.physicsBlend = state_->unspentPhysicsTime / Time::kPhysicsStep;
  lifecycle.RunFrame();
  lifecycle.RunRoutines();
  lifecycle.RunAnimation();
  lifecycle.RunLateFrame();
  if (state_->nextScene) SwapScene();
  lifecycle.CreatePending();
  root().UpdateLayout();
  // The sound device opens with the first update, which can wait until the first frame has been shown.
  if (time.frame > 1) state_->audio.Update(realSeconds);
  lifecycle.FreeBuried();
}

void Engine::Run(const std::function<bool()>& shouldQuit) {
  RunFrames(shouldQuit);
  Quit();
}

// False means that no renderer could be opened or that PumpEvents ended the loop; true means that
// shouldStop did. Quit is left to the caller, so the frames can be run again.
bool Engine::RunFrames(const std::function<bool()>& shouldStop) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kPauseBetweenPolls{100};
  if (!state_->OpenRenderer()) return false;
  Window& window = *state_->window;
  auto last = Clock::now();
  auto due = last;
  while (!shouldStop()) {
    if (!window.PumpEvents(state_->input, canvasSize())) return false;
    SetPaused(window.minimised());
    // Nothing is stepped or drawn while paused. `last` stays as it was, so the first frame
    // afterwards measures the whole pause and is cut to kLongestFrame.
    if (state_->paused) {
      onPoll.Invoke();
      std::this_thread::sleep_for(kPauseBetweenPolls);
      continue;
    }
    SetScreen(window.screen());
    auto now = Clock::now();
    Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));
    Draw();
    if (time().frame == 1) window.SetIcon(state_->options.icon);
    // At 60 frames a second the next frame is due about 16.7 ms after the last due time, which
    // evens out small delays. A frame that is already late moves the schedule to now, so no burst
    // of frames follows to catch up.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / state_->targetFrameRate, Clock::now());
    std::this_thread::sleep_until(due);
  }
  return true;
}

void Engine::SetPaused(bool paused) {
  // Called for every frame, so only a change goes further.
  if (std::exchange(state_->paused, paused) == paused) return;
  state_->input.ReleaseAll();
  state_->audio.SetSuspended(paused);
  state_->TellEveryComponent([paused](Component& component) { component.OnPause(paused); });
}

void Engine::Quit() {
  // Marked before the components are told, so an OnQuit that calls Quit does not start another
  // round.
  if (std::exchange(state_->hasQuit, true)) return;
  state_->TellEveryComponent([](Component& component) { component.OnQuit(); });
}

// At least 1, because RunFrames divides by it.
void Engine::SetTargetFrameRate(int framesPerSecond) { state_->targetFrameRate = std::max(framesPerSecond, 1); }
Time& Engine::time() { return state_->time; }
Random& Engine::random() { return state_->random; }
Input& Engine::input() { return state_->input; }
Audio& Engine::audio() { return state_->audio; }
Screen Engine::screen() const { return state_->screen; }
Vec2 Engine::canvasSize() const { return root().size(); }

void Engine::SetScreen(const Screen& screen) {
  // A window without an area keeps the last size, as the scale below would be zero.
  if (screen.width <= 0 || screen.height <= 0) return;
  state_->screen = screen;
  Vec2 pixels{screen.width, screen.height};
  // The smaller ratio keeps the whole canvas size in view, and the other direction gains room: a
  // canvas of 1000 by 500 on 3000 by 1000 pixels has ratios 3 and 2, so the root becomes 1500 by
  // 500.
  root().SetSize(pixels / std::min(pixels.x / kCanvasSize.x, pixels.y / kCanvasSize.y));
}

// Paints the root and then decides whether the result is shown. With `present` false it stops
// after painting and leaves lastShown and the count of held frames alone.
void Engine::Draw(bool present) {
  Renderer* renderer = state_->OpenRenderer();
  if (!renderer) return;
  // A tap's answer often unfolds over the frames that follow it.
  constexpr int kFramesAnsweringInput = 3;
  // A screen whose pictures take longer than this to load is shown as it is, rather than seem to hang.
  constexpr int kMostFramesHeld = 45;
  using Loading = Renderer::Loading;
  renderer->BeginFrame(state_->input.framesSinceAction() < kFramesAnsweringInput ? Loading::AnsweringInput
                       : state_->framesHeld > 0                                  ? Loading::AfterHeld
                                                                                 : Loading::WithinBudget);
  state_->Paint(root(), root().rect(), state_->screen.width, state_->screen.height);
  if (!present) return;
  const SpriteTextures& sprites = renderer->sprites();
  FrameShown& shown = state_->lastShown;
  // While pictures are missing, up to 45 frames return without Present. The next is shown
  // incomplete, and so are those after it until nothing is missing; only then can holding begin
  // again.
  shown = {.shown = true, .missing = sprites.missing(), .standingIn = sprites.standingIn()};
  if (shown.missing > 0 && !state_->shownAFrame) {
    // The window fills at once, with nothing of a screen that is still loading.
    renderer->BeginFrame(Loading::WithinBudget);
    shown = {.shown = true};
  } else if (shown.missing > 0 && state_->framesHeld < kMostFramesHeld && !state_->showsAsItIs) {
    ++state_->framesHeld;
    shown.shown = false;
    return;
  }
  // Until it is whole, the screen is shown as it is.
  state_->showsAsItIs = shown.missing > 0;
  shown.heldBefore = std::exchange(state_->framesHeld, 0);
  renderer->Present();
  if (!std::exchange(state_->shownAFrame, true)) onFirstFrameShown.Invoke();
}

const FrameShown& Engine::lastFrameShown() const { return state_->lastShown; }

void Engine::PacePicturesAsAPlayersMachine(double pixelsPerFrame) {
  if (Renderer* renderer = state_->OpenRenderer()) renderer->sprites().PaceAsAPlayersMachine(pixelsPerFrame);
}

Picture Engine::CaptureScreen() {
  return Capture(root(), root().rect(), state_->screen.width, state_->screen.height, kBlack);
}

Task<Picture> Engine::CaptureScreenGradually() {
  constexpr int kStrips = 4;
  // Copied, because the screen may change size while this coroutine waits.
  const Screen size = state_->screen;
  const Texture drawn = state_->Snapshot(root(), root().rect(), size.width, size.height, kBlack);
  if (!drawn.handle) co_return Picture{};
  Picture picture{size.width, size.height, {}};
  // The picture is drawn once and only the reading is spread out, so all strips show the same
  // moment. At a height of 1080 the four reads go up to rows 270, 540, 810 and 1080.
  for (int strip = 1; strip <= kStrips; ++strip) {
    co_await NextFrame();
    if (!state_->window->renderer().ReadUpTo(drawn, size.height * strip / kStrips, picture)) co_return Picture{};
  }
  co_return picture;
}

std::pair<Picture, Picture> Engine::CompareShownWithWhole() {
  Renderer* renderer = state_->OpenRenderer();
  if (!renderer) return {};
  root().UpdateLayout();
  renderer->BeginFrame(Renderer::Loading::Everything);
  state_->Paint(root(), root().rect(), state_->screen.width, state_->screen.height);
  // Has to be asked for before Present, whose result ReadShown fetches.
  renderer->KeepNextShown();
  renderer->Present();
  Picture shown;
  if (!renderer->ReadShown(shown)) return {};
  return {std::move(shown),
          Capture(root(), root().rect(), state_->screen.width, state_->screen.height, Renderer::kBackground)};
}

Picture Engine::Capture(Node& node, const Rect& area, int width, int height, Color background) {
  const Texture drawn = state_->Snapshot(node, area, width, height, background);
  Picture picture{width, height, {}};
  // If drawing or reading fails, the caller gets an empty Picture rather than one with a size and
  // no pixels.
  return drawn.handle && state_->window->renderer().ReadUpTo(drawn, height, picture) ? std::move(picture) : Picture{};
}

}  // namespace veyra
