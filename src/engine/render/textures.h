// Sprites and glyphs as textures. Sprites load on first use, at no more detail than they are seen at, and the ones not
// seen for longest make room for others.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/picture_loader.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace veyra {

struct Texture {
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  std::unique_ptr<SDL_Texture, Destroy> handle;
  Rect part{{0, 0}, {1, 1}};  ///< The fractions of its sprite that it covers.
  bool opaque = false;
};

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// A frame waits for its new pictures for no longer than the budget in all; those that are late come with a later
  /// one.
  void BeginFrame(std::chrono::nanoseconds loadingBudget);
  /// For a sprite seen at so many pixels across; none when it is blank or late.
  const Texture* Find(const Sprite& sprite, float pixelWidth, bool grey);

 private:
  struct Entry {
    std::shared_ptr<const Sprite::Data> sprite;
    std::future<PreparedPicture> loading;
    bool loaded = false;
    int fullWidth = 0;
    int finestLevel = 0;
    std::vector<Texture> levels;
    std::size_t bytes = 0;
    std::int64_t lastSeen = 0;
  };

  void Adopt(Entry& entry, const PreparedPicture& prepared);
  void MakeRoom();

  SDL_Renderer* renderer_;
  std::map<std::pair<const Sprite::Data*, bool>, Entry> entries_;
  std::vector<std::vector<Texture>> replaced_;
  std::chrono::nanoseconds budget_{};
  bool patient_ = false;
  std::int64_t frame_ = 0;
  PictureLoader loader_;
};

class GlyphAtlas {
 public:
  struct Glyph {
    const Texture* page = nullptr;  ///< None for a blank.
    Rect box;                       ///< From the pen, in units of the font size.
    Rect uv;
    bool coloured = false;
  };

  explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Starts afresh when it has grown too large. Only between frames, as a draw list points at its pages.
  void CheckAndClearFontAssetIfFull();
  const Glyph& Find(char32_t character, float pixelSize);

 private:
  Glyph Add(char32_t character, int pixelSize);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  int x_ = 0;
  int y_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace veyra
