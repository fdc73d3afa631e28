/*
 * Shrinks, trims and recolours pictures of four bytes a texel, the alpha last. A Shrinker is fed
 * the old rows from the top through AddRow, which sums them into new rows; EndRow stores those
 * from just above the first inked one, and Take, called once after the last row, trims the sides
 * and gives the picture away. The free functions work on whole pictures, and Take uses two of
 * them, Inked for the trimming and ForgetPages for the memory this leaves over.
 */
#include "engine/render/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace veyra::pixels {
namespace {

// Texels of nothing kept around what is drawn, so that its edge fades out.
constexpr int kClearMargin = 2;

}  // namespace

// Reads each row inwards from both ends, so the texels between its outermost inked ones are not
// looked at. With ink in columns 3 to 5 of 10 and a margin of 2, the area starts at 1 and is 7
// wide.
Area Inked(const Picture& picture, int margin) {
  int left = picture.width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* alpha = &picture.rgba[y * picture.width * 4 + 3];
    int first = 0;
    while (first < picture.width && alpha[first * 4] == 0) ++first;
    if (first == picture.width) continue;
    // The search to the left needs no bound, as the row is known to hold an inked texel.
    int last = picture.width - 1;
    while (alpha[last * 4] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  left = std::max(left - margin, 0);
  top = std::max(top - margin, 0);
  return {left, top, std::min(right + 1 + margin, picture.width) - left,
          std::min(bottom + 1 + margin, picture.height) - top};
}

InkCells InkCellsOf(const Picture& picture) {
  constexpr int kMostCells = 32;
  constexpr int kLeastCellTexels = 8;
  constexpr int kMostUsedPercent = 95;
  const int columns = std::min(kMostCells, picture.width / kLeastCellTexels);
  const int rows = std::min(kMostCells, picture.height / kLeastCellTexels);
  if (columns < 2 || rows < 2) return {};
  // Each texel is read by its own cell, and by a neighbour's whose edge it lies against.
  auto cellsReading = [](int count, int size) {
    std::vector<std::pair<int, int>> cells(size);
    for (int cell = 0; cell < count; ++cell) {
      const int from = static_cast<int>(std::int64_t{cell} * size / count);
      const int to = static_cast<int>(std::int64_t{cell + 1} * size / count);
      for (int texel = from; texel < to; ++texel) {
        // The first and last texel of a cell count for the neighbour too. With 100 texels in 12
        // cells, cell 0 takes texels 0 to 7 and cell 1 starts at 8, so texels 7 and 8 are each
        // read by both.
        cells[texel] = {texel == from ? std::max(cell - 1, 0) : cell,
                        texel == to - 1 ? std::min(cell + 1, count - 1) : cell};
      }
    }
    return cells;
  };
  const auto byColumn = cellsReading(columns, picture.width);
  const auto byRow = cellsReading(rows, picture.height);
  std::vector<std::uint8_t> fromTop(std::size_t{1} * rows * columns), inRow(columns);
  for (int y = 0; y < picture.height; ++y) {
    std::ranges::fill(inRow, 0);
    bool any = false;
    const std::uint8_t* alpha = &picture.rgba[std::size_t{4} * y * picture.width + 3];
    for (int x = 0; x < picture.width; ++x, alpha += 4) {
      if (*alpha == 0) continue;
      any = true;
      for (int column = byColumn[x].first; column <= byColumn[x].second; ++column) inRow[column] = 1;
    }
    if (!any) continue;
    for (int row = byRow[y].first; row <= byRow[y].second; ++row) {
      for (int column = 0; column < columns; ++column) fromTop[row * columns + column] |= inRow[column];
    }
  }
  const int usedCount = static_cast<int>(std::ranges::count(fromTop, 1));
  // Of 144 cells, 137 in use are too many to be worth a grid, and 136 are not.
  if (usedCount * 100 > kMostUsedPercent * rows * columns) return {};
  InkCells ink;
  for (int column = 0; column <= columns; ++column) {
    // Rounded down to a texel just as the cells were above, so that the lines lie where the
    // counting put them.
    ink.xs.push_back(static_cast<float>(std::int64_t{column} * picture.width / columns) / picture.width);
  }
  for (int row = 0; row <= rows; ++row) {
    ink.ys.push_back(1 - static_cast<float>(std::int64_t{rows - row} * picture.height / rows) / picture.height);
  }
  // The cells were gathered from the top, and `used` wants the bottom row first.
  for (int row = rows - 1; row >= 0; --row) {
    ink.used.insert(ink.used.end(), fromTop.begin() + row * columns, fromTop.begin() + (row + 1) * columns);
  }
  return ink;
}

bool IsOpaque(const Picture& picture) {
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
    if (picture.rgba[alpha] != 255) return false;
  }
  return true;
}

