// A panel that grows into place, set aside as it is at rest and shown scaled, from pictures of what stays the same.
#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/renderer_internals.h"
#include "engine/sdl_library.h"

namespace veyra {

using namespace drawing;

bool Renderer::BeginPicture() {
  if (setAsideFrom_ >= 0) return false;
  firstOwnBatch_ = static_cast<int>(batches_.size());
  setAsideFrom_ = firstOwnBatch_;
  return true;
}

void Renderer::EndPicture(std::uint64_t key, const Transform& toFrame) {
  const int from = std::exchange(setAsideFrom_, -1);
  if (from < 0) return;
  firstOwnBatch_ = from;
  const int firstAdded = static_cast<int>(
      std::ranges::find_if(added_, [&](const Added& added) { return added.batch >= from; }) - added_.begin());
  if (firstAdded == std::ssize(added_)) return;
  // What was set aside, taken out of the frame.
  SetAside aside;
  const Batch& firstBatch = batches_[from];
  aside.vertices.assign(vertices_.begin() + firstBatch.firstVertex, vertices_.end());
  for (int a = firstAdded; a < std::ssize(added_); ++a) {
    const Added& added = added_[a];
    if (added.vertexCount == 0) continue;
    const Batch& batch = batches_[added.batch];
    SetAside::Part& part = aside.parts.emplace_back();
    part.texture = batch.texture;
    part.blend = batch.blend;
    part.firstVertex = added.firstVertex - firstBatch.firstVertex;
    part.vertexCount = added.vertexCount;
    part.firstIndex = static_cast<int>(aside.indices.size());
    for (int i = added.firstIndex; i < added.firstIndex + added.indexCount; ++i) {
      aside.indices.push_back(indices_[i] - added.firstInBatch);
    }
    part.indexCount = added.indexCount;
    // Told apart as a piece is, so that the pieces that it draws once it is no longer set aside are known as its parts.
    part.digest = DigestOf(added, part.reach);
    part.opaque = added.opaque;
  }
  vertices_.resize(firstBatch.firstVertex);
  indices_.resize(firstBatch.firstIndex);
  batches_.resize(from);
  added_.resize(firstAdded);

  // Runs of parts drawn alike in the frame before are drawn into pictures, where that saves drawing pixels twice over;
  // what changed, as something moving on a panel, is drawn as it is. So is all of it in its first frames, while its
  // pictures load and its corners settle: a run is drawn into a picture only once it was the same in the frame before.
  auto found = std::ranges::find(setAsideBefore_, key, &Before::key);
  if (found == setAsideBefore_.end()) found = setAsideBefore_.insert(found, {key, {}, {}, frames_});
  found->lastFrame = frames_;
  std::vector<std::pair<std::uint64_t, int>> ages(aside.parts.size());
  for (std::size_t p = 0; p < aside.parts.size(); ++p) {
    const std::uint64_t digest = aside.parts[p].digest;
    const int age = AgeIn(found->ages, digest);
    ages[p] = {digest, age < 0 ? 0 : age + 1};
  }
  std::ranges::sort(found->runs);
  struct Run {
    int first, end;
    bool still;
    std::uint64_t digest;
  };
  std::vector<Run> runs;
  std::vector<int> runAges;
  for (int first = 0; first < std::ssize(aside.parts);) {
    const bool still = ages[first].second > 0;
    int end = first + 1, age = ages[first].second;
    for (; end < std::ssize(aside.parts) && (ages[end].second > 0) == still; ++end) {
      age = std::min(age, ages[end].second);
    }
    std::uint64_t run = 0;
    for (int p = first; p < end; ++p) run = Fold(run, aside.parts[p].digest);
    runs.push_back({first, end, still, Finish(run)});
    runAges.push_back(age);
    first = end;
  }
  // A picture of a run that is no more makes room before one of what took its place is drawn.
  std::erase_if(kept_, [&](Kept& kept) {
    if (kept.key != key || std::ranges::any_of(runs, [&](const Run& run) { return run.digest == kept.digest; }))
      return false;
    LetGo(*kept.picture);
    return true;
  });
  std::vector<std::uint64_t> stillRuns;
  int width = 0, height = 0;
  Sdl().GetRendererOutputSize(renderer_.get(), &width, &height);
  // A picture saves pixels only over the frames that show it after the one that draws it, so it waits until the run
  // has been drawn alike for a few: a panel opened and closed again at once, as by a second tap, draws none, and one
  // that grows its whole way still shows its pictures for most of it.
  constexpr int kLeastFramesAlikeToPicture = 4;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const Run& run = runs[r];
    if (run.still) stillRuns.push_back(run.digest);
    const bool mayDraw = std::ranges::binary_search(found->runs, run.digest) && runAges[r] > kLeastFramesAlikeToPicture;
    if (!run.still || !AddPicture(aside, run.first, run.end, key, run.digest, mayDraw, toFrame, width, height)) {
      for (int p = run.first; p < run.end; ++p) AddSetAside(aside, aside.parts[p], toFrame);
    }
  }
  std::ranges::sort(ages);
  found->ages = std::move(ages);
  found->runs = std::move(stillRuns);
}

