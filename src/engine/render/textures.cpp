#include "engine/render/textures.h"

#include <SDL_render.h>

#include <utility>

#include "engine/log.h"
#include "engine/render/fonts.h"
#include "engine/render/pixels.h"

namespace veyra {
namespace {

// Sprites that are out of sight make room, some frames later, once all take more memory than so many screens.
constexpr float kScreensKept = 3;
constexpr int kFramesKept = 3;
// Icons and faces are too small to be worth loading twice.
constexpr std::size_t kAlwaysKeptBytes = 24 << 10;
constexpr int kPageSize = 512;
constexpr std::size_t kMostPages = 10;

Texture NewTexture(SDL_Renderer* renderer, int width, int height) {
  Texture texture;
  texture.handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SpriteTextures::BeginFrame(std::chrono::nanoseconds loadingBudget) {
  budget_ = loadingBudget;
  patient_ = loadingBudget > std::chrono::seconds(1);
  replaced_.clear();
  MakeRoom();
  ++frame_;
}

void SpriteTextures::MakeRoom() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.sprite.use_count() == 1; });
  std::size_t bytes = 0;
  for (const auto& [key, entry] : entries_) bytes += entry.bytes;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  while (bytes > kScreensKept * width * height * 4) {
    auto oldest = std::ranges::min_element(entries_, {}, [this](const auto& entry) {
      return entry.second.bytes < kAlwaysKeptBytes ? frame_ : entry.second.lastSeen;
    });
    if (oldest->second.bytes < kAlwaysKeptBytes || oldest->second.lastSeen > frame_ - kFramesKept) break;
    bytes -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

const Texture* SpriteTextures::Find(const Sprite& sprite, float pixelWidth, bool grey) {
  Entry& entry = entries_[{sprite.data().get(), grey}];
  if (!entry.sprite) entry.sprite = sprite.data();
  entry.lastSeen = frame_;
  bool justAsked =
      !entry.loading.valid() && (!entry.loaded || LevelFor(entry.fullWidth, pixelWidth) < entry.finestLevel);
  // One that has outgrown its first load is probably still growing, so the second is at full detail.
  if (justAsked) entry.loading = loader_.Load(entry.sprite, entry.loaded ? entry.fullWidth : pixelWidth, grey);
  if (entry.loading.valid() && budget_.count() > 0) {
    auto start = std::chrono::steady_clock::now();
    auto wait = patient_ || (justAsked && !entry.loaded) ? budget_ : std::chrono::nanoseconds(0);
    if (entry.loading.wait_for(wait) == std::future_status::ready) Adopt(entry, entry.loading.get());
    budget_ -= std::chrono::steady_clock::now() - start;
  }
  if (entry.levels.empty()) return nullptr;
  int level = LevelFor(entry.fullWidth, pixelWidth) - entry.finestLevel;
  return &entry.levels[std::clamp(level, 0, static_cast<int>(entry.levels.size()) - 1)];
}

void SpriteTextures::Adopt(Entry& entry, const PreparedPicture& prepared) {
  // This frame's draw list may still point at the old levels.
  replaced_.push_back(std::exchange(entry.levels, {}));
  entry.loaded = true;
  entry.fullWidth = prepared.fullWidth;
  entry.finestLevel = prepared.finestLevel;
  entry.bytes = 0;
  for (const auto& [picture, part] : prepared.levels) {
    Texture& texture = entry.levels.emplace_back(NewTexture(renderer_, picture.width, picture.height));
    SDL_UpdateTexture(texture.handle.get(), nullptr, picture.rgba.data(), picture.width * 4);
    texture.part = part;
    texture.opaque = prepared.opaque;
    entry.bytes += picture.rgba.size();
  }
}

void GlyphAtlas::CheckAndClearFontAssetIfFull() {
  if (pages_.size() <= kMostPages) return;
  LogInfo("Font atlas is full, clearing font asset...");
  glyphs_.clear();
  pages_.clear();
  LogInfo("Font asset cleared and ready for new glyphs.");
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, float pixelSize) {
  // Glyphs are drawn from a larger picture, which keeps them smooth between pixels and while they scale.
  constexpr int kSizes[] = {16, 23, 32, 45, 64, 90, 128, 180};
  constexpr float kOversampling = 1.35f;
  int size = kSizes[0];
  for (int candidate : kSizes) {
    size = candidate;
    if (candidate >= pixelSize * kOversampling) break;
  }
  std::uint64_t key = static_cast<std::uint64_t>(size) << 32 | character;
  auto found = glyphs_.find(key);
  return found != glyphs_.end() ? found->second : glyphs_.emplace(key, Add(character, size)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, int pixelSize) {
  auto [ink, box, coloured] = fonts::Render(character, pixelSize);
  if (ink.empty()) return {};
  // A clear frame of one texel is drawn with the glyph, so that its edge fades out.
  Picture framed{ink.width + 2, ink.height + 2, {}};
  framed.rgba.resize(framed.width * framed.height * 4);
  for (int y = 0; y < ink.height; ++y) {
    std::copy_n(&ink.rgba[y * ink.width * 4], ink.width * 4, &framed.rgba[((y + 1) * framed.width + 1) * 4]);
  }
  pixels::Bleed(framed);

  if (x_ + framed.width > kPageSize) {
    x_ = 0;
    y_ += std::exchange(shelfHeight_, 0);
  }
  if (pages_.empty() || y_ + framed.height > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(NewTexture(renderer_, kPageSize, kPageSize)));
    x_ = y_ = shelfHeight_ = 0;
  }
  SDL_Rect place{x_, y_, framed.width, framed.height};
  SDL_UpdateTexture(pages_.back()->handle.get(), &place, framed.rgba.data(), framed.width * 4);
  x_ += framed.width;
  shelfHeight_ = std::max(shelfHeight_, framed.height);

  // Up to the middle of the frame's texels, so that nothing beyond them is blended in.
  Vec2 rim = Vec2{box.size().x / ink.width, box.size().y / ink.height} / 2;
  Rect uv{Vec2{place.x + 0.5f, place.y + place.h - 0.5f} / kPageSize,
          Vec2{place.x + place.w - 0.5f, place.y + 0.5f} / kPageSize};
  return {pages_.back().get(), {box.min - rim, box.max + rim}, uv, coloured};
}

}  // namespace veyra