// The height keeps the proportions, rounded, and is at least 1: 300 by 200 at a width of 100 gives
// 67 rows. `columns_` has an entry for each old column, so its size serves as the old width later
// on.
Shrinker::Shrinker(int fullWidth, int fullHeight, int width)
    : fullHeight_(fullHeight),
      width_(width),
      height_(std::max<int>(std::lround(static_cast<double>(fullHeight) * width / fullWidth), 1)),
      narrowed_((width_ + 1) * 4),
      sums_(width_ * 4),
      row_(width_ * 4),
      kept_{width_, 0, {}} {
  for (int x = 0; x < fullWidth; ++x) columns_.push_back(SplitOf(x, fullWidth, width_));
  kept_.rgba.reserve(row_.size() * height_);
}

// Needs newCount to be at most oldCount, or an old pixel could reach over more than two new ones.
// From 10 to 4, a new pixel is 2.5 old ones wide: old pixel 2 starts in new pixel 0 and has a
// share of 0.5 there, and the other half goes to new pixel 1.
Shrinker::Split Shrinker::SplitOf(int index, int oldCount, int newCount) {
  const int first = index * newCount / oldCount;
  return {first, std::min(static_cast<float>((first + 1) * oldCount - index * newCount) / newCount, 1.0f)};
}

void Shrinker::AddRow(const std::uint8_t* rgba) {
  const int y = rowsAdded_++;
  if (width_ == std::ssize(columns_)) return EndRow(rgba);
  std::ranges::fill(narrowed_, 0);
  for (const auto [first, share] : columns_) {
    // Colours are weighted by their alpha, or the transparent ones would darken the edges.
    if (const float alpha = rgba[3]; alpha > 0) {
      const float weighted[] = {rgba[0] * alpha, rgba[1] * alpha, rgba[2] * alpha, alpha};
      float* sum = &narrowed_[first * 4];
      for (int k = 0; k < 4; ++k) sum[k] += weighted[k] * share;
      // For the last new pixel this reaches the spare one at the end of `narrowed_`. The share is
      // 1 there, so it adds nothing.
      for (int k = 0; k < 4; ++k) sum[4 + k] += weighted[k] * (1 - share);
    }
    rgba += 4;
  }
  const auto [row, share] = SplitOf(y, fullHeight_, height_);
  for (std::size_t i = 0; i < sums_.size(); ++i) sums_[i] += narrowed_[i] * share;
  // The new row is finished once the next old row starts in another. After the last old row
  // SplitOf gives `height_`, which ends the last new row too.
  if (SplitOf(y + 1, fullHeight_, height_).first == row) return;
  EndSummedRow();
  for (std::size_t i = 0; i < sums_.size(); ++i) sums_[i] = narrowed_[i] * (1 - share);
}

void Shrinker::EndSummedRow() {
  // One over the number of old pixels in a new one: from 10 by 10 to 4 by 4 it is 0.16, as each
  // new pixel gathers 6.25. Alpha is averaged with it, while colours are divided by the summed
  // alpha that weighted them.
  const float perOldPixel = static_cast<float>(width_) * height_ / columns_.size() / fullHeight_;
  std::ranges::fill(row_, 0);
  for (std::size_t i = 0; i < sums_.size(); i += 4) {
    if (sums_[i + 3] <= 0) continue;
    const float perAlpha = 1 / sums_[i + 3];
    for (int k = 0; k < 3; ++k) row_[i + k] = static_cast<std::uint8_t>(sums_[i + k] * perAlpha + 0.49f);
    row_[i + 3] = static_cast<std::uint8_t>(sums_[i + 3] * perOldPixel + 0.49f);
  }
  EndRow(row_.data());
}

