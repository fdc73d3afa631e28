/*
 * Prepares sprites' pictures on worker threads and hands each over as a future. Load and Free both
 * end in Post, which queues a job in the state that the loader shares with its workers, and Work
 * runs the queued jobs with the lock let go. A prepared picture counts its bytes in `held` through
 * its HeldBytes. While that count is at the limit no further picture is started, until a HeldBytes
 * goes, the limit rises or a Waiting is made.
 */
#include "engine/render/picture_loader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/pixels.h"
#include "engine/render/png_rows.h"

namespace veyra {

struct LoaderState {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::packaged_task<PreparedPicture()>> jobs;
  std::deque<std::packaged_task<PreparedPicture()>> frees;
  std::size_t held = 0;
  std::size_t holdAtMost = SIZE_MAX;
  int waiting = 0;

  // Call with the mutex held. The count is compared before a picture is prepared, so it can end
  // above the limit: with 90 bytes held of 100, a picture of 50 still starts and makes it 140.
  bool MayPrepare() const { return !jobs.empty() && (held < holdAtMost || waiting > 0); }
};

HeldBytes::HeldBytes(std::shared_ptr<LoaderState> state, std::size_t bytes) : state_(std::move(state)), bytes_(bytes) {
  std::scoped_lock lock(state_->mutex);
  state_->held += bytes_;
}

HeldBytes& HeldBytes::operator=(HeldBytes&& other) noexcept {
  if (this != &other) {
    // Takes over the old count, and its destructor gives that back at the end of the block.
    // Overwriting `state_` alone would leave `held` too high.
    HeldBytes gone(std::move(*this));
    state_ = std::move(other.state_);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

HeldBytes::~HeldBytes() {
  if (!state_) return;
  std::scoped_lock lock(state_->mutex);
  state_->held -= bytes_;
  state_->wake.notify_all();
}

namespace {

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
  // A blank picture passes IsOpaque, having no texel to fail it, so the trimmed size has to match
  // the whole as well.
  bool opaque = Vec2(ink.width, ink.height) == shrinker.size() && pixels::IsOpaque(picture);
  const Rect part = ink.FractionsOf(shrinker.size());
  pixels::InkCells cells = opaque ? pixels::InkCells{} : pixels::InkCellsOf(picture);
  // From fractions of the trimmed part to fractions of the sprite: with a part from 0.2 to 0.7, a
  // line at 0.5 moves to 0.45.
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

PictureLoader::PictureLoader() : state_(std::make_shared<LoaderState>()) {}

std::future<PreparedPicture> PictureLoader::Load(std::shared_ptr<const Sprite::Data> sprite, int pixelWidth,
                                                 bool grey) {
  // Jobs are kept in the state, so they do not keep it.
  std::packaged_task<PreparedPicture()> job([=, state = std::weak_ptr(state_)] {
    PreparedPicture prepared = Prepare(*sprite, pixelWidth, grey);
    if (auto held = state.lock()) prepared.held = HeldBytes(std::move(held), prepared.picture.rgba.size());
    return prepared;
  });
  std::future<PreparedPicture> prepared = job.get_future();
  Post(job, false);
  return prepared;
}

void PictureLoader::Free(Picture picture) {
  if (picture.rgba.empty()) return;
  std::packaged_task<PreparedPicture()> job([gone = std::move(picture)]() mutable {
    gone = Picture{};
    return PreparedPicture{};
  });
  Post(job, true);
}

void PictureLoader::HoldAtMost(std::size_t bytes) {
  std::scoped_lock lock(state_->mutex);
  // A lower limit lets no job start, so it wakes no one. Woken workers need the mutex first, and
  // so they see the new limit.
  if (bytes > state_->holdAtMost) state_->wake.notify_all();
  state_->holdAtMost = bytes;
}

PictureLoader::Waiting::Waiting(PictureLoader& loader) : state_(*loader.state_) {
  std::scoped_lock lock(state_.mutex);
  ++state_.waiting;
  state_.wake.notify_all();
}

PictureLoader::Waiting::~Waiting() {
  std::scoped_lock lock(state_.mutex);
  --state_.waiting;
}

void PictureLoader::Post(std::packaged_task<PreparedPicture()>& job, bool frees) {
  // Starts one worker a call until there are kWorkers. `workers_` is changed outside the lock, so
  // calls must not overlap.
  if (workers_.size() < kWorkers) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  std::scoped_lock lock(state_->mutex);
  (frees ? state_->frees : state_->jobs).push_back(std::move(job));
  state_->wake.notify_one();
}

void PictureLoader::Work(const std::stop_token& stop) {
  LoaderState& state = *state_;
  std::unique_lock lock(state.mutex);
  // On a stop the wait returns what its condition gives, which may be true, so the stop is asked
  // for separately. Jobs still queued are then not run.
  while (state.wake.wait(lock, stop, [&] { return !state.frees.empty() || state.MayPrepare(); }) &&
         !stop.stop_requested()) {
    auto& from = state.frees.empty() ? state.jobs : state.frees;
    auto job = std::move(from.front());
    from.pop_front();
    lock.unlock();
    job();
    // What it left behind, such as a picture no one waits for any longer, goes before the lock is taken again.
    job = {};
    // Letting go of a job can destroy a HeldBytes, which locks this same mutex, so that has to
    // happen before this line.
    lock.lock();
  }
}

}  // namespace veyra
