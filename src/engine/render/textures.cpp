#include "engine/render/textures.h"

#include <SDL_render.h>

#include <utility>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/fonts.h"
#include "engine/render/pixels.h"

namespace veyra {
namespace {

constexpr std::size_t kSpriteMemory = 36 << 20;
constexpr int kSmallestLevel = 12;
constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 3;

Texture Upload(SDL_Renderer* renderer, const Picture& picture) {
  Texture texture;
  texture.handle.reset(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
  SDL_UpdateTexture(texture.handle.get(), nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

/// How often a picture can be halved and still have a texel for every pixel.
int LevelFor(int fullWidth, float pixelWidth) {
  int level = 0;
  while ((fullWidth >> (level + 1)) >= std::max(pixelWidth, 1.0f)) ++level;
  return level;
}

}  // namespace

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SpriteTextures::BeginFrame(std::chrono::nanoseconds loadingBudget) {
  budget_ = loadingBudget;
  replaced_.clear();
  MakeRoom();
  ++frame_;
}

void SpriteTextures::MakeRoom() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.sprite.use_count() == 1; });
  std::size_t bytes = 0;
  for (const auto& [key, entry] : entries_) bytes += entry.bytes;
  while (bytes > kSpriteMemory) {
    auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastSeen; });
    if (oldest->second.lastSeen == frame_) break;
    bytes -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

const Texture* SpriteTextures::Find(const Sprite& sprite, float pixelWidth, bool grey) {
  Entry& entry = entries_[{sprite.data().get(), grey}];
  if (!entry.sprite) entry.sprite = sprite.data();
  entry.lastSeen = frame_;
  if ((!entry.loaded || LevelFor(entry.fullWidth, pixelWidth) < entry.finestLevel) && budget_.count() > 0) {
    auto start = std::chrono::steady_clock::now();
    Load(entry, pixelWidth, grey);
    budget_ -= std::chrono::steady_clock::now() - start;
  }
  if (entry.levels.empty()) return nullptr;
  int level = LevelFor(entry.fullWidth, pixelWidth) - entry.finestLevel;
  return &entry.levels[std::clamp(level, 0, static_cast<int>(entry.levels.size()) - 1)];
}

void SpriteTextures::Load(Entry& entry, float pixelWidth, bool grey) {
  const Sprite::Data& sprite = *entry.sprite;
  Picture picture = sprite.pixels
                        ? *sprite.pixels
                        : Picture::Decode(ReadAsset("art/" + sprite.name + ".png").value_or("")).value_or(Picture{});
  if (picture.empty()) LogError("Cannot load the picture {}", sprite.name);
  Vec2 full{picture.width, picture.height};
  entry.fullWidth = picture.width;
  // One that has outgrown its first load is probably still growing, so the second is at full detail.
  entry.finestLevel = std::exchange(entry.loaded, true) ? 0 : LevelFor(picture.width, pixelWidth);
  entry.bytes = 0;
  // This frame's draw list may still point at the old levels.
  replaced_.push_back(std::exchange(entry.levels, {}));

  pixels::Area ink = pixels::Inked(picture, 4);
  if (ink.width == 0) {
    entry.finestLevel = 0;
    return;
  }
  if (ink.width < picture.width || ink.height < picture.height)
    picture = picture.Cropped(ink.left, ink.top, ink.width, ink.height);
  for (int level = 0;; ++level) {
    if (level >= entry.finestLevel) {
      if (grey && level == entry.finestLevel) pixels::Grey(picture);
      pixels::Bleed(picture);
      Texture& texture = entry.levels.emplace_back(Upload(renderer_, picture));
      texture.part = {{ink.left / full.x, 1 - (ink.top + (picture.height << level)) / full.y},
                      {(ink.left + (picture.width << level)) / full.x, 1 - ink.top / full.y}};
      entry.bytes += picture.rgba.size();
      if (std::max(picture.width, picture.height) < 2 * kSmallestLevel) break;
    }
    picture = pixels::Halved(picture);
  }
}

void GlyphAtlas::BeginFrame() {
  if (pages_.size() <= kMostPages) return;
  glyphs_.clear();
  pages_.clear();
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
    Picture blank{kPageSize, kPageSize, std::vector<std::uint8_t>(kPageSize * kPageSize * 4)};
    pages_.push_back(std::make_unique<Texture>(Upload(renderer_, blank)));
    x_ = y_ = shelfHeight_ = 0;
  }
  SDL_Rect place{x_, y_, framed.width, framed.height};
  SDL_UpdateTexture(pages_.back()->handle.get(), &place, framed.rgba.data(), framed.width * 4);
  x_ += framed.width;
  shelfHeight_ = std::max(shelfHeight_, framed.height);

  Vec2 texel{box.size().x / ink.width, box.size().y / ink.height};
  Rect uv{Vec2{place.x, place.y + place.h} / kPageSize, Vec2{place.x + place.w, place.y} / kPageSize};
  return {pages_.back().get(), {box.min - texel, box.max + texel}, uv, coloured};
}

}  // namespace veyra