void Shrinker::EndRow(const std::uint8_t* rgba) {
  bool blank = true;
  for (int x = 0; x < width_ && blank; ++x) blank = rgba[x * 4 + 3] == 0;
  const int row = rowsEnded_++;
  // Blank rows take no memory until an inked one follows them.
  if (blank) return;
  if (kept_.height == 0) firstKeptRow_ = std::max(row - kClearMargin, 0);
  // Makes room for the blank rows passed over. If row 10 is the first with ink, rows are kept from
  // 8 and two blank ones go in here; if row 14 is the next, rows 11 to 13 are filled in.
  kept_.rgba.resize((row - firstKeptRow_) * row_.size());
  kept_.rgba.insert(kept_.rgba.end(), rgba, rgba + row_.size());
  kept_.height = row - firstKeptRow_ + 1;
}

void ForgetPages(std::uint8_t* begin, std::uint8_t* end) {
#ifdef __linux__
  static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start is rounded up and the end down, so a page shared with bytes outside the range is
  // left alone. With pages of 4096 bytes, 5000 to 20000 becomes 8192 to 16384; a range without a
  // whole page does nothing.
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) / kPage * kPage;
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / kPage * kPage;
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
  (void)begin;
  (void)end;
#endif
}

Picture Shrinker::Take(Area& ink) {
  // Adds the margin below the last inked row, as far as the picture has rows for it.
  if (kept_.height > 0) kept_.height = std::min(kept_.height + kClearMargin, rowsEnded_ - firstKeptRow_);
  kept_.rgba.resize(kept_.height * row_.size());
  // The kept rows already have their margins above and below, so this trims the sides alone:
  // `ink.top` comes out as 0 and the height as that of `kept_`.
  ink = Inked(kept_, kClearMargin);
  // The rows close up where they lie.
  for (int y = 0; y < ink.height && ink.width < width_; ++y) {
    // Going from the top, a row is written no further on than where it was read, so rows yet to
    // move stay whole. The two places may overlap, hence memmove.
    std::memmove(&kept_.rgba[y * ink.width * 4], &kept_.rgba[(y * width_ + ink.left) * 4], ink.width * 4);
  }
  ink.top = firstKeptRow_;
  kept_.width = ink.width;
  const std::size_t written = kept_.rgba.size();
  // Shrinking the vector keeps its buffer, so the bytes up to `written` still belong to it when
  // their pages are given back.
  kept_.rgba.resize(kept_.width * kept_.height * 4);
  // The rows that closed up leave their old place behind them.
  ForgetPages(kept_.rgba.data() + kept_.rgba.size(), kept_.rgba.data() + written);
  return std::move(kept_);
}

void Bleed(Picture& picture) {
  const int stride = picture.width * 4;
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* pixel = &picture.rgba[y * stride];
    // At the picture's edge an offset of 0 points back at the pixel itself, whose alpha is 0, so
    // it is not chosen as a neighbour.
    const int up = y > 0 ? -stride : 0;
    const int down = y + 1 < picture.height ? stride : 0;
    for (int x = 0; x < picture.width; ++x, pixel += 4) {
      if (pixel[3] != 0) continue;
      const int left = x > 0 ? -4 : 0;
      const int right = x + 1 < picture.width ? 4 : 0;
      const std::uint8_t* alpha = pixel + 3;
      int inked = alpha[left] ? left : alpha[right] ? right : alpha[up] ? up : alpha[down] ? down : 0;
      // The alpha stays 0, so a pixel filled here does not pass its colour on and the ink spreads
      // by one texel.
      if (inked != 0) std::memcpy(pixel, pixel + inked, 3);
    }
  }
}

