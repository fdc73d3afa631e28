// The yardstick for veyra-bench: a window that shows one empty frame and says so.
#include <SDL.h>

#include <cstdio>

int main() {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("shown");
  std::fflush(stdout);
  SDL_Quit();
}
