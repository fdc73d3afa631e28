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

/// What the loader's pictures hold between being prepared and being handed over, shared with the pictures themselves,
/// which may outlive it.
struct LoaderState;

/// Counts a prepared picture's bytes as held until it is let go.
class HeldBytes {
 public:
  HeldBytes() = default;
  HeldBytes(std::shared_ptr<LoaderState> state, std::size_t bytes);
  HeldBytes(HeldBytes&& other) noexcept = default;
  HeldBytes& operator=(HeldBytes&& other) noexcept;
  ~HeldBytes();

 private:
  std::shared_ptr<LoaderState> state_;
  std::size_t bytes_ = 0;
};

/// A sprite's picture as a texture wants it.
struct PreparedPicture {
  Picture picture;  ///< Empty for a blank one.
  Rect part;        ///< The fractions of the sprite that it covers, once its empty border is trimmed.
  int fullWidth = 0;
  bool opaque = false;
  pixels::InkCells ink;  ///< In fractions of the sprite.
  HeldBytes held;        ///< Until the picture has been handed over.
};

class PictureLoader {
 public:
  /// Two, so that small pictures pass a large one.
  static constexpr std::size_t kWorkers = 2;

  PictureLoader();

  /// Shrunk to about so many pixels across, when it has more.
  std::future<PreparedPicture> Load(std::shared_ptr<const Sprite::Data> sprite, int pixelWidth, bool grey);
  /// Frees a picture beside the frame loop: handing a large one's memory back to the system takes tens of
  /// microseconds.
  void Free(Picture picture);
  /// The frame loop hands pictures over a few rows a frame. Those prepared ahead of it wait in memory, so no more is
  /// prepared while they hold this many bytes, unless the loop is waiting for one.
  void HoldAtMost(std::size_t bytes);

  /// Lets every picture be prepared while it lives, as the frame loop waits for one.
  class Waiting {
   public:
    explicit Waiting(PictureLoader& loader);
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

   private:
    LoaderState& state_;
  };

 private:
  void Work(const std::stop_token& stop);
  void Post(std::packaged_task<PreparedPicture()>& job, bool frees);

  std::shared_ptr<LoaderState> state_;
  std::vector<std::jthread> workers_;
};

}  // namespace veyra
