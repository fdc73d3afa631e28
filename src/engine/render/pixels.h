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
/// Half the size, rounded up.
Picture Halved(const Picture& picture);
/// Gives transparent pixels their neighbours' colour, so that smoothing draws no dark rim.
void Bleed(Picture& picture);
/// The look of something locked or disabled.
Color Greyed(Color color);
void Grey(Picture& picture);

}  // namespace veyra::pixels
