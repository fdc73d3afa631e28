/*
 * Works out how much of a pixel rectangle triangles cover, turns the renderer's blends into SDL's,
 * and holds the atomic counters behind the public readers. The list form of AreaInside sums the
 * single-triangle form. Renderer::DrawInto adds such sums to pixelsHandedOver while countingPixels
 * is set.
 */
#include <cmath>

#include "engine/render/renderer_internals.h"
#include "engine/sdl_library.h"

namespace veyra {
namespace drawing {

std::atomic<bool> countingPixels{false};
std::atomic<std::uint64_t> pixelsHandedOver{0};
std::atomic<std::uint64_t> layerPicturesMade{0};

/// The area of a triangle that lies inside a rectangle of pixels.
double AreaInside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float left, float top, float right, float bottom) {
  // Two buffers swap roles at every cut. Cutting a convex shape along a line adds at most one
  // corner, so three grow to seven at most.
  SDL_FPoint points[2][9];
  int count = 3;
  points[0][0] = a;
  points[0][1] = b;
  points[0][2] = c;
  int from = 0;
  // Keeps what lies inside each of the four edges in turn.
  auto cut = [&](auto inside, auto crossing) {
    const SDL_FPoint* in = points[from];
    SDL_FPoint* out = points[1 - from];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const SDL_FPoint& p = in[i];
      const SDL_FPoint& q = in[(i + 1) % count];
      if (inside(p)) out[kept++] = p;
      // Crossings are computed only between ends on different sides, so the divisor in atX or atY
      // is never zero.
      if (inside(p) != inside(q)) out[kept++] = crossing(p, q);
    }
    count = kept;
    from = 1 - from;
  };
  auto atX = [](float x) {
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  cut([left](SDL_FPoint p) { return p.x >= left; }, atX(left));
  cut([right](SDL_FPoint p) { return p.x <= right; }, atX(right));
  cut([top](SDL_FPoint p) { return p.y >= top; }, atY(top));
  cut([bottom](SDL_FPoint p) { return p.y <= bottom; }, atY(bottom));
  // Shoelace sum: (0,0), (4,0), (0,4) cut to 0..2 both ways leaves a square, twice is 8 and the
  // area 4.
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = points[from][i];
    const SDL_FPoint& q = points[from][(i + 1) % count];
    twice += double{p.x} * q.y - double{q.x} * p.y;
  }
  // The sign depends only on winding; nothing left inside gives 0.
  return std::abs(twice) / 2;
}

/// The area of those triangles that lies inside a rectangle of pixels.
double AreaInside(const Triangles& triangles, float left, float top, float right, float bottom) {
  double area = 0;
  const int* index = triangles.indices;
  // Overlapping triangles count once each, as overdraw does.
  for (int i = 0; i + 2 < triangles.indexCount; i += 3) {
    area += AreaInside(triangles.vertices[index[i]].position, triangles.vertices[index[i + 1]].position,
                       triangles.vertices[index[i + 2]].position, left, top, right, bottom);
  }
  return area;
}

SDL_BlendMode ModeOf(Renderer::Blend blend) {
  switch (blend) {
    case Renderer::Blend::Add:
      return SDL_BLENDMODE_ADD;
    // Half-covered white, stored as 0.5, over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7; the ordinary blend
    // would weigh it by alpha again.
    case Renderer::Blend::Premultiplied: {
      // Colours already weighed by their cover.
      static const SDL_BlendMode premultiplied = Sdl().ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
      return premultiplied;
    }
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

}  // namespace drawing

// Switching leaves the total as it is, so measure a span by the difference between two readings.
void CountPixelsHandedOver(bool counting) { drawing::countingPixels = counting; }
std::uint64_t PixelsHandedOver() { return drawing::pixelsHandedOver; }
std::uint64_t LayerPicturesMade() { return drawing::layerPicturesMade; }

}  // namespace veyra
