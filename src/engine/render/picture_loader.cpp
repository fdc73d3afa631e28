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
constexpr int kSmallestLevel = 12;
constexpr int kBackdropSide = 1024;
// More would overflow the sums of a shrunk pixel.
constexpr int kMostHalvings = 6;

/// `nextRow` gives the rows from the top, or none when it fails.
PreparedPicture Prepare(int width, int height, const std::function<const std::uint8_t*()>& nextRow, float pixelWidth,
                        bool grey) {
  PreparedPicture prepared{width, LevelFor(width, pixelWidth)};
  pixels::Shrinker shrinker(width, height, prepared.finestLevel);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = nextRow();
    if (!row) return {};
    shrinker.AddRow(row);
  }
  pixels::Area ink;
  Picture picture = shrinker.Take(ink);
  if (picture.empty()) return {};
  if (grey) pixels::Grey(picture);
  Vec2 texel = Vec2{1.0f / width, 1.0f / height} * (1 << prepared.finestLevel);
  const Vec2 topLeft{ink.left * texel.x, 1 - ink.top * texel.y};
  prepared.opaque = ink.width * texel.x > 0.9999f && ink.height * texel.y > 0.9999f && pixels::IsOpaque(picture);
  for (; !picture.empty(); texel = texel * 2) {
    if (!prepared.opaque) pixels::Bleed(picture);
    Rect part{topLeft - Vec2{0, picture.height * texel.y}, topLeft + Vec2{picture.width * texel.x, 0}};
    // A backdrop is never seen small, so it needs no coarser levels.
    int side = std::max(picture.width, picture.height);
    bool isLast = side < 2 * kSmallestLevel || (prepared.opaque && side >= kBackdropSide);
    Picture next = isLast ? Picture{} : pixels::Halved(picture);
    prepared.levels.push_back({std::exchange(picture, std::move(next)), part});
  }
  return prepared;
}

PreparedPicture Prepare(const Sprite::Data& sprite, float pixelWidth, bool grey) {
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

int LevelFor(int fullWidth, float pixelWidth) {
  // A tenth of enlarging cannot be seen, and often saves three quarters of the memory.
  constexpr float kLeastTexelsPerPixel = 0.9f;
  int level = 0;
  while (level < kMostHalvings && (fullWidth >> (level + 1)) >= std::max(pixelWidth * kLeastTexelsPerPixel, 1.0f))
    ++level;
  return level;
}

std::future<PreparedPicture> PictureLoader::Load(std::shared_ptr<const Sprite::Data> sprite, float pixelWidth,
                                                 bool grey) {
  if (workers_.size() < kWorkers) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  std::scoped_lock lock(mutex_);
  auto& job = jobs_.emplace_back([=] { return Prepare(*sprite, pixelWidth, grey); });
  wake_.notify_one();
  return job.get_future();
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
