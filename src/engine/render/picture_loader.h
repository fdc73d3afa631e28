// Decodes and prepares sprites' pictures beside the frame loop, so that a large one never holds a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/picture.h"
#include "engine/render/pixels.h"
#include "engine/sprite.h"

namespace veyra {

/// A sprite's picture as a texture wants it.
struct PreparedPicture {
  Picture picture;  ///< Empty for a blank one.
  Rect part;        ///< The fractions of the sprite that it covers, once its empty border is trimmed.
  int fullWidth = 0;
  bool opaque = false;
  pixels::InkCells ink;  ///< In fractions of the sprite.
};

class PictureLoader {
 public:
  /// Shrunk to about so many pixels across, when it has more.
  std::future<PreparedPicture> Load(std::shared_ptr<const Sprite::Data> sprite, int pixelWidth, bool grey);
  /// Frees a picture beside the frame loop: handing a large one's memory back to the system takes tens of
  /// microseconds.
  void Free(Picture picture);

 private:
  void Work(const std::stop_token& stop);
  void Post(std::packaged_task<PreparedPicture()>& job);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<PreparedPicture()>> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace veyra
