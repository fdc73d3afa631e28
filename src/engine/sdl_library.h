// The media library, which opens the window, draws, reads input and plays sound. It is opened by the first call
// rather than with the program: the libraries under it then stay out of the program's own set, which the driver's
// large libraries otherwise search through for every name they need while the window opens.
#pragma once

#include <SDL.h>

#include "engine/shared_library.h"

namespace veyra {

struct SdlLibrary {
  SharedLibrary library{"libSDL2-2.0.so.0"};
  VEYRA_LIBRARY_CALL(library, SDL_, GetError);
  VEYRA_LIBRARY_CALL(library, SDL_, free);
  VEYRA_LIBRARY_CALL(library, SDL_, SetHint);
  VEYRA_LIBRARY_CALL(library, SDL_, SetHintWithPriority);
  VEYRA_LIBRARY_CALL(library, SDL_, GetHint);
  VEYRA_LIBRARY_CALL(library, SDL_, InitSubSystem);
  VEYRA_LIBRARY_CALL(library, SDL_, QuitSubSystem);
  VEYRA_LIBRARY_CALL(library, SDL_, TLSCleanup);
  VEYRA_LIBRARY_CALL(library, SDL_, RWFromMem);
  VEYRA_LIBRARY_CALL(library, SDL_, RWFromConstMem);
  VEYRA_LIBRARY_CALL(library, SDL_, RWtell);
  VEYRA_LIBRARY_CALL(library, SDL_, RWclose);
  VEYRA_LIBRARY_CALL(library, SDL_, GetClipboardText);
  VEYRA_LIBRARY_CALL(library, SDL_, SetClipboardText);
  VEYRA_LIBRARY_CALL(library, SDL_, CreateRGBSurfaceWithFormatFrom);
  VEYRA_LIBRARY_CALL(library, SDL_, ConvertSurfaceFormat);
  VEYRA_LIBRARY_CALL(library, SDL_, FreeSurface);
  // The window and its events.
  VEYRA_LIBRARY_CALL(library, SDL_, GetCurrentVideoDriver);
  VEYRA_LIBRARY_CALL(library, SDL_, CreateWindow);
  VEYRA_LIBRARY_CALL(library, SDL_, DestroyWindow);
  VEYRA_LIBRARY_CALL(library, SDL_, SetWindowMinimumSize);
  VEYRA_LIBRARY_CALL(library, SDL_, SetWindowIcon);
  VEYRA_LIBRARY_CALL(library, SDL_, GetWindowDisplayIndex);
  VEYRA_LIBRARY_CALL(library, SDL_, GetDisplayDPI);
  VEYRA_LIBRARY_CALL(library, SDL_, GetWindowFlags);
  VEYRA_LIBRARY_CALL(library, SDL_, GetWindowSize);
  VEYRA_LIBRARY_CALL(library, SDL_, IsTextInputActive);
  VEYRA_LIBRARY_CALL(library, SDL_, StartTextInput);
  VEYRA_LIBRARY_CALL(library, SDL_, StopTextInput);
  VEYRA_LIBRARY_CALL(library, SDL_, PollEvent);
  // Drawing.
  VEYRA_LIBRARY_CALL(library, SDL_, CreateRenderer);
  VEYRA_LIBRARY_CALL(library, SDL_, DestroyRenderer);
  VEYRA_LIBRARY_CALL(library, SDL_, GetRenderer);
  VEYRA_LIBRARY_CALL(library, SDL_, GetRendererOutputSize);
  VEYRA_LIBRARY_CALL(library, SDL_, GL_GetCurrentContext);
  VEYRA_LIBRARY_CALL(library, SDL_, GL_GetProcAddress);
  VEYRA_LIBRARY_CALL(library, SDL_, CreateTexture);
  VEYRA_LIBRARY_CALL(library, SDL_, DestroyTexture);
  VEYRA_LIBRARY_CALL(library, SDL_, UpdateTexture);
  VEYRA_LIBRARY_CALL(library, SDL_, SetTextureScaleMode);
  VEYRA_LIBRARY_CALL(library, SDL_, SetTextureBlendMode);
  VEYRA_LIBRARY_CALL(library, SDL_, SetRenderTarget);
  VEYRA_LIBRARY_CALL(library, SDL_, SetRenderDrawColor);
  VEYRA_LIBRARY_CALL(library, SDL_, SetRenderDrawBlendMode);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderClear);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderGeometry);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderFillRect);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderSetClipRect);
  VEYRA_LIBRARY_CALL(library, SDL_, QueryTexture);
  VEYRA_LIBRARY_CALL(library, SDL_, ComposeCustomBlendMode);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderFlush);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderReadPixels);
  VEYRA_LIBRARY_CALL(library, SDL_, RenderPresent);
};

/// Throws a std::runtime_error when the library is missing: the game cannot run without it.
const SdlLibrary& Sdl();

}  // namespace veyra
