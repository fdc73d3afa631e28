// Sprites and glyphs as textures. Sprites load on first use, at no more detail than they are seen at, and the ones not
// seen for longest make room for others.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/picture.h"
#include "engine/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace veyra {

struct Texture {
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  std::unique_ptr<SDL_Texture, Destroy> handle;
  Rect part{{0, 0}, {1, 1}};  ///< The fractions of the sprite that it covers, once its empty border is trimmed.
};

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Once a frame has spent the budget on loading, further pictures wait for the next.
  void BeginFrame(std::chrono::nanoseconds loadingBudget);
  /// For a sprite seen at so many pixels across; none when it is blank or has to wait.
  const Texture* Find(const Sprite& sprite, float pixelWidth, bool grey);

 private:
  struct Entry {
    std::shared_ptr<const Sprite::Data> sprite;
    bool loaded = false;
    int fullWidth = 0;
    int finestLevel = 0;          ///< How often the first of the levels has been halved.
    std::vector<Texture> levels;  ///< Each half the size of the one before.
    std::size_t bytes = 0;
    std::int64_t lastSeen = 0;
  };

  void Load(Entry& entry, float pixelWidth, bool grey);
  void MakeRoom();

  SDL_Renderer* renderer_;
  std::map<std::pair<const Sprite::Data*, bool>, Entry> entries_;
  std::vector<std::vector<Texture>> replaced_;
  std::chrono::nanoseconds budget_{};
  std::int64_t frame_ = 0;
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

  /// Starts afresh when it has grown too large.
  void BeginFrame();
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
