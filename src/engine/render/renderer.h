// Collects a frame's triangles into batches, and draws them to the window or into a picture.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/painter.h"
#include "engine/render/textures.h"
#include "engine/render/uninitialised.h"

struct SDL_Window;
struct SDL_Vertex;

namespace veyra {

/// Starts or stops counting the pixels that frames hand to the driver to fill, which costs a little time.
void CountPixelsHandedOver(bool counting);
/// All those counted so far: the pixels of every triangle drawn, inside what is drawn on. A clear is not counted, as
/// drivers clear the whole at once.
std::uint64_t PixelsHandedOver();

class Renderer {
 public:
  /// What a frame may spend on new pictures. One that answers the player may wait a little for them, so that what a
  /// tap opens appears whole; any other only hands over what is ready, in short slices, and stays well within its time.
  enum class Loading { AnsweringInput, WithinBudget, Everything };

  /// Throws std::runtime_error.
  Renderer(SDL_Window* window, bool waitForDisplay);
  ~Renderer();

  void BeginFrame(Loading loading);
  /// Positions are in pixels.
  void Add(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture, bool additive);
  void Present();
  /// Without a handle when it fails.
  Texture DrawToTexture(int width, int height, Color background);
  /// Appends the rows that the picture lacks, up to that one, from a texture of its size.
  bool ReadUpTo(const Texture& drawn, int endRow, Picture& picture);

  SpriteTextures& sprites() { return sprites_; }
  GlyphAtlas& glyphs() { return glyphs_; }

 private:
  struct Destroy {
    void operator()(SDL_Renderer* renderer) const;
  };
  struct Batch {
    const Texture* texture;
    bool additive;
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
  };

  /// Pixels that a batch may touch, as a range of pixel centres on each axis; empty when it touches none.
  struct Reach {
    int left, bottom, right, top;
    bool Meets(const Reach& other) const {
      return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
  };
  /// Batches drawn together, on one texture, one after another.
  struct Group {
    const Texture* texture;
    bool additive;
    Reach reach;
    int firstBatch;
    int lastBatch;
  };

  void Order();
  void Submit(Color background);

  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  SpriteTextures sprites_;
  GlyphAtlas glyphs_;
  WrittenInPlace<SDL_Vertex> vertices_;
  WrittenInPlace<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Group> groups_;
  std::vector<int> nextInGroup_;
  bool hasPresented_ = false;
  /// Only for a driver that draws in software.
  void (*flush_)() = nullptr;
};

}  // namespace veyra