Picture Outlined(const Picture& mask, int margin, float radius) {
  // The mask laid all round itself, and once where it is, as if drawn over and over at those offsets. Each copy's
  // offset is the same for every texel, so its four smoothing weights are worked out once.
  constexpr int kCopies = 16;
  struct Copy {
    int dx, dy;
    float weights[4];
  };
  std::array<Copy, kCopies + 1> copies{};
  for (int copy = 0; copy <= kCopies; ++copy) {
    const Vec2 offset = copy == 0 ? Vec2{} : Direction(360.0f * copy / kCopies) * radius;
    // Rounding down keeps the weights between 0 and 1 for negative offsets as well: -1.25 becomes
    // -2 with 0.75 across.
    const float x = std::floor(offset.x), y = std::floor(offset.y);
    const float across = offset.x - x, down = offset.y - y;
    copies[copy] = {static_cast<int>(x),
                    static_cast<int>(y),
                    {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down}};
  }
  // The mask's alpha, with a border of nothing wide enough for every copy and for rows read four texels at a time.
  const int border = 2 * margin + 4;
  // The border suits a radius no larger than the margin; a larger one could make the copies read
  // outside `alpha`.
  const int paddedWidth = mask.width + 2 * border;
  std::vector<float> alpha(static_cast<std::size_t>(paddedWidth) * (mask.height + 2 * border));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      alpha[(y + border) * paddedWidth + x + border] = mask.rgba[(y * mask.width + x) * 4 + 3] / 255.0f;
    }
  }
  Picture outline{mask.width + 2 * margin, mask.height + 2 * margin, {}};
  // What each copy leaves clear, multiplied up copy by copy along whole rows, four texels at a time.
  using Four = float __attribute__((vector_size(4 * sizeof(float))));
  const auto load = [](const float* from) {
    Four four;
    std::memcpy(&four, from, sizeof four);
    return four;
  };
  // Rounded up to a multiple of four, so that the last group of a row does not write into the
  // next: 10 texels take 12.
  const int stride = (outline.width + 3) / 4 * 4;
  std::vector<float> clear(static_cast<std::size_t>(stride) * outline.height, 1.0f);
  for (const Copy& copy : copies) {
    const auto [w0, w1, w2, w3] = copy.weights;
    for (int y = 0; y < outline.height; ++y) {
      // The texel drawn at (x, y) by a copy moved by (dx, dy) is the mask's texel at (x - dx, y - dy).
      const float* from = &alpha[(y - margin + border - copy.dy - 1) * paddedWidth - margin + border - copy.dx - 1];
      const float* below = from + paddedWidth;
      float* out = &clear[static_cast<std::size_t>(y) * stride];
      for (int x = 0; x < stride; x += 4) {
        // The weights run backwards because `from` is one texel up and to the left of the whole
        // offset: what lies there moves furthest, by the part across and the part down, which is
        // `w3`.
        const Four sampled =
            w3 * load(from + x) + w2 * load(from + x + 1) + w1 * load(below + x) + w0 * load(below + x + 1);
        const Four left = load(out + x) * (1 - sampled);
        std::memcpy(out + x, &left, sizeof left);
      }
    }
  }
  outline.rgba.assign(static_cast<std::size_t>(outline.width) * outline.height * 4, 255);
  for (int y = 0; y < outline.height; ++y) {
    for (int x = 0; x < outline.width; ++x) {
      // Two copies that each cover half leave 0.5 * 0.5 = 0.25 clear, which gives an alpha of 191.
      outline.rgba[(static_cast<std::size_t>(y) * outline.width + x) * 4 + 3] =
          static_cast<std::uint8_t>((1 - clear[static_cast<std::size_t>(y) * stride + x]) * 255 + 0.5f);
    }
  }
  return outline;
}

Color Greyed(Color color) {
  // Flatter as well as colourless, and leaning to the night's violet.
  float light = 0.24f + 0.6f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
  // For colours from 0 to 1, light runs from 0.24 to 0.84, so blue reaches 0.9072 at most and Grey
  // can turn the result into bytes without clamping.
  return {light * 0.98f, light * 0.96f, light * 1.08f, color.a};
}

void Grey(Picture& picture) {
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    std::uint8_t* pixel = &picture.rgba[i];
    Color grey = Greyed({pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1});
    pixel[0] = static_cast<std::uint8_t>(grey.r * 255);
    pixel[1] = static_cast<std::uint8_t>(grey.g * 255);
    pixel[2] = static_cast<std::uint8_t>(grey.b * 255);
  }
}

}  // namespace veyra::pixels
