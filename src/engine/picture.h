// Pixels in memory: a capture, or a picture from a file or the network.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

struct Picture {
  static constexpr int kMaxPixels = 4096 * 4096;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< Rows from the top.

  bool empty() const { return rgba.empty(); }
  /// Reads a PNG or a JPEG. One that claims more pixels than the limit is refused before it is decoded.
  static std::optional<Picture> Decode(std::string_view bytes, int maxPixels = kMaxPixels);
  std::string EncodePng() const;
  /// The part that starts `left` and `top` pixels in, cut to what there is.
  Picture Cropped(int left, int top, int width, int height) const;
};

}  // namespace veyra
