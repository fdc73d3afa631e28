/*
 * Opens the system window with a renderer on it, and turns SDL's events into the engine's own. The
 * constructor does its work in a fixed order: hints, video subsystem, window, renderer, since each
 * step relies on the ones before. After that PumpEvents drains SDL's queue into an Input, with
 * mouse and touch positions turned into canvas coordinates and key symbols passed through a small
 * lookup. Failure to open the window is thrown, while an icon that cannot be decoded in full is
 * left unset.
 */
#include "engine/render/window.h"

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/render/png_rows.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/sdl_library.h"

namespace veyra {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_SPACE, Key::Space},
                                                   {SDLK_RETURN, Key::Enter},
                                                   {SDLK_KP_ENTER, Key::Enter},
                                                   {SDLK_ESCAPE, Key::Escape},
                                                   {SDLK_TAB, Key::Tab},
                                                   {SDLK_BACKSPACE, Key::Backspace},
                                                   {SDLK_DELETE, Key::Delete},
                                                   {SDLK_LEFT, Key::Left},
                                                   {SDLK_RIGHT, Key::Right},
                                                   {SDLK_UP, Key::Up},
                                                   {SDLK_DOWN, Key::Down},
                                                   {SDLK_HOME, Key::Home},
                                                   {SDLK_END, Key::End},
                                                   {SDLK_a, Key::A},
                                                   {SDLK_d, Key::D},
                                                   {SDLK_s, Key::S}};
  // Ctrl combinations are tested before the table, so Ctrl+V gives Paste, while Ctrl+A misses both
  // tests and still comes out as plain A.
  if (symbol.mod & KMOD_CTRL) {
    if (symbol.sym == SDLK_v) return Key::Paste;
    if (symbol.sym == SDLK_c) return Key::Copy;
  }
  for (auto [code, key] : kKeys) {
    if (code == symbol.sym) return key;
  }
  return std::nullopt;
}

}  // namespace

// Undoes the constructor's work in reverse: the window has to go while the video subsystem that
// made it is still running. unique_ptr does not call this for a null window.
void Window::Close::operator()(SDL_Window* window) const {
  Sdl().DestroyWindow(window);
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const EngineOptions& options) {
  Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without this SDL would also report a touch as a mouse event, and one tap would be posted
  // twice: as pointer 0 and as its finger.
  Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Sdl().SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Override priority makes this win over an SDL_VIDEODRIVER environment variable. It also makes
  // the hint readable below, so a headless run passes the check for a missing display.
  if (options.headless) Sdl().SetHintWithPriority("SDL_VIDEODRIVER", "offscreen", SDL_HINT_OVERRIDE);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // Where there is no display the library falls back to drawing nowhere, which nobody wants unless they asked for it.
    if (std::string_view(Sdl().GetCurrentVideoDriver()) == "offscreen" && !Sdl().GetHint("SDL_VIDEODRIVER")) {
      // No window exists yet for Close to act on, so the subsystem is shut down by hand before
      // throwing.
      Sdl().QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("Cannot open a window: there is no display");
    }
    // Asking for OpenGL at once spares the renderer making the window anew; without it there is still a slow one.
    for (Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
      if (window_) break;
      window_.reset(Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags | drawing));
    }
  }
  // Also reached when the video subsystem did not start, as window_ is then still empty.
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + Sdl().GetError());
  Sdl().SetWindowMinimumSize(window_.get(), kCanvasSize.x / 2, kCanvasSize.y / 2);
  renderer_ = std::make_unique<Renderer>(window_.get(), !options.headless);
  float dpi = 0;
  // A failed query or a density of zero leaves dpi_ at kUsualDpi.
  if (Sdl().GetDisplayDPI(Sdl().GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    dpi_ = dpi;
}

// Defined here because the header only declares Renderer, and unique_ptr needs the whole type to
// delete it. Members go in reverse order, so the renderer is destroyed before its window.
Window::~Window() = default;

void Window::SetIcon(const std::string& sprite) {
  const std::string bytes = ReadAsset("art/" + sprite + ".png").value_or("");
  PngRows png(bytes);
  Picture icon{png.width(), png.height(), {}};
  for (int y = 0; y < icon.height; ++y) {
    const std::uint8_t* row = png.Next();
    // A row that cannot be had abandons the whole icon, so a half-read picture is never shown.
    if (!row) return;
    icon.rgba.insert(icon.rgba.end(), row, row + icon.width * 4);
  }
  if (!icon.empty()) Sdl().SetWindowIcon(window_.get(), ViewAsSurface(icon).get());
}

// The size is in the renderer's pixels, which on a high-density display can exceed the window's
// own units: 800 units across at a scale of 2 give 1600.
Screen Window::screen() const {
  Screen screen{.dpi = dpi_};
  Sdl().GetRendererOutputSize(Sdl().GetRenderer(window_.get()), &screen.width, &screen.height);
  return screen;
}

bool Window::minimised() const { return Sdl().GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

bool Window::PumpEvents(Input& input, Vec2 canvasSize) {
  int width = 1;
  int height = 1;
  Sdl().GetWindowSize(window_.get(), &width, &height);
  // SDL counts y downwards from the top and the canvas upwards from the bottom. In an 800 by 600
  // window the mouse at (200, 150) is at fractions (0.25, 0.25), which on a 1600 by 900 canvas
  // becomes (400, 675).
  auto fromFractions = [&](float x, float y) { return Vec2{x, 1 - y} * canvasSize; };
  auto fromMouse = [&](float x, float y) { return fromFractions(x / width, y / height); };

  // Text input follows the focus, and SDL is called only when the two differ, not on every pump.
  if (bool typing = input.focus(); typing != (Sdl().IsTextInputActive() == SDL_TRUE)) {
    typing ? Sdl().StartTextInput() : Sdl().StopTextInput();
  }
  for (SDL_Event event; Sdl().PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        // Returns at once, leaving any later events in SDL's queue.
        return false;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The layers' pictures are lost with them.
        renderer_->ForgetLayers();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        input.Post(
            {event.button.state ? Kind::PointerDown : Kind::PointerUp, fromMouse(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        input.Post({Kind::PointerMove, fromMouse(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL:
        input.Post(
            {.kind = Kind::Wheel, .point = input.pointer(), .notches = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                    : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                 : Kind::PointerMove;
        // Pointer 0 is the mouse.
        int pointer = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
        // SDL gives touches as fractions of the window already, so they skip the division that
        // mouse positions need.
        input.Post({kind, fromFractions(event.tfinger.x, event.tfinger.y), pointer});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Keys that KeyOf does not know are dropped here; typed characters arrive separately as
        // text events.
        if (auto key = KeyOf(event.key.keysym))
          input.Post({.kind = event.key.state ? Kind::KeyDown : Kind::KeyUp, .key = *key});
        break;
      case SDL_TEXTINPUT:
        input.Post({.kind = Kind::Text, .text = event.text.text});
        break;
    }
  }
  return true;
}

}  // namespace veyra
