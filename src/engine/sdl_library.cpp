#include "engine/sdl_library.h"

namespace veyra {

const SdlLibrary& Sdl() {
  // Never destroyed, as windows, textures and pictures may still be let go of while the program ends.
  static const SdlLibrary* library = new SdlLibrary;
  return *library;
}

}  // namespace veyra
