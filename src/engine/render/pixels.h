// What is done to a picture on its way to a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/picture.h"

namespace veyra::pixels {

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  /// Where it lies in a picture of that size, with y pointing up.
  Rect FractionsOf(Vec2 whole) const {
    return {{left / whole.x, 1 - (top + height) / whole.y}, {(left + width) / whole.x, 1 - top / whole.y}};
  }
};

/// The part that is not transparent, with a margin where the picture has room for one. Empty for a blank picture.
Area Inked(const Picture& picture, int margin);
bool IsOpaque(const Picture& picture);
/// Shrinks a picture as its rows arrive, and keeps only the part that is not transparent.
class Shrinker {
 public:
  /// The new width is at most the old; the height follows it.
  Shrinker(int fullWidth, int fullHeight, int width);

  /// Of the shrunk whole.
  Vec2 size() const { return {width_, height_}; }
  void AddRow(const std::uint8_t* rgba);
  /// After the last row. `ink` receives where the result lies in the shrunk whole.
  Picture Take(Area& ink);

 private:
  /// An old pixel falls into one new one, or across the edge to the next.
  struct Split {
    int first;
    float share;  ///< Of the old pixel, in the first.
  };
  static Split SplitOf(int index, int oldCount, int newCount);

  void EndSummedRow();
  void EndRow(const std::uint8_t* rgba);

  int fullHeight_, width_, height_;
  int rowsAdded_ = 0;
  int rowsEnded_ = 0;
  int firstKeptRow_ = 0;
  std::vector<Split> columns_;
  std::vector<float> narrowed_, sums_;
  std::vector<std::uint8_t> row_;
  Picture kept_;
};

/// Which cells of a grid over a picture hold any ink, counting the texels that smoothing reads across their edges: a
/// picture drawn without its empty cells looks the same. None when it is small, or inked nearly all over.
struct InkCells {
  std::vector<float> xs, ys;       ///< The lines between the cells, ends included, as fractions with y pointing up.
  std::vector<std::uint8_t> used;  ///< By rows from the bottom, then by columns.

  bool empty() const { return used.empty(); }
  int columns() const { return static_cast<int>(xs.size()) - 1; }
  bool Used(int column, int row) const { return used[row * columns() + column]; }
};
InkCells InkCellsOf(const Picture& picture);

/// Hands the whole pages between the two back to the system while the buffer lives on: what is no longer read of a
/// large picture costs no memory until the picture is freed. The bytes there read as zeros afterwards.
void ForgetPages(std::uint8_t* begin, std::uint8_t* end);
/// Gives transparent pixels their neighbours' colour, so that smoothing draws no dark rim.
void Bleed(Picture& picture);
/// The outline of a white mask, `radius` pixels wide all round, as a white mask with that margin on every side. It
/// covers the mask's own pixels too.
Picture Outlined(const Picture& mask, int margin, float radius);
/// The look of something locked or disabled.
Color Greyed(Color color);
void Grey(Picture& picture);

}  // namespace veyra::pixels