int Renderer::AgeIn(const std::vector<std::pair<std::uint64_t, int>>& ages, std::uint64_t digest) {
  const auto found = std::ranges::lower_bound(ages, std::pair{digest, INT32_MIN});
  return found != ages.end() && found->first == digest ? found->second : -1;
}

void Renderer::AgeAsSetAside() {
  // Once a panel has grown into place it is drawn as it is, and what it draws alike has stood still for as long as it
  // was drawn so while it was set aside.
  for (const Before& before : setAsideBefore_) {
    if (before.lastFrame == frames_) continue;
    for (Piece& piece : pieces_) {
      if (piece.age == 0) piece.age = AgeIn(before.ages, piece.digest) + 1;
    }
  }
}

bool Renderer::AddPicture(const SetAside& aside, int first, int end, std::uint64_t key, std::uint64_t digest,
                          bool mayDraw, const Transform& toFrame, int width, int height) {
  Reach bounds = kNoReach;
  double fill = 0;
  for (int p = first; p < end; ++p) {
    const SetAside::Part& part = aside.parts[p];
    if (part.reach.empty()) continue;
    bounds = bounds.empty() ? part.reach : bounds.Joined(part.reach);
    fill += static_cast<double>(part.reach.area());
  }
  // A clear pixel all round, which smoothing blends its edge with as it is shown.
  bounds = {bounds.left - 1, bounds.bottom - 1, bounds.right + 1, bounds.top + 1};
  const int across = bounds.right - bounds.left + 1, down = bounds.top - bounds.bottom + 1;
  // Drawn into a picture, it costs its pixels once, and the picture's twice, as it is cleared and as it is shown; then
  // the picture's in every frame. That saves pixels within the few frames that a panel has left to grow only where it
  // would fill its picture half as much again.
  constexpr double kLeastFillToPicture = 1.5;
  if (bounds.empty() || fill < kLeastFillToPicture * bounds.area() || across > width || down > height) return false;
  auto found = std::ranges::find(kept_, digest, &Kept::digest);
  if (found == kept_.end()) {
    // While a screen comes in, what it shows changes as its pictures load, and they take the memory.
    if (!mayDraw || !sprites_.Settled()) return false;
    Kept made{key, digest, bounds, std::make_unique<Texture>(), frames_};
    Texture& picture = *made.picture;
    picture.handle.reset(
        Sdl().CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, across, down));
    if (!picture.handle) return false;
    picture.Changed();
    Sdl().SetTextureBlendMode(picture.handle.get(), ModeOf(Blend::Premultiplied));
    Sdl().SetTextureScaleMode(picture.handle.get(), SDL_ScaleModeLinear);
    if (!DrawInto(picture, aside, first, end, bounds)) return false;
    found = kept_.insert(kept_.end(), std::move(made));
  }
  found->lastFrame = frames_;
  const float x0 = static_cast<float>(bounds.left), y0 = static_cast<float>(bounds.bottom),
              x1 = static_cast<float>(bounds.right + 1), y1 = static_cast<float>(bounds.top + 1);
  const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {toFrame.Apply(corners[i]), {1, 1, 1, 1}, uvs[i]};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  // Where a part drew opaquely, whatever the parts after it drew leaves the picture opaque, so the picture hides what
  // lies under it there too, as the dimming and the screen under a panel. Smoothing mixes in the texels around any
  // that it shows, so the rectangle keeps a texel and a half inside.
  std::optional<Rect> opaque;
  const bool upright = toFrame.xAxis.y == 0 && toFrame.yAxis.x == 0;
  for (int p = first; p < end && upright; ++p) {
    const std::optional<Rect>& part = aside.parts[p].opaque;
    if (!part) continue;
    constexpr float kSmoothed = 1.5f;
    const Rect inside{part->min + Vec2{kSmoothed, kSmoothed}, part->max - Vec2{kSmoothed, kSmoothed}};
    const Vec2 size = inside.size();
    if (size.x <= 0 || size.y <= 0 || (opaque && size.x * size.y <= opaque->size().x * opaque->size().y)) continue;
    opaque = inside;
  }
  if (opaque) {
    const Vec2 from = toFrame.Apply(opaque->min), to = toFrame.Apply(opaque->max);
    const Rect shown{{std::min(from.x, to.x), std::min(from.y, to.y)},
                     {std::max(from.x, to.x), std::max(from.y, to.y)}};
    AddAs(quad, triangles, found->picture.get(), Blend::Premultiplied, &shown);
  } else {
    AddAs(quad, triangles, found->picture.get(), Blend::Premultiplied);
  }
  return true;
}

