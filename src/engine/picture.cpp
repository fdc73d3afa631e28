/*
 * Turns PNG and JPEG bytes into tightly packed RGBA rows, and such rows into PNG bytes, through
 * SDL_image. Decode reads the claimed size from the header itself and only then lets the library
 * decode. ToPicture copies pixels out of a surface, while ViewAsSurface lends them to one without
 * a copy.
 */
#include "engine/picture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/surface.h"
#include "engine/sdl_library.h"

namespace veyra {
namespace {

std::int64_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::int64_t value = 0;
  // Bytes past the end count as 0, so a header that is cut off still reads, and the mask undoes
  // the sign of a char. The bytes 0x01 0x02 give 258.
  for (int i = 0; i < count; ++i) value = value << 8 | (at + i < bytes.size() ? bytes[at + i] & 0xFF : 0);
  return value;
}

/// From the first frame header; 0 when there is none.
double JpegPixels(std::string_view bytes) {
  // Starts after the two-byte opening marker. A segment's length counts its own two bytes but not
  // the two of its marker, so a length of 16 at 2 leads to 20. Even a length of 0 moves on by 2,
  // so the walk ends.
  for (std::size_t at = 2; at < bytes.size() && bytes[at] == '\xFF'; at += 2 + BigEndian(bytes, at + 2, 2)) {
    auto marker = BigEndian(bytes, at + 1, 1);
    // Anything but a plain segment with a length could hide another header from this walk.
    if (marker < 0xC0 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xDA)) break;
    if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC)
      return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
  }
  return 0;
}

double PngPixels(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return 0;
  // A double, since two sides of up to 2^32 - 1 can overflow a signed 64-bit product.
  return static_cast<double>(BigEndian(bytes, 16, 4)) * BigEndian(bytes, 20, 4);
}

/// Only pictures from outside the game and screenshots go through it; the game's own are read as they are drawn.
struct ImageLibrary {
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  VEYRA_LIBRARY_CALL(library, IMG_, LoadPNG_RW);
  VEYRA_LIBRARY_CALL(library, IMG_, LoadJPG_RW);
  VEYRA_LIBRARY_CALL(library, IMG_, SavePNG_RW);
};

const ImageLibrary& Images() {
  static const ImageLibrary library;
  return library;
}

}  // namespace

Picture ToPicture(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(Sdl().ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Picture picture{surface->w, surface->h, {}};
  picture.rgba.reserve(static_cast<std::size_t>(surface->w) * surface->h * 4);
  for (int y = 0; y < surface->h; ++y) {
    // A surface's pitch may exceed its width times 4: 3 pixels with a pitch of 16 copy 12 bytes
    // and skip 4.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    picture.rgba.insert(picture.rgba.end(), row, row + surface->w * 4);
  }
  return picture;
}

// The surface borrows the pixels, so picture must outlive it and keep its buffer.
Surface ViewAsSurface(const Picture& picture) {
  return Surface(Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                      picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Picture> Picture::Decode(std::string_view bytes, int maxPixels) {
  bool isPng = bytes.starts_with("\x89PNG");
  double pixels = isPng ? PngPixels(bytes) : bytes.starts_with("\xFF\xD8") ? JpegPixels(bytes) : 0;
  if (pixels <= 0 || pixels > maxPixels) return std::nullopt;
  const ImageLibrary& images = Images();
  SDL_RWops* source = Sdl().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Picture picture = ToPicture(Surface(isPng ? images.LoadPNG_RW(source) : images.LoadJPG_RW(source)));
  Sdl().RWclose(source);
  if (picture.empty()) return std::nullopt;
  return picture;
}

std::string Picture::EncodePng() const {
  if (empty()) return {};
  const ImageLibrary& images = Images();
  // Room for pixels that do not compress at all.
  std::string bytes(rgba.size() + rgba.size() / 50 + height + 1024, '\0');
  SDL_RWops* sink = Sdl().RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 keeps the sink open, as its position then gives the length of the file.
  bool written = images.SavePNG_RW(ViewAsSurface(*this).get(), sink, 0) == 0;
  bytes.resize(written ? Sdl().RWtell(sink) : 0);
  Sdl().RWclose(sink);
  return bytes;
}

Picture Picture::Cropped(int left, int top, int partWidth, int partHeight) const {
  left = std::clamp(left, 0, width);
  top = std::clamp(top, 0, height);
  // With width 100, left 80 and partWidth 50, 20 columns remain. A negative left becomes 0 without
  // shortening the part.
  Picture part{std::clamp(partWidth, 0, width - left), std::clamp(partHeight, 0, height - top), {}};
  part.rgba.reserve(static_cast<std::size_t>(part.width) * part.height * 4);
  for (int y = top; y < top + part.height; ++y) {
    auto row = rgba.begin() + (y * width + left) * 4;
    part.rgba.insert(part.rgba.end(), row, row + part.width * 4);
  }
  return part;
}

}  // namespace veyra
