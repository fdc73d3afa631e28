// The engine: the scene tree, its loop and its window. One exists at a time, and several may follow one another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/picture.h"

namespace veyra {

class Audio;
class Input;

/// The canvas is at least this large, and grows along one axis to fill the window.
inline constexpr Vec2 kCanvasSize{800, 450};

struct EngineOptions {
  std::string title;
  std::string icon;  ///< A sprite's name.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// No window and no sound device; captures still work.
  bool headless = false;
  std::uint64_t seed = 0;
};

/// What the last call to Draw that was to show a frame did.
struct FrameShown {
  bool shown = false;  ///< False when it was held back, as a picture that it draws was still loading.
  int missing = 0;     ///< Sprites that it drew without a picture, none of their sizes having loaded.
  int standingIn = 0;  ///< Sprites that it drew at another size while the one sought loaded.
  int heldBefore = 0;  ///< Frames held back before it.
};

struct Screen {
  int width = 0;  ///< Pixels.
  int height = 0;
  float dpi = 0;
};

class Engine : public Object {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine() override;
  static Engine& Current();
  /// Throws std::runtime_error when none can be opened. Another thread may build the first scene meanwhile.
  void OpenWindow();

  /// Right after input, for finished transfers.
  Event<> onPoll;
  /// After the new scene's OnCreate calls, and before its OnFirstFrame calls.
  Event<> onSceneLoaded;
  /// Once, when the first frame has been shown: for what may wait until the window has filled.
  Event<> onFirstFrameShown;

  /// A scene's index is the order in which it was added.
  void AddScene(std::string name, Template build);
  /// Replaces the scene at the end of this frame, or at once when there is none yet. Throws for an unknown scene.
  void LoadScene(std::string_view name);
  void LoadScene(int index);
  const std::string& sceneName() const;

  /// Fills the canvas and holds the two below.
  Node& root() const;
  Node& scene() const;
  /// What survives scene changes. It is drawn over the scene.
  Node& persistent() const;
  /// Every component of a type or interface, hidden ones too.
  template <class T>
  std::vector<T*> FindAll() const {
    return root().GetAllInChildren<T>();
  }
  /// The shown nodes that carry the tag.
  std::vector<Node*> FindTagged(std::string_view tag) const;

  /// One frame, without drawing.
  void Step(float realSeconds);
  /// Steps and draws in real time until the window is closed or `shouldQuit` says so, then quits.
  void Run(const std::function<bool()>& shouldQuit);
  /// Steps and draws in real time until `shouldStop` says so; false once the window has been closed.
  bool RunFrames(const std::function<bool()>& shouldStop);
  /// Tells every component of a change.
  void SetPaused(bool paused);
  /// Tells every component, once.
  void Quit();
  void SetTargetFrameRate(int framesPerSecond);

  Time& time();
  Random& random();
  Input& input();
  Audio& audio();
  Screen screen() const;
  /// For a headless engine; a window tells its own.
  void SetScreen(const Screen& screen);
  Vec2 canvasSize() const;

  /// Builds this frame's draw list, and with `present` shows it. A frame that would show a screen with a picture
  /// missing is held back, for a while, so that the window goes on showing the last whole one until the pictures have
  /// loaded; before the first is shown, the window shows its background.
  void Draw(bool present = true);
  const FrameShown& lastFrameShown() const;
  /// For a test whose frames take longer than a player's: has pictures prepared no faster than a player's machine
  /// would, each of the loader's workers getting through so many of a drawing's pixels in a frame.
  void PacePicturesAsAPlayersMachine(double pixelsPerFrame);
  /// The whole canvas at the screen's size; empty when nothing can be drawn.
  Picture CaptureScreen();
  /// The same, as it is now, but fetched from the renderer over some frames, so that none of them is held.
  Task<Picture> CaptureScreenGradually();
  /// A part of a node's own space, with only that node and its descendants drawn.
  Picture Capture(Node& node, const Rect& area, int width, int height, Color background);
  /// Shows a frame with every picture loaded, and answers it as the window was given it, beside the same frame drawn
  /// piece by piece; both empty when nothing can be drawn.
  std::pair<Picture, Picture> CompareShownWithWhole();

 private:
  struct State;
  void SwapScene();

  std::unique_ptr<State> state_;
};

}  // namespace veyra
