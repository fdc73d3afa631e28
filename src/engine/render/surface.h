// Between pictures and the window library's surfaces. Only the engine's own files include this.
#pragma once

#include <memory>

#include "engine/picture.h"
#include "engine/sdl_library.h"

namespace veyra {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { Sdl().FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Empty for no surface.
Picture ToPicture(Surface surface);
/// Shares the picture's pixels.
Surface ViewAsSurface(const Picture& picture);

}  // namespace veyra
