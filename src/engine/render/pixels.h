// What is done to a picture on its way to a texture.
#pragma once

#include "engine/math.h"
#include "engine/picture.h"

namespace veyra::pixels {

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// The part that is not transparent, with a margin where the picture has room for one. Empty for a blank picture.
Area Inked(const Picture& picture, int margin);
bool IsOpaque(const Picture& picture);
/// Shrinks a picture by a power of two as its rows arrive, and keeps only the part that is not transparent.
class Shrinker {
 public:
  Shrinker(int width, int height, int halvings);

  void AddRow(const std::uint8_t* rgba);
  /// After the last row. `ink` receives where the result lies in the shrunk whole.
  Picture Take(Area& ink);

 private:
  void EndRow(const std::uint8_t* rgba);

  int fullWidth_, fullHeight_, halvings_, width_;
  int rowsAdded_ = 0;
  int rowsEnded_ = 0;
  int firstKeptRow_ = 0;
  std::vector<std::uint32_t> sums_;
  std::vector<std::uint8_t> row_;
  Picture kept_;
};

/// Half the size, rounded up.
Picture Halved(const Picture& picture);
/// Gives transparent pixels their neighbours' colour, so that smoothing draws no dark rim.
void Bleed(Picture& picture);
/// The look of something locked or disabled.
Color Greyed(Color color);
void Grey(Picture& picture);

}  // namespace veyra::pixels
