// Collects a frame's triangles into batches, and draws them to the window or into a picture.
//
// What has looked the same for a while is drawn once into layers kept between frames, and shown from them: a frame in
// which nothing moved hands the driver little more than the window's pixels once.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/painter.h"
#include "engine/render/textures.h"
#include "engine/render/uninitialised.h"

struct SDL_Window;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_Color;

namespace veyra {

/// Starts or stops counting the pixels that frames hand to the driver to fill, which costs a little time.
void CountPixelsHandedOver(bool counting);
/// All those counted so far: every triangle's pixels inside what it is drawn on, in the window and in the layers'
/// picture. A clear is not counted, as drivers clear the whole at once.
std::uint64_t PixelsHandedOver();
/// How many pictures the layers have been drawn into so far, each of which the driver makes anew.
std::uint64_t LayerPicturesMade();

class Renderer {
 public:
  /// What a frame may spend on new pictures. One that answers the player may wait a little for them, so that what a
  /// tap opens appears whole; any other only hands over what is ready, in short slices, and stays well within its time.
  /// One that follows a frame held back while its pictures loaded is not drawn either, so it spends the time that
  /// drawing would take on handing them over.
  enum class Loading { AnsweringInput, WithinBudget, AfterHeld, Everything };

  /// Throws std::runtime_error.
  Renderer(SDL_Window* window, bool waitForDisplay);
  ~Renderer();

  void BeginFrame(Loading loading);
  /// Positions are in pixels. `opaque`, where given, is an upright rectangle that the triangles cover with opaque
  /// texels: drawn over what lies under it in opaque colours, it hides that.
  void Add(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture, bool additive,
           const Rect* opaque = nullptr);
  /// What is added from here on, up to EndPicture, is set aside: a panel that grows into place would otherwise hand
  /// over all it holds, changed in size, in every frame of it. False while something is set aside already.
  bool BeginPicture();
  /// Adds what was set aside, moved by `toFrame`, in pixels. Where it draws as it did the last times that the same key
  /// set it aside, it is drawn once into pictures, and shown from them while it stays so; what changes, such as
  /// something that moves on the panel, is drawn as it is, moved.
  void EndPicture(std::uint64_t key, const Transform& toFrame);
  /// Fills what the frame is drawn on with this colour, in place of the background, before anything is added to it;
  /// false when something is added already.
  bool LayUnder(Color color);
  /// Shows the frame, drawing what has stood still for a while from layers kept between frames.
  void Present();
  /// Draws the layers anew, as after their pictures were lost.
  void ForgetLayers() {
    resident_.clear();
    kept_.clear();
  }
  /// Keeps a picture of the next frame shown, drawn as it is drawn to the window, for ReadShown.
  void KeepNextShown() { keepsNext_ = true; }
  /// That picture, once; false where there is none.
  bool ReadShown(Picture& picture);
  /// Without a handle when it fails.
  Texture DrawToTexture(int width, int height, Color background);
  /// Appends the rows that the picture lacks, up to that one, from a texture of its size.
  bool ReadUpTo(const Texture& drawn, int endRow, Picture& picture);

  SpriteTextures& sprites() { return sprites_; }
  GlyphAtlas& glyphs() { return glyphs_; }

  /// How a batch is laid over what lies under it: by its cover, added to it, or with colours already weighed by cover.
  enum class Blend : std::uint8_t { Over, Add, Premultiplied };

  /// The background of the window where nothing is drawn, as while a backdrop is loading.
  static constexpr Color kBackground = Color::Hex(0x1B1740);

