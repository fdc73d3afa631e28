#include "engine/render/picture_loader.h"

#include <functional>
#include <utility>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/pixels.h"
#include "engine/render/png_rows.h"

namespace veyra {
namespace {

// Two, so that small pictures pass a large one.
constexpr std::size_t kWorkers = 2;
// Shrinking by less would blur a picture and save little.
constexpr float kLargestShrunkShare = 0.85f;

/// `nextRow` gives the rows from the top, or none when it fails.
PreparedPicture Prepare(int width, int height, const std::function<const std::uint8_t*()>& nextRow, int pixelWidth,
                        bool grey) {
  pixels::Shrinker shrinker(width, height, pixelWidth < width * kLargestShrunkShare ? pixelWidth : width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = nextRow();
    if (!row) return {};
    shrinker.AddRow(row);
  }
  pixels::Area ink;
  Picture picture = shrinker.Take(ink);
  bool opaque = Vec2(ink.width, ink.height) == shrinker.size() && pixels::IsOpaque(picture);
  const Rect part = ink.FractionsOf(shrinker.size());
  pixels::InkCells cells = opaque ? pixels::InkCells{} : pixels::InkCellsOf(picture);
  for (float& x : cells.xs) x = part.min.x + x * part.size().x;
  for (float& y : cells.ys) y = part.min.y + y * part.size().y;
  if (grey) pixels::Grey(picture);
  if (!opaque) pixels::Bleed(picture);
  return {std::move(picture), part, width, opaque, std::move(cells)};
}

PreparedPicture Prepare(const Sprite::Data& sprite, int pixelWidth, bool grey) {
  if (const Picture* given = sprite.pixels.get()) {
    int y = 0;
    return Prepare(
        given->width, given->height, [&] { return &given->rgba[y++ * given->width * 4]; }, pixelWidth, grey);
  }
  const std::string bytes = ReadAsset("art/" + sprite.name + ".png").value_or("");
  PngRows png(bytes);
  if (png.width() > 0)
    return Prepare(
        png.width(), png.height(), [&] { return png.Next(); }, pixelWidth, grey);
  LogError("Cannot load the picture {}", sprite.name);
  return {};
}

}  // namespace

std::future<PreparedPicture> PictureLoader::Load(std::shared_ptr<const Sprite::Data> sprite, int pixelWidth,
                                                 bool grey) {
  std::packaged_task<PreparedPicture()> job([=] { return Prepare(*sprite, pixelWidth, grey); });
  std::future<PreparedPicture> prepared = job.get_future();
  Post(job);
  return prepared;
}

void PictureLoader::Free(Picture picture) {
  if (picture.rgba.empty()) return;
  std::packaged_task<PreparedPicture()> job([gone = std::move(picture)]() mutable {
    gone = Picture{};
    return PreparedPicture{};
  });
  Post(job);
}

void PictureLoader::Post(std::packaged_task<PreparedPicture()>& job) {
  if (workers_.size() < kWorkers) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void PictureLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace veyra
