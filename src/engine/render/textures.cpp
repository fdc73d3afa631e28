#include "engine/render/textures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/render/fonts.h"
#include "engine/render/pixels.h"
#include "engine/sdl_library.h"

namespace veyra {
namespace {

// Sprites that are out of sight make room once all take more memory than so many screens. A graphics card has
// plenty; drawing without one spends the game's own, and four screens keep the hub's while another screen is shown.
constexpr float kScreensKeptOnACard = 24;
constexpr float kScreensKeptInMemory = 4;
// A small window's four screens would not hold the hub's pictures beside a ten-pull's.
constexpr float kLeastKeptInMemory = 32 << 20;
constexpr int kFramesKept = 2;
// What was in sight for a while and went out of it within a second, as while a map or list is dragged to and fro, is
// likely to come back at once: made room for, it would be loaded anew each time, and the frames that show it again
// held back meanwhile. A glimpse is not kept so.
constexpr int kFramesKeptAfterSight = 60;
constexpr std::int64_t kLeastFramesSeenToKeep = 30;
// Of the frames in which a sprite was seen, those that count towards keeping it: a minute's.
constexpr std::int64_t kFramesSeenCounted = 3600;
// What one look at the sprites frees at most: the driver frees a megabyte's texture in some tenths of a millisecond.
constexpr std::size_t kMostFreedAtOnce = 4 << 20;
// Icons are too small to be worth loading twice.
constexpr std::size_t kAlwaysKeptBytes = 10 << 10;
constexpr int kBandBytes = 200 << 10;
constexpr int kTextureBytes = 5 * kBandBytes;
constexpr int kPageSize = 512;
constexpr int kWhiteSide = 4;
constexpr int kScreenPixelsPerPage = 200'000;
constexpr int kLeastPages = 3;
// Spreads keys over the small tables of what was asked for lately.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;

std::chrono::nanoseconds handingOver{0};

int handingOverDepth = 0;

/// Counts the time of what it lives through as spent handing pictures to the driver, once where one lives through
/// another.
class HandingOver {
 public:
  HandingOver() { ++handingOverDepth; }
  HandingOver(const HandingOver&) = delete;
  HandingOver& operator=(const HandingOver&) = delete;
  ~HandingOver() {
    if (--handingOverDepth == 0) handingOver += std::chrono::steady_clock::now() - start_;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

Texture NewTexture(SDL_Renderer* renderer, int width, int height) {
  Texture texture;
  texture.Changed();
  texture.handle.reset(Sdl().CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  Sdl().SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

int ScreenPixels(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  Sdl().GetRendererOutputSize(renderer, &width, &height);
  return width * height;
}

bool DrawsWithoutACard() {
  constexpr unsigned kRendererName = 0x1F01;
  if (!Sdl().GL_GetCurrentContext()) return true;
  auto getString = reinterpret_cast<const char* (*)(unsigned)>(Sdl().GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kRendererName) : nullptr;
  if (!name) return true;
  const std::string_view drawer = name;
  return drawer.find("llvmpipe") != drawer.npos || drawer.find("softpipe") != drawer.npos;
}

/// Sizes go up in steps of the square root of two, so that a sprite that is being scaled loads few of them.
int WidthToKeep(float pixelWidth) {
  // A twentieth of enlarging cannot be seen.
  constexpr float kLeastTexelsPerPixel = 0.95f;
  float wanted = std::clamp(pixelWidth * kLeastTexelsPerPixel, 16.0f, 8192.0f);
  return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

}  // namespace

void Texture::Changed() {
  static std::atomic<std::uint64_t> lastVersion{0};
  version = ++lastVersion;
}

void Texture::Destroy::operator()(SDL_Texture* texture) const {
  const HandingOver counted;
  Sdl().DestroyTexture(texture);
}

std::chrono::nanoseconds TimeHandingOverPictures() { return handingOver; }

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer), withoutCard_(DrawsWithoutACard()) {}

void SpriteTextures::BeginFrame(std::chrono::nanoseconds loadingBudget, bool mayWait) {
  budget_ = loadingBudget;
  patient_ = loadingBudget > std::chrono::seconds(1);
  mayWait_ = mayWait;
  // A small picture seen for the first time, as what a fight throws or a face that a doll pulls, is ready within a
  // moment; a frame held back for it would be lost.
  constexpr std::chrono::microseconds kWaitForSmall{1500};
  smallWaitLeft_ = kWaitForSmall;
  loader_.HoldAtMost(static_cast<std::size_t>(ScreenPixels(renderer_)) * 4);
  MakeRoom();
  ++frame_;
  missing_ = 0;
  standingIn_ = 0;
}

std::int64_t SpriteTextures::PacedReadyFrame(const Sprite::Data& sprite) {
  // Drawings are rasterised at twice their size on the canvas, and read whole however small they are wanted.
  constexpr double kPixelsPerUnit = 2;
  const double pixels = sprite.pixels ? static_cast<double>(sprite.pixels->width) * sprite.pixels->height
                                      : kPixelsPerUnit * sprite.size.x * kPixelsPerUnit * sprite.size.y;
  pacedWorkersFree_.resize(PictureLoader::kWorkers, 0);
  auto worker = std::ranges::min_element(pacedWorkersFree_);
  *worker = std::max(*worker, static_cast<double>(frame_)) + pixels / pixelsPerFrame_;
  // It is received in the frame after its work ends, as the frame that asks for it is already under way.
  return static_cast<std::int64_t>(std::floor(*worker)) + 1;
}

void SpriteTextures::MakeRoom() {
  // A look goes over every size of every sprite seen, which by the end of a long visit are many. Between looks the
  // count only grows, so a look is needed only when it has grown past the limit, and now and then for what is no
  // longer used or has gone out of sight. A screen that shows more than the limit would otherwise be looked over in
  // every frame, for nothing.
  constexpr int kFramesBetweenLooks = 8;
  // Drawing in memory, the layers' pictures are not made room for: the sprites of a screen that a player comes back
  // to, such as the hub's, would make room for them at every screen, and be loaded anew on the way back.
  const float limit = withoutCard_ ? std::max(kScreensKeptInMemory * ScreenPixels(renderer_) * 4, kLeastKeptInMemory)
                                   : std::max(0.0f, kScreensKeptOnACard * ScreenPixels(renderer_) * 4 - heldElsewhere_);
  const bool grewPastLimit = bytesAtMost_ > limit && bytesAtMost_ > bytesAtLastLook_;
  if (!grewPastLimit && frame_ < nextLook_) return;
  nextLook_ = frame_ + kFramesBetweenLooks;
  if (std::erase_if(sprites_, [](const auto& sizes) { return sizes.second.sprite.use_count() == 1; }) > 0) {
    recent_.fill({});
  }
  const std::int64_t longAgo = frame_ - kFramesKept;
  std::size_t bytes = 0;
  std::vector<std::pair<Sizes*, std::map<int, Entry>::iterator>> unseen;
  for (auto& [key, sizes] : sprites_) {
    std::erase_if(sizes.entries,
                  [&](const auto& entry) { return !entry.second.complete && entry.second.lastSeen <= longAgo; });
    for (auto entry = sizes.entries.begin(); entry != sizes.entries.end(); ++entry) {
      bytes += entry->second.bytes;
      const Entry& seen = entry->second;
      const bool justLeft = seen.lastSeen > frame_ - kFramesKeptAfterSight && seen.framesSeen >= kLeastFramesSeenToKeep;
      if (seen.lastSeen <= longAgo && !justLeft && seen.bytes > kAlwaysKeptBytes) unseen.emplace_back(&sizes, entry);
    }
  }
  if (bytes > limit) {
    // What has been seen longest is what a player comes back to, as the hub: it counts as seen later by as long.
    std::ranges::sort(unseen, {}, [](const auto& candidate) {
      const Entry& entry = candidate.second->second;
      return entry.lastSeen + std::min(entry.framesSeen, kFramesSeenCounted);
    });
    // Freeing textures takes the driver time, so a look frees no more than so much, and the next goes on.
    std::size_t freed = 0;
    for (auto [sizes, entry] : unseen) {
      if (bytes <= limit || freed >= kMostFreedAtOnce) break;
      bytes -= entry->second.bytes;
      freed += entry->second.bytes;
      sizes->entries.erase(entry);
    }
  }
  bytesAtMost_ = bytesAtLastLook_ = bytes;
}

const SpriteLevel* SpriteTextures::Find(const Sprite& sprite, float pixelWidth, bool grey) {
  // A screen draws the same sprites every frame. The map's nodes stay where they are until they are erased.
  const Sprite::Data* data = sprite.data().get();
  Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(data) ^ grey) * kSpread >> (64 - kRecentBits)];
  if (!recent.sizes || recent.data != data || recent.grey != grey) recent = {data, grey, &sprites_[{data, grey}]};
  Sizes& sizes = *recent.sizes;
  if (!sizes.sprite) sizes.sprite = sprite.data();
  // The first that is at least as large serves, up to twice the size, where smoothing would begin to skip texels.
  const int width = std::min(WidthToKeep(pixelWidth), sizes.fullWidth);
  const float largestServing = std::max<float>(width, 2 * pixelWidth);
  auto found = sizes.entries.lower_bound(width);
  // Of those, the largest that has loaded, so that a sprite seen at two sizes at once keeps one of them.
  for (auto larger = found; larger != sizes.entries.end() && std::min(larger->first, sizes.fullWidth) <= largestServing;
       ++larger) {
    if (larger->second.complete) found = larger;
  }
  const bool asks = found == sizes.entries.end() || std::min(found->first, sizes.fullWidth) > largestServing;
  if (asks) {
    found = sizes.entries.try_emplace(found, width);
    found->second.promised = loader_.Load(sizes.sprite, width, grey);
    if (pixelsPerFrame_ > 0) found->second.readyFrame = PacedReadyFrame(*sizes.sprite);
  }
  Entry* entry = &found->second;
  entry->framesSeen += entry->lastSeen != frame_;
  entry->lastSeen = frame_;
  // The very first frame does not wait, so that the window fills as early as it can, and a sprite that has another
  // size to stand in has nothing to wait for.
  const bool firstSight = std::ranges::none_of(sizes.entries, [](const auto& each) { return each.second.complete; });
  const bool waits = patient_ || (mayWait_ && asks && firstSight && frame_ > 1);
  constexpr int kSmallWidth = 256;
  if (!entry->complete && !waits && firstSight && frame_ > 1 && smallWaitLeft_.count() > 0 && width <= kSmallWidth &&
      data->size.y <= 2 * data->size.x) {
    const std::chrono::nanoseconds budget = std::exchange(budget_, smallWaitLeft_);
    const HandingOver counted;
    Receive(sizes, *entry, true);
    smallWaitLeft_ = std::max(budget_, std::chrono::nanoseconds(0));
    budget_ = budget;
  } else if (!entry->complete && budget_.count() > 0) {
    Receive(sizes, *entry, waits);
  }
  if (!entry->complete) {
    lastLate_ = frame_;
    // Meanwhile the sharpest other size stands in.
    auto other = std::find_if(sizes.entries.rbegin(), sizes.entries.rend(),
                              [](const auto& each) { return each.second.complete; });
    if (other == sizes.entries.rend()) {
      ++missing_;
      return nullptr;
    }
    ++standingIn_;
    entry = &other->second;
    entry->lastSeen = frame_;
  }
  return &entry->level;
}

void SpriteTextures::Receive(Sizes& sizes, Entry& entry, bool mayWait) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto deadline = start + budget_;
  // Asking without a wait must not enter the kernel, which may hand the core to another thread for a whole slice.
  const auto ready = [&] {
    if (pixelsPerFrame_ > 0 && !patient_) {
      // A player's machine would not have it yet, however long this frame has taken; once it would, it is awaited.
      if (frame_ < entry.readyFrame) return std::future_status::timeout;
      const PictureLoader::Waiting waiting(loader_);
      entry.promised.wait();
      return std::future_status::ready;
    }
    if (!mayWait) return entry.promised.wait_for(std::chrono::seconds(0));
    const PictureLoader::Waiting waiting(loader_);
    return entry.promised.wait_until(deadline);
  };
  if (entry.promised.valid() && ready() == std::future_status::ready) {
    entry.prepared = entry.promised.get();
    sizes.fullWidth = entry.prepared.fullWidth;
    entry.level.opaque = entry.prepared.opaque;
    entry.level.ink = std::move(entry.prepared.ink);
  }
  while (entry.rowsUploaded < entry.prepared.picture.height && Clock::now() < deadline) UploadBand(entry);
  entry.complete = !entry.promised.valid() && entry.rowsUploaded == entry.prepared.picture.height;
  if (entry.complete) {
    loader_.Free(std::move(entry.prepared.picture));
    entry.prepared = {};
  }
  budget_ = deadline - Clock::now();
}

void SpriteTextures::UploadBand(Entry& entry) {
  const HandingOver counted;
  const Picture& picture = entry.prepared.picture;
  const int pitch = picture.width * 4;
  const int first = entry.rowsUploaded;
  auto fractionsOf = [&](int fromRow, int toRow) {
    const Rect& part = entry.prepared.part;
    return Rect{part.At({0, 1 - static_cast<float>(toRow) / picture.height}),
                part.At({1, 1 - static_cast<float>(fromRow) / picture.height})};
  };
  // A texture takes several bands: the driver keeps a record of its state for every texture that a frame switches to,
  // but clears a new one whole, and a large one would hold up the frame that makes it.
  const bool starts = first == entry.bandEnd;
  if (starts) {
    entry.bandEnd = std::min(first + std::max(kTextureBytes / pitch, 1), picture.height);
    entry.bandFirstHeld = std::max(first - 1, 0);
    const int endHeld = std::min(entry.bandEnd + 1, picture.height);
    entry.level.bands.push_back({NewTexture(renderer_, picture.width, endHeld - entry.bandFirstHeld),
                                 fractionsOf(first, entry.bandEnd), fractionsOf(entry.bandFirstHeld, endHeld)});
    const std::size_t bytes = static_cast<std::size_t>(endHeld - entry.bandFirstHeld) * pitch;
    entry.bytes += bytes;
    bytesAtMost_ += bytes;
  }
  const int end = std::min(first + std::max(kBandBytes / pitch, 1), entry.bandEnd);
  const int from = starts ? entry.bandFirstHeld : first;
  const int to = end == entry.bandEnd ? std::min(end + 1, picture.height) : end;
  const SDL_Rect rows{0, from - entry.bandFirstHeld, picture.width, to - from};
  Texture& band = entry.level.bands.back().texture;
  Sdl().UpdateTexture(band.handle.get(), &rows, &picture.rgba[from * pitch], pitch);
  band.Changed();
  entry.rowsUploaded = end;
  // A large picture would otherwise be held twice over while its last bands go up. The next texture holds a row of
  // this one.
  std::uint8_t* handedOver = entry.prepared.picture.rgba.data();
  pixels::ForgetPages(handedOver, handedOver + (end - 1) * pitch);
}

void GlyphAtlas::BeginFrame() {
  cornersAskedLastFrame_.swap(cornersAsked_);
  cornersAsked_.clear();
  CheckAndClearFontAssetIfFull();
}

void GlyphAtlas::CheckAndClearFontAssetIfFull() {
  if (std::ssize(pages_) <= std::max(ScreenPixels(renderer_) / kScreenPixelsPerPage, kLeastPages)) return;
  LogInfo("Font atlas is full, clearing font asset...");
  glyphs_.clear();
  corners_.clear();
  recentCorners_.fill({});
  recent_.fill({});
  pages_.clear();
  LogInfo("Font asset cleared and ready for new glyphs.");
}

std::optional<Vec2> GlyphAtlas::WhiteOf(const Texture* page) const {
  if (!page || std::ranges::none_of(pages_, [&](const auto& each) { return each.get() == page; })) return std::nullopt;
  return Vec2{kWhiteSide / 2.0f, kWhiteSide / 2.0f} / kPageSize;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, float pixelSize, float outline) {
  // Glyphs are drawn from a larger picture, which keeps them smooth between pixels and while they scale.
  constexpr int kSizes[] = {16, 23, 32, 45, 64, 90, 128, 180};
  constexpr float kOversampling = 1.35f;
  int size = kSizes[0];
  for (int candidate : kSizes) {
    size = candidate;
    if (candidate >= pixelSize * kOversampling) break;
  }
  // Outlines go in steps of a 256th of the font size, in the bits above the largest character.
  constexpr int kOutlineSteps = 256;
  constexpr int kCharacterBits = 21;
  constexpr int kLargestOutline = (1 << (32 - kCharacterBits)) - 1;
  const int outlineSteps = std::clamp(static_cast<int>(std::lround(outline * kOutlineSteps)), 0, kLargestOutline);
  const std::uint64_t key = static_cast<std::uint64_t>(size) << 32 |
                            static_cast<std::uint64_t>(outlineSteps) << kCharacterBits | (character & 0x1FFFFF);
  // A label asks for the same few glyphs every frame. The map's nodes stay where they are until it is cleared.
  Recent& recent = recent_[key * kSpread >> (64 - kRecentBits)];
  if (recent.key == key) return *recent.glyph;
  auto found = glyphs_.find(key);
  const Glyph& glyph =
      found != glyphs_.end()
          ? found->second
          : glyphs_.emplace(key, Add(character, size, static_cast<float>(outlineSteps) / kOutlineSteps)).first->second;
  recent = {key, &glyph};
  return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, int pixelSize, float outline) {
  auto [ink, box, coloured] = fonts::Render(character, pixelSize);
  if (ink.empty()) return {};
  if (outline > 0) {
    const float radius = outline * pixelSize;
    const int margin = static_cast<int>(std::ceil(radius));
    ink = pixels::Outlined(ink, margin, radius);
    const Vec2 texel{box.size().x / (ink.width - 2 * margin), box.size().y / (ink.height - 2 * margin)};
    box = {box.min - texel * static_cast<float>(margin), box.max + texel * static_cast<float>(margin)};
    coloured = false;
  }
  // A clear frame of one texel is drawn with the glyph, so that its edge fades out.
  Picture framed{ink.width + 2, ink.height + 2, {}};
  framed.rgba.resize(framed.width * framed.height * 4);
  for (int y = 0; y < ink.height; ++y) {
    std::copy_n(&ink.rgba[y * ink.width * 4], ink.width * 4, &framed.rgba[((y + 1) * framed.width + 1) * 4]);
  }
  pixels::Bleed(framed);
  SDL_Rect place{0, 0, framed.width, framed.height};
  const Texture* page = Place(framed, place.x, place.y);

  // Up to the middle of the frame's texels, so that nothing beyond them is blended in.
  Vec2 rim = Vec2{box.size().x / ink.width, box.size().y / ink.height} / 2;
  Rect uv{Vec2{place.x + 0.5f, place.y + place.h - 0.5f} / kPageSize,
          Vec2{place.x + place.w - 0.5f, place.y + 0.5f} / kPageSize};
  return {page, {box.min - rim, box.max + rim}, uv, coloured};
}

const Texture* GlyphAtlas::Place(const Picture& picture, int& x, int& y) {
  if (x_ + picture.width > kPageSize) {
    x_ = 0;
    y_ += std::exchange(shelfHeight_, 0);
  }
  const HandingOver counted;
  if (pages_.empty() || y_ + picture.height > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(NewTexture(renderer_, kPageSize, kPageSize)));
    // Every page starts with a white square, which smoothing cannot blur at its middle.
    const std::vector<std::uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
    const SDL_Rect corner{0, 0, kWhiteSide, kWhiteSide};
    Sdl().UpdateTexture(pages_.back()->handle.get(), &corner, white.data(), kWhiteSide * 4);
    x_ = kWhiteSide;
    y_ = 0;
    shelfHeight_ = kWhiteSide;
  }
  const SDL_Rect place{x_, y_, picture.width, picture.height};
  Sdl().UpdateTexture(pages_.back()->handle.get(), &place, picture.rgba.data(), picture.width * 4);
  x = x_;
  y = y_;
  x_ += picture.width;
  shelfHeight_ = std::max(shelfHeight_, picture.height);
  return pages_.back().get();
}

const GlyphAtlas::Corner& GlyphAtlas::FindCorner(float radius, float edge, float stroke) {
  // Sizes go in quarters of a pixel, and past 32 pixels in steps of a hundredth, so that a shape that grows or
  // shrinks makes a few corners and not one a frame.
  constexpr float kFine = 4;
  constexpr float kFineUpTo = 32;
  constexpr float kCoarseStep = 1.01f;
  const float coarseBase = std::log(kCoarseStep);
  auto code = [&](float pixels) -> std::uint64_t {
    pixels = std::max(pixels, 0.0f);
    if (pixels <= kFineUpTo) return static_cast<std::uint64_t>(std::lround(pixels * kFine));
    return static_cast<std::uint64_t>(kFineUpTo * kFine + std::lround(std::log(pixels / kFineUpTo) / coarseBase));
  };
  auto size = [&](std::uint64_t code) {
    return code <= kFineUpTo * kFine ? code / kFine
                                     : kFineUpTo * std::pow(kCoarseStep, static_cast<float>(code - kFineUpTo * kFine));
  };
  const std::uint64_t key = code(radius) << 42 | code(edge) << 21 | code(stroke);
  RecentCorner& recent = recentCorners_[key * kSpread >> (64 - kRecentCornerBits)];
  if (recent.key == key) return recent.corner;
  if (auto found = corners_.find(key); found != corners_.end()) {
    recent = {key, found->second};
    return recent.corner;
  }
  static const Corner kNone;
  if (!cornersAskedLastFrame_.contains(key)) {
    cornersAsked_.insert(key);
    return kNone;
  }
  // Drawn at the sizes of the step, which may differ a little from those asked for.
  radius = size(code(radius));
  edge = std::max(size(code(edge)), 1 / kFine);
  stroke = size(code(stroke));
  Corner corner;
  // The square runs from the corner, half an edge beyond the arc, to the arc's centre, and two texels of straight edge
  // on past the centre. The first texel's middle lies on the corner, so that smoothing between texels fades the edge
  // out just where triangles would. A wide soft edge needs fewer texels than a sharp one.
  constexpr int kLargest = 256;
  const float texelsPerPixel = std::clamp(2 / edge, 0.25f, 1.0f);
  const float side = radius + edge / 2;
  const int texels = static_cast<int>(std::ceil(side * texelsPerPixel)) + 3;
  if (texels > kLargest) return corners_.emplace(key, corner).first->second;
  Picture mask{texels, texels, std::vector<std::uint8_t>(texels * texels * 4, 255)};
  auto ramp = [&](float beyond) { return std::clamp(0.5f - beyond / edge, 0.0f, 1.0f); };
  for (int y = 0; y < texels; ++y) {
    for (int x = 0; x < texels; ++x) {
      auto pixels = [&](int texel) { return std::min(texel / texelsPerPixel, side); };
      const Vec2 fromCentre{side - pixels(x), side - pixels(y)};
      const float beyond = fromCentre.Length() - radius;
      float alpha = ramp(beyond);
      if (stroke > 0) alpha = std::min(alpha, ramp(-beyond - stroke));
      mask.rgba[(y * texels + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
    }
  }
  int left = 0, top = 0;
  corner.page = Place(mask, left, top);
  const Vec2 start{left + 0.5f, top + 0.5f};
  corner.uv = {start / kPageSize, (start + Vec2{side, side} * texelsPerPixel) / kPageSize};
  return corners_.emplace(key, corner).first->second;
}

}  // namespace veyra