 private:
  struct Destroy {
    void operator()(SDL_Renderer* renderer) const;
  };
  /// Pixels that a batch may touch, as a range of pixel centres on each axis; empty when it touches none.
  struct Reach {
    int left, bottom, right, top;
    bool Meets(const Reach& other) const {
      return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    bool empty() const { return left > right || bottom > top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left + 1} * (top - bottom + 1); }
    Reach Joined(const Reach& other) const {
      return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
              std::max(top, other.top)};
    }
  };
  static constexpr Reach kNoReach{1, 1, 0, 0};
  struct Batch {
    const Texture* texture;
    Blend blend;
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
    Reach reach;
    bool clipped = false;  ///< Kept inside its reach by the driver.
  };
  /// What one call to Add drew, told apart from what any other drew by a digest of all that decides its pixels.
  struct Piece {
    std::uint64_t digest;
    Reach reach;
    int added;
    int age;  ///< How many frames shown before this one drew it alike.
    /// It took the place of one that changed after standing still for a few frames, as a picture of a flip book or a
    /// count does: it may well do the same, so it waits longer before it is drawn from a layer.
    bool restless = false;
    /// Whether it has looked the same for long enough to be taken to stay so. A piece new to the frame, as a screen
    /// just opened, or one that has just stopped moving, is soon; one that changes now and then must wait longer, or it
    /// would have the layers that it joins drawn anew each time.
    static constexpr int kStillFrames = 5, kRestlessStillFrames = 10;
    bool IsStill() const { return age >= (restless ? kRestlessStillFrames : kStillFrames); }
    /// Once so long alike, it may join a layer of others, and so change it; before, it joins only those it was drawn
    /// with, so that a message that comes to a panel now and then does not have the panel's layers drawn anew each
    /// time.
    static constexpr int kSettledFrames = 30;
    bool IsSettled() const { return age >= kSettledFrames; }
    /// The layer that it was drawn from in the frame shown before, by its key, or none.
    std::uint64_t layerBefore = 0;
    /// The layer that this frame draws it from, or none.
    std::uint64_t inLayer = 0;
    /// Goes on from a piece that the frame shown before drew alike.
    void GoesOnFrom(const Piece& before) {
      age = before.age + 1;
      restless = before.restless;
      layerBefore = before.inLayer;
    }
    /// Takes the place of a piece that the frame shown before drew otherwise, in the same place among the pieces.
    void Replaces(const Piece& before) {
      restless = before.age > 0 ? before.age < kRestlessStillFrames : before.restless;
    }
  };
  /// Where a piece's vertices and indices lie.
  struct Added {
    int batch;
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
    int firstInBatch;  ///< The batch's index of its first vertex.
    std::uint64_t textureVersion;
    bool additive;
    /// An upright rectangle that it draws opaquely, hiding what lies under it, or none.
    std::optional<Rect> opaque;
  };
  /// Batches drawn together, on one texture, one after another.
  struct Group {
    const Texture* texture;
    Blend blend;
    Reach reach;
    int firstBatch;
    int lastBatch;
  };
  /// Pieces that have stood still for a while, drawn once into one of the layers' pictures and shown from it, with
  /// their colours already weighed by their cover.
  struct Layer {
    std::uint64_t key = 0;
    std::vector<int> tiles;   ///< Of the window, that its pieces touch, in order.
    std::vector<Reach> runs;  ///< Those tiles, a row of them at a time.
    std::vector<int> opaque;  ///< Those of its tiles that it covers whole, hiding what lies under them.
    bool opaqueRead = false;  ///< Whether those are known.
    /// Tiles that only one of its pieces touches, an upright rectangle: not kept, but drawn from that piece, which
    /// costs no more. Each with the piece's place among the layer's, in that order, then by tile.
    std::vector<std::pair<int, int>> plain;
    /// Tiles that only rectangles of one colour cover, each whole, as where two panels' dimming lie over each other:
    /// not kept, but filled with the colour they make together, weighed by its cover. In order of tiles.
    std::vector<std::pair<int, std::array<std::uint8_t, 4>>> flat;
    int sheet = 0;                       ///< The picture that holds it.
    std::int64_t lastShown = 0;          ///< The last frame drawn from it.
    std::vector<int> lastPiece;          ///< For each of its tiles, the last of its pieces that touches it.
    std::vector<std::uint64_t> digests;  ///< Of its pieces, in order, once drawn.
    /// While it is drawn over the picture of another that begins with the same pieces: how many those are, and the
    /// runs of its tiles where the other's picture does not hold just what they drew.
    int over = 0;
    std::vector<Reach> fresh;
    /// Left as most of the frame changed, as when another screen opened over its own: it may well be come back to.
    bool awaited = false;
    bool drawn = false;
  };
  /// A step of drawing a frame: a layer of still pieces, or a piece as it is.
  struct Step {
    Reach reach;
    bool layer;
    bool spare;    ///< Worth a layer only where no other needs its tiles.
    double saves;  ///< The pixels that drawing it from a layer saves.
    int firstPiece;
    int lastPiece;
    std::uint64_t key;
    int resident;          ///< Its layer in the pictures, or none.
    std::uint64_t origin;  ///< The layer that its first piece was drawn from in the frame shown before, or none.
    bool unsettled;        ///< Whether any of its pieces is not yet settled.
    /// Whether a still piece may be drawn with it: those that were drawn together go on so, and others join only once
    /// all is settled.
    bool Takes(const Piece& piece) const { return piece.layerBefore == origin || (piece.IsSettled() && !unsettled); }
  };
  static constexpr int kTile = 64;
  /// Rasterising snaps corners to a fraction of a pixel; a centre closer than that to an edge may fall either way.
  static constexpr float kSnap = 1.0f / 64;
  /// The pixels that a shape between those bounds may touch.
  static Reach ReachBetween(float left, float bottom, float right, float top) {
    return {static_cast<int>(std::ceil(left - 0.5f - kSnap)), static_cast<int>(std::ceil(bottom - 0.5f - kSnap)),
            static_cast<int>(std::floor(right - 0.5f + kSnap)), static_cast<int>(std::floor(top - 0.5f + kSnap))};
  }

