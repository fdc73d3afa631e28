// What the renderer's files share: the digests that tell pieces apart, the pixels that triangles cover, and the
// blending of batches.
#pragma once

#include <SDL.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/render/renderer.h"

namespace veyra::drawing {

/// Whether the pixels that triangles cover are being counted, and those counted so far.
extern std::atomic<bool> countingPixels;
extern std::atomic<std::uint64_t> pixelsHandedOver;
extern std::atomic<std::uint64_t> layerPicturesMade;

/// Whether a driver that draws in the game's memory is handed what it was given so far, before a switch of texture:
/// it holds a record for every switch until it has drawn the part that they belong to, so it is handed a frame in
/// parts of a few tens of them, the first of only a few, so that it starts drawing while the rest is handed over.
inline bool EndsPart(int switches) {
  constexpr int kSwitchesInFirstPart = 4, kSwitchesPerPart = 32;
  return switches == kSwitchesInFirstPart ||
         (switches > kSwitchesInFirstPart && (switches - kSwitchesInFirstPart) % kSwitchesPerPart == 0);
}

/// Folds a word into a digest, as a well-mixed 64-bit hash does, so that two different pieces all but never agree.
inline std::uint64_t Fold(std::uint64_t digest, std::uint64_t word) {
  word *= 0x87C37B91114253D5ull;
  word = std::rotl(word, 31) * 0x4CF5AD432745937Full;
  digest ^= word;
  return std::rotl(digest, 27) * 5 + 0x52DCE729;
}

inline std::uint64_t Finish(std::uint64_t digest) {
  digest ^= digest >> 33;
  digest *= 0xFF51AFD7ED558CCDull;
  digest ^= digest >> 33;
  digest *= 0xC4CEB9FE1A85EC53ull;
  return digest ^ (digest >> 33);
}

template <class T>
inline std::uint64_t Bits(const T& value) {
  static_assert(sizeof(T) <= sizeof(std::uint64_t));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

/// The area of a triangle that lies inside a rectangle of pixels.
double AreaInside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float left, float top, float right, float bottom);

inline SDL_Color ToBytes(const Color& color) {
  auto byte = [](float value) { return static_cast<Uint8>(static_cast<int>(Clamp01(value) * 255 + 0.5f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Triangles as a list of corners' indices into their vertices.
struct Triangles {
  const SDL_Vertex* vertices;
  const int* indices;
  int indexCount;
};

/// The area of those triangles that lies inside a rectangle of pixels.
double AreaInside(const Triangles& triangles, float left, float top, float right, float bottom);

SDL_BlendMode ModeOf(Renderer::Blend blend);

}  // namespace veyra::drawing