void Renderer::AddSetAside(const SetAside& aside, const SetAside::Part& part, const Transform& toFrame) {
  const bool joins = std::ssize(batches_) > firstOwnBatch_ && batches_.back().texture == part.texture &&
                     batches_.back().blend == part.blend && part.blend != Blend::Premultiplied;
  if (!joins) {
    batches_.push_back({part.texture, part.blend, static_cast<int>(vertices_.size()), 0,
                        static_cast<int>(indices_.size()), 0, kNoReach});
  }
  Batch& batch = batches_.back();
  added_.push_back({static_cast<int>(batches_.size()) - 1, static_cast<int>(vertices_.size()), part.vertexCount,
                    static_cast<int>(indices_.size()), part.indexCount, batch.vertexCount,
                    part.texture ? part.texture->version : 0, part.blend == Blend::Add});
  for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
    indices_.push_back(batch.vertexCount + aside.indices[i]);
  }
  for (int v = part.firstVertex; v < part.firstVertex + part.vertexCount; ++v) {
    SDL_Vertex vertex = aside.vertices[v];
    const Vec2 moved = toFrame.Apply({vertex.position.x, vertex.position.y});
    vertex.position = {moved.x, moved.y};
    vertices_.push_back(vertex);
  }
  batch.vertexCount += part.vertexCount;
  batch.indexCount += part.indexCount;
  // Moved upright, what it draws opaquely stays an upright rectangle.
  if (part.opaque && toFrame.xAxis.y == 0 && toFrame.yAxis.x == 0) {
    const Vec2 from = toFrame.Apply(part.opaque->min), to = toFrame.Apply(part.opaque->max);
    added_.back().opaque =
        Rect{{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
  }
}

bool Renderer::DrawInto(const Texture& picture, const SetAside& aside, int first, int end, const Reach& bounds) {
  SDL_Renderer* renderer = renderer_.get();
  if (Sdl().SetRenderTarget(renderer, picture.handle.get()) != 0) return false;
  const bool counting = countingPixels;
  const int across = bounds.right - bounds.left + 1, down = bounds.top - bounds.bottom + 1;
  double pixels = static_cast<double>(across) * down;
  // Drawn over nothing, colours are left weighed by their cover, and what they cover in the picture's alpha.
  Sdl().SetRenderDrawColor(renderer, 0, 0, 0, 0);
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  Sdl().RenderClear(renderer);
  int switches = 0;
  for (int p = first; p < end;) {
    const SetAside::Part& part = aside.parts[p];
    CountSwitch(switches);
    // Parts one after another on the same texture go together.
    layerVertices_.clear();
    layerIndices_.clear();
    for (; p < end && aside.parts[p].texture == part.texture && aside.parts[p].blend == part.blend; ++p) {
      const SetAside::Part& each = aside.parts[p];
      const int firstVertex = static_cast<int>(layerVertices_.size());
      for (int v = each.firstVertex; v < each.firstVertex + each.vertexCount; ++v) {
        SDL_Vertex vertex = aside.vertices[v];
        vertex.position.x -= static_cast<float>(bounds.left);
        vertex.position.y -= static_cast<float>(bounds.bottom);
        layerVertices_.push_back(vertex);
      }
      for (int i = each.firstIndex; i < each.firstIndex + each.indexCount; ++i) {
        layerIndices_.push_back(firstVertex + aside.indices[i]);
      }
    }
    SDL_Texture* handle = part.texture ? part.texture->handle.get() : nullptr;
    if (handle) Sdl().SetTextureBlendMode(handle, ModeOf(part.blend));
    Sdl().SetRenderDrawBlendMode(renderer, ModeOf(part.blend));
    Sdl().RenderGeometry(renderer, handle, layerVertices_.data(), static_cast<int>(layerVertices_.size()),
                         layerIndices_.data(), static_cast<int>(layerIndices_.size()));
    if (counting) {
      pixels += AreaInside({layerVertices_.data(), layerIndices_.data(), static_cast<int>(layerIndices_.size())}, 0, 0,
                           static_cast<float>(across), static_cast<float>(down));
    }
  }
  layerVertices_.clear();
  layerIndices_.clear();
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Sdl().SetRenderTarget(renderer, nullptr);
  if (counting) pixelsHandedOver += static_cast<std::uint64_t>(std::llround(pixels));
  return true;
}

}  // namespace veyra