  /// Works out each piece's digest and reach, and each batch's.
  void Measure();
  /// Matches the pieces with those of the frame shown before, giving each its age.
  void Match();
  /// Counts the pieces new to the frame that take the places of pieces new to the frame before.
  void CountMoving();
  /// Gives the pieces of a screen come back to within half a second, most of the frame new, the ages they had then,
  /// and remembers those of the frame shown before.
  void Recall();
  static bool Overlap(const std::vector<int>& tiles, const std::vector<int>& others);
  /// The batches that draw the frame from layers where pieces have stood still, and from the others as they are.
  void Plan(const Reach& window);
  /// Splits a still rectangle of one colour, with those corners, into a part over the tiles that it passed over, as
  /// tiles from the least to the greatest, and parts around it, each a piece of its own; false when it is not worth
  /// it.
  bool SplitAround(int piece, std::pair<SDL_FPoint, SDL_FPoint> corners, Reach passed, const Reach& window);
  /// The tiles of the window that the pieces of a layer touch: those to keep in its picture, and those that only one
  /// upright rectangle touches.
  void TilesOf(const Step& step, const Reach& window, Layer& layer) const;
  static std::vector<Reach> RunsOf(const std::vector<int>& tiles, const Reach& window);
  /// Whether a layer was left as most of the frame changed, in this frame or before.
  bool Awaited(const Layer& layer) const { return layer.awaited || (mostlyNew_ && layer.lastShown == frames_ - 1); }
  /// The layer held that the step's layer may be drawn over, as they begin with the same pieces: the one whose picture
  /// holds most of its tiles as they will be. Sets which pieces those are, and the runs of tiles to draw anew; none
  /// where there is no such layer.
  std::vector<Layer>::iterator GrownFrom(const Step& step, Layer& layer, const Reach& window);
  /// Counts a switch of texture, and hands a driver that draws in the game's memory what it was given so far where
  /// that ends a part.
  void CountSwitch(int& switches);
  /// Draws a layer's pieces into its tiles of its picture; false when it cannot.
  bool DrawLayer(const Step& step, Layer& layer);
  /// Finds the tiles that a layer drawn covers whole.
  void ReadOpaque(Layer& layer);
  /// Finds what layers hide: the runs of each layer's tiles that no layer over it covers whole, and the pieces that
  /// may touch only covered tiles.
  void Hide(const Reach& window);
  /// Frees a picture that has been drawn into.
  void LetGo(Texture& picture);
  /// Frees one of the layers' pictures.
  void ReleaseSheet(int sheet);
  /// Makes one of the layers' pictures, of the window's size; false when it cannot.
  bool MakeSheet(int sheet);
  /// Adds a piece to the drawn batches, with the one before when they lie together.
  void AddPiece(const Piece& piece);
  /// Whether a piece is an upright rectangle of one colour whose picture is stretched along its sides, so that any part
  /// of it draws the same pixels as the whole does there.
  bool IsPlainRectangle(const Piece& piece) const;
  /// Adds an upright rectangle's two triangles to the vertices and indices, the latter counted from the first vertex:
  /// its corners, from the least to the greatest, and theirs in the picture.
  static void AddRectangle(SDL_FPoint from, SDL_FPoint to, SDL_Color color, SDL_FPoint pictureFrom,
                           SDL_FPoint pictureTo, WrittenInPlace<SDL_Vertex>& vertices, WrittenInPlace<int>& indices,
                           int first);
  /// Adds the parts of such a piece that lie in the runs of tiles to the vertices and indices, in the same way, and
  /// answers the pixels that they may touch.
  Reach CutInto(const Piece& piece, const std::vector<Reach>& runs, WrittenInPlace<SDL_Vertex>& vertices,
                WrittenInPlace<int>& indices, int first) const;
  /// Whether cutting a piece to where it shows is worth its while: it has few triangles.
  bool IsClippable(const Piece& piece) const;
  /// Whether a piece is a plain rectangle drawn over what lies under it in one colour, without a picture; its corners
  /// when it is.
  std::optional<std::pair<SDL_FPoint, SDL_FPoint>> FlatCorners(const Piece& piece) const;
  /// Whether a piece is a rectangle of black, neither clear nor opaque, over the whole window: a veil, as while a
  /// screen fades out. Then drawing all under it darker by as much, and not the veil, costs a window's pixels less.
  bool IsVeil(const Piece& piece, const Reach& window);
  /// Darkens the vertices of the batches drawn before the veil.
  void DarkenUnderVeil();
  /// Adds to the drawn batches the parts of a piece that lie in the runs of tiles.
  void AddPieceInside(const Piece& piece, const std::vector<Reach>& runs);
  void Order(std::vector<Batch>& batches);
  /// Draws the groups that may touch the rectangle, inside it; all of them without one.
  void DrawGroups(const std::vector<Batch>& batches, const Reach* inside);
  /// Draws everything as it comes, without layers, into whatever is drawn on.
  void Submit(Color background);
  void AddAs(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture, Blend blend,
             const Rect* opaque = nullptr);
  /// Marks the tiles of the window whose every pixel a piece draws opaquely as covered; whether there are any.
  bool Cover(const Piece& piece, const Reach& window);
  /// What was set aside between BeginPicture and EndPicture: the calls to Add, as parts, each with its own vertices and
  /// indices counted from its first vertex.
  struct SetAside {
    struct Part {
      const Texture* texture;
      Blend blend;
      int firstVertex, vertexCount, firstIndex, indexCount;
      std::uint64_t digest;
      Reach reach;
      std::optional<Rect> opaque;  ///< As the piece's.
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Part> parts;
  };
  /// Adds a picture of the parts set aside from the first up to the end, with that digest, moved by `toFrame`: one
  /// kept, or else, when it may, one drawn now. False when it does not, or when that would not save pixels.
  bool AddPicture(const SetAside& aside, int first, int end, std::uint64_t key, std::uint64_t digest, bool mayDraw,
                  const Transform& toFrame, int width, int height);
  /// Adds a part set aside as it is, moved.
  void AddSetAside(const SetAside& aside, const SetAside::Part& part, const Transform& toFrame);
  /// Draws parts set aside into a picture that holds the pixels within the bounds.
  bool DrawInto(const Texture& picture, const SetAside& aside, int first, int end, const Reach& bounds);

  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  SpriteTextures sprites_;
  GlyphAtlas glyphs_;
  WrittenInPlace<SDL_Vertex> vertices_;
  WrittenInPlace<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Group> groups_;
  std::vector<int> nextInGroup_;
  std::vector<Added> added_;
  std::vector<Piece> pieces_, shownPieces_;
  /// The pieces shown lately, by digest, each as it was when last shown.
  struct Remembered {
    std::uint64_t digest;
    int age;
    bool restless;
    std::uint64_t inLayer;
    std::int64_t frame;
  };
  std::vector<Remembered> remembered_, remembering_, merged_;
  /// How long pieces and layers no longer shown are remembered, and a picture that no layer holds is kept.
  static constexpr int kFramesRemembered = 30;
  /// For each piece, the one that it goes on from among those of the frame shown before, or -1.
  std::vector<int> matchedBefore_;
  std::vector<int> movedBefore_;  ///< Of a run of pieces gone from the frame before, those new to it.
  int moving_ = 0;                ///< Of the pieces new to the frame, those that take the places of pieces that moved.
  bool mostlyNew_ = false;        ///< Whether most of this frame's pieces are new to it, leaving out what keeps moving.
  /// The last frame that most of whose pieces were shown lately, as a screen come back to, or long ago.
  std::int64_t cameBack_ = INT64_MIN / 2;
  int shownCount_ = 0;  ///< Of the pieces, those drawn; the others are parts of them.
  /// A rectangle of one colour split around what moved since the layer under it: the tiles passed over, and its parts.
  struct Split {
    std::uint64_t key;  ///< Its digest, and how many alike came before it.
    Reach passed;
    int inside;
    std::vector<int> outside;
    int whole = -1;  ///< The piece split.
  };
  std::vector<Split> splits_, shownSplits_;
  std::vector<Step> steps_;
  std::vector<int> nextMember_;
  std::vector<Batch> drawn_;
  int veilAt_ = -1;              ///< Of the drawn batches, the first over the veil, or none.
  std::uint8_t veilKept_ = 255;  ///< How much of what lies under the veil shows through it.
  std::vector<std::pair<int, int>> veilRanges_;
  /// A picture that holds layers where they lie in the window, or some of the window's tiles of them.
  struct Sheet {
    Texture picture;
    int left = 0, top = 0;      ///< Where in the window its first pixel lies, at a tile's corner.
    int width = 0, height = 0;  ///< In pixels.
    std::int64_t lastUsed = 0;  ///< The last frame that drew from it.
  };
  /// The layers' pictures: two of the window's size, and one fitted to a layer that finds no room in them, as a panel
  /// opened over another does. Some may not be made.
  std::vector<Sheet> sheets_;
  int sheetWidth_ = 0, sheetHeight_ = 0;  ///< The window's, for which they were made.
  std::vector<Layer> resident_;
  /// For each tile of the window, the last step, counted from one, whose pieces touch it.
  std::vector<int> stepOfTile_;
  std::vector<bool> owned_;
  std::vector<bool> covered_;
  std::vector<bool> hidden_;                   ///< For each piece.
  std::vector<int> members_;                   ///< Of a step, while finding what hides what.
  std::vector<int> cutOf_;                     ///< For each piece, its runs in cuts_, or none.
  std::vector<std::vector<Reach>> cuts_;       ///< The runs of tiles in which a partly hidden rectangle shows.
  std::vector<std::vector<Reach>> shownRuns_;  ///< For each step drawn from a layer.
  std::vector<std::vector<std::pair<int, std::array<std::uint8_t, 4>>>> shownFlat_;  ///< Its tiles of one colour.
  std::vector<int> shownTiles_;
  std::vector<std::uint32_t> readBack_;
  mutable std::vector<int> touchedBy_;  ///< For each tile, while finding a layer's.
  mutable std::vector<int> lastTouch_;  ///< For each tile, while finding a layer's: the last of its pieces there.
  /// For each tile, while finding a layer's: the colour that flat rectangles make over it, weighed by its cover, or
  /// none.
  mutable std::vector<std::optional<std::array<float, 4>>> flatOver_;
  WrittenInPlace<SDL_Vertex> layerVertices_;
  WrittenInPlace<int> layerIndices_;
  /// A picture of a run of parts set aside, by their digest, kept while each frame shows it.
  struct Kept {
    std::uint64_t key;  ///< What it was set aside under.
    std::uint64_t digest;
    Reach bounds;                      ///< The pixels where it lies, with a clear one all round.
    std::unique_ptr<Texture> picture;  ///< Where the frame's batches can point at it while others are added.
    std::int64_t lastFrame;
  };
  std::vector<Kept> kept_;
  /// The frames for which what was set aside and its pictures are kept after the last frame that set it aside.
  static constexpr int kKeptAfterSetAside = 60;
  /// The parts set aside under each key the last time, by their digest in order, each with the frames before in which
  /// it was drawn alike; and the runs of them drawn alike the time before.
  struct Before {
    std::uint64_t key;
    std::vector<std::pair<std::uint64_t, int>> ages;
    std::vector<std::uint64_t> runs;
    std::int64_t lastFrame;
  };
  /// The frames alike of a part with that digest, or none.
  static int AgeIn(const std::vector<std::pair<std::uint64_t, int>>& ages, std::uint64_t digest);
  /// Gives the pieces new to the frame that were set aside in the frame before, and are not now, the age they had.
  void AgeAsSetAside();
  /// A piece's digest, and the pixels it may touch.
  std::uint64_t DigestOf(const Added& added, Reach& reach) const;
  std::vector<Before> setAsideBefore_;
  std::int64_t frames_ = 0;
  int firstOwnBatch_ = 0;  ///< Of the batches, the first that later ones may join.
  int setAsideFrom_ = -1;  ///< The first batch set aside, or none.
  Texture shown_;
  std::optional<Color> under_;  ///< The frame's, in place of the background.
  bool keepsNext_ = false;
  bool hasPresented_ = false;
  /// Only for a driver that draws in software.
  void (*flush_)() = nullptr;
  /// Takes a picture off the framebuffer being drawn into.
  void (*detach_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
};

}  // namespace veyra
