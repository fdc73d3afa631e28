// Sprites and glyphs as textures. Sprites load on first use, at no more detail than they are seen at, and the ones not
// seen for longest make room for others.
#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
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
  /// Differs from that of every other texture and changes when what it holds does, so that a frame can tell whether
  /// it draws what the one before drew. A page of glyphs only gains pictures where nothing drew, so it keeps its own.
  std::uint64_t version = 0;
  void Changed();
};

/// All the time spent so far making, filling and freeing textures: the driver's part of drawing, on the game's thread;
/// and the moments that frames wait for small pictures seen for the first time.
std::chrono::nanoseconds TimeHandingOverPictures();

/// A sprite at one size. A large one is handed over a band of rows at a time, into textures of a few bands each, and is
/// drawn once it is whole.
struct SpriteLevel {
  struct Band {
    Texture texture;
    Rect part;    ///< The fractions of the sprite that it draws.
    Rect mapped;  ///< Those that it holds: a row more where it meets another, so that no seam shows.
  };

  std::vector<Band> bands;
  bool opaque = false;
  pixels::InkCells ink;  ///< In fractions of the sprite.
};

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer);

  /// A frame spends no more than the budget on new pictures; those that are late come with a later one. Only when it
  /// may wait does it wait for a picture that is being prepared, and then only for one of which no size is ready yet.
  void BeginFrame(std::chrono::nanoseconds loadingBudget, bool mayWait);
  /// For a sprite seen at so many pixels across; none when it is blank or late.
  const SpriteLevel* Find(const Sprite& sprite, float pixelWidth, bool grey);
  /// Whether the driver draws in software, in the game's own memory.
  bool drawsWithoutACard() const { return withoutCard_; }
  /// Pictures that the driver holds for others, which the sprites kept out of sight make room for.
  void HoldElsewhere(std::size_t bytes) { heldElsewhere_ = bytes; }
  /// Whether every sprite sought in this frame and the one before had loaded, as once a screen has come in.
  bool Settled() const { return frame_ - lastLate_ > 1; }
  /// The sprites sought in this frame that had no picture to show, none of their sizes having loaded.
  int missing() const { return missing_; }
  /// Those shown at another size while the one sought loads.
  int standingIn() const { return standingIn_; }
  /// Has pictures prepared no faster than a player's machine prepares them, however long the frames take: each of
  /// the loader's workers gets through so many of a drawing's pixels a frame, in the order they were asked for. So a
  /// test whose frames are slow still sees the pictures arrive over the frames that a player would see them arrive.
  void PaceAsAPlayersMachine(double pixelsPerFrame) { pixelsPerFrame_ = pixelsPerFrame; }

 private:
  struct Entry {
    std::future<PreparedPicture> promised;
    PreparedPicture prepared;
    int rowsUploaded = 0;
    int bandEnd = 0;        ///< The row after those of the last texture.
    int bandFirstHeld = 0;  ///< The first row that it holds.
    SpriteLevel level;
    bool complete = false;
    std::size_t bytes = 0;
    std::int64_t lastSeen = 0;
    std::int64_t framesSeen = 0;
    std::int64_t readyFrame = 0;  ///< When paced, the first frame that may receive it.
  };
  /// The sizes that one sprite is kept at, by their width in pixels.
  struct Sizes {
    std::shared_ptr<const Sprite::Data> sprite;
    int fullWidth = INT32_MAX;  ///< Known once one has loaded.
    std::map<int, Entry> entries;
  };

  void Receive(Sizes& sizes, Entry& entry, bool mayWait);
  /// When paced, the frame in which a player's machine would have prepared a picture of the sprite asked for now.
  std::int64_t PacedReadyFrame(const Sprite::Data& sprite);
  void UploadBand(Entry& entry);
  void MakeRoom();

  /// A sprite drawn lately, found without the map's walk.
  struct Recent {
    const Sprite::Data* data = nullptr;
    bool grey = false;
    Sizes* sizes = nullptr;
  };
  static constexpr int kRecentBits = 8;

  SDL_Renderer* renderer_;
  bool withoutCard_;
  std::map<std::pair<const Sprite::Data*, bool>, Sizes> sprites_;
  std::array<Recent, 1 << kRecentBits> recent_{};
  std::chrono::nanoseconds budget_{};
  bool patient_ = false;
  bool mayWait_ = false;
  /// What a frame may still spend waiting for small pictures seen for the first time.
  std::chrono::nanoseconds smallWaitLeft_{};
  std::int64_t frame_ = 0;
  std::size_t heldElsewhere_ = 0;
  std::int64_t lastLate_ = -2;  ///< The last frame that sought a sprite that had not loaded.
  int missing_ = 0;
  int standingIn_ = 0;
  double pixelsPerFrame_ = 0;             ///< None: as fast as the loader prepares them.
  std::vector<double> pacedWorkersFree_;  ///< When paced, the frame from which each worker is free, in fractions.
  std::size_t bytesAtMost_ = 0;           ///< What the textures took at the last look, and all made since.
  std::size_t bytesAtLastLook_ = 0;
  std::int64_t nextLook_ = 0;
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

  /// Between frames: keeps the corners that the frame before asked for, and starts afresh when full.
  void BeginFrame();
  /// Starts afresh when it has grown too large. Only between frames, as a draw list points at its pages.
  void CheckAndClearFontAssetIfFull();
  /// With an `outline`, in units of the font size, the glyph's outline of that width all round, which covers the glyph
  /// too: a mask to draw in the outline's colour under the glyph itself.
  const Glyph& Find(char32_t character, float pixelSize, float outline = 0);
  /// Where a page holds plain white, for shapes of one colour drawn beside its glyphs; none for another texture.
  std::optional<Vec2> WhiteOf(const Texture* page) const;

  /// A quarter of a rounded corner as a white mask, in pixels: the arc has the given radius, and its edge fades out
  /// over `edge` across it. With a `stroke` width, only a line of that width inside the arc. `uv` runs from the corner
  /// of the square, which lies `edge / 2` beyond the arc, to the arc's centre; past the centre the mask goes on as
  /// straight edges, so a grid of nine cells that all sample it makes a whole rounded rectangle. None when it would be
  /// too large for a page, or before the same corner has been asked for in two frames running: a shape that changes
  /// size in every frame, as one that pops in, is drawn otherwise until it settles.
  struct Corner {
    const Texture* page = nullptr;
    Rect uv;
  };
  /// The answer holds until the next call.
  const Corner& FindCorner(float radius, float edge, float stroke);

 private:
  Glyph Add(char32_t character, int pixelSize, float outline);
  /// Puts a picture on the latest page, or a new one when it is full, and says where it went in texels.
  const Texture* Place(const Picture& picture, int& x, int& y);

  /// A glyph asked for lately, found without the map's division and its walk along a bucket.
  struct Recent {
    std::uint64_t key = ~std::uint64_t{0};
    const Glyph* glyph = nullptr;
  };
  static constexpr int kRecentBits = 9;
  /// A corner asked for lately, held in the table itself, as a screen asks for each of its corners every frame.
  struct RecentCorner {
    std::uint64_t key = ~std::uint64_t{0};
    Corner corner;
  };
  static constexpr int kRecentCornerBits = 8;

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, Corner> corners_;
  std::unordered_set<std::uint64_t> cornersAskedLastFrame_, cornersAsked_;
  std::array<Recent, 1 << kRecentBits> recent_{};
  std::array<RecentCorner, 1 << kRecentCornerBits> recentCorners_{};
  std::vector<std::unique_ptr<Texture>> pages_;
  int x_ = 0;
  int y_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace veyra
