// The window: it turns the system's events into the engine's, and owns the renderer.
#pragma once

#include <memory>

#include "engine/engine.h"

struct SDL_Window;

namespace veyra {

class Renderer;

class Window {
 public:
  static constexpr float kUsualDpi = 96;

  /// Throws std::runtime_error.
  explicit Window(const EngineOptions& options);
  ~Window();

  Renderer& renderer() { return *renderer_; }
  void SetIcon(const std::string& sprite);
  Screen screen() const;
  bool minimised() const;
  /// False once the player has closed the window.
  bool PumpEvents(Input& input, Vec2 canvasSize);

 private:
  struct Close {
    void operator()(SDL_Window* window) const;
  };

  std::unique_ptr<SDL_Window, Close> window_;
  std::unique_ptr<Renderer> renderer_;
  float dpi_ = kUsualDpi;
};

}  // namespace veyra
