// The yardstick for veyra-bench: a window that shows one empty frame and says so. With `--pictures N`, it then goes on
// for `--seconds S` drawing N pictures over the whole of itself in every frame, at the game's pace.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  int pictures = 0;
  double seconds = 0;
  int width = 1280, height = 720;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--pictures")) pictures = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(width, height, 0, &window, &renderer) != 0) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("shown");
  std::fflush(stdout);
  if (pictures > 0) {
    // A half-transparent picture, so that every one of them is blended over the others.
    constexpr int kSide = 256;
    std::vector<Uint32> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) pixels[y * kSide + x] = 0x80000000u | (x << 16) | (y << 8) | ((x ^ y) & 0xFF);
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto due = Clock::now();
    for (SDL_Event event; Clock::now() < end;) {
      while (SDL_PollEvent(&event)) {
      }
      SDL_RenderClear(renderer);
      for (int i = 0; i < pictures; ++i) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      due = std::max(due + Clock::duration(std::chrono::seconds(1)) / 60, Clock::now());
      std::this_thread::sleep_until(due);
    }
  }
  SDL_Quit();
}
