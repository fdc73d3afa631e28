// Decodes and prepares sprites' pictures beside the frame loop, so that a large one never holds a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/picture.h"
#include "engine/sprite.h"

namespace veyra {

/// A sprite's picture as textures want it.
struct PreparedPicture {
  struct Level {
    Picture picture;
    Rect part;  ///< The fractions of the sprite that it covers, once its empty border is trimmed.
  };

  int fullWidth = 0;
  int finestLevel = 0;        ///< How often the first of the levels has been halved.
  std::vector<Level> levels;  ///< Each half the size of the one before; none for a blank picture.
  bool opaque = false;
};

/// How often a picture can be halved and still have a texel for every pixel.
int LevelFor(int fullWidth, float pixelWidth);

class PictureLoader {
 public:
  /// With no more detail than is needed at so many pixels across.
  std::future<PreparedPicture> Load(std::shared_ptr<const Sprite::Data> sprite, float pixelWidth, bool grey);

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<PreparedPicture()>> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace veyra
