#include "engine/render/pixels.h"

#include <cstring>

namespace veyra::pixels {

Area Inked(const Picture& picture, int margin) {
  int left = picture.width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* alpha = &picture.rgba[y * picture.width * 4 + 3];
    int first = 0;
    while (first < picture.width && alpha[first * 4] == 0) ++first;
    if (first == picture.width) continue;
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

Picture Halved(const Picture& picture) {
  Picture half{(picture.width + 1) / 2, (picture.height + 1) / 2, {}};
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = &picture.rgba[2 * y * picture.width * 4];
    const std::uint8_t* lower = 2 * y + 1 < picture.height ? upper + picture.width * 4 : upper;
    for (int x = 0; x < half.width; ++x, out += 4) {
      int next = 2 * x + 1 < picture.width ? 4 : 0;
      const std::uint8_t *a = upper + 8 * x, *b = a + next, *c = lower + 8 * x, *d = c + next;
      int weight = a[3] + b[3] + c[3] + d[3];
      if (weight == 0) continue;
      float share = 1.0f / weight;
      for (int k = 0; k < 3; ++k) {
        out[k] = static_cast<std::uint8_t>((a[k] * a[3] + b[k] * b[3] + c[k] * c[3] + d[k] * d[3]) * share + 0.49f);
      }
      out[3] = (weight + 2) / 4;
    }
  }
  return half;
}

void Bleed(Picture& picture) {
  const int stride = picture.width * 4;
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* pixel = &picture.rgba[y * stride];
    const int up = y > 0 ? -stride : 0;
    const int down = y + 1 < picture.height ? stride : 0;
    for (int x = 0; x < picture.width; ++x, pixel += 4) {
      if (pixel[3] != 0) continue;
      const int left = x > 0 ? -4 : 0;
      const int right = x + 1 < picture.width ? 4 : 0;
      const std::uint8_t* alpha = pixel + 3;
      int inked = alpha[left] ? left : alpha[right] ? right : alpha[up] ? up : alpha[down] ? down : 0;
      if (inked != 0) std::memcpy(pixel, pixel + inked, 3);
    }
  }
}

Color Greyed(Color color) {
  // Flatter as well as colourless, and leaning to the night's violet.
  float light = 0.24f + 0.6f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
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
