#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/sdl_library.h"

namespace veyra {
namespace {

// Seen only for the moment in which a backdrop is still loading.
constexpr Color kBehindEverything = Color::Hex(0x1B1740);

std::atomic<bool> countingPixels{false};
std::atomic<std::uint64_t> pixelsHandedOver{0};

/// The area of a triangle that lies inside a rectangle of pixels.
double AreaInside(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float left, float top, float right, float bottom) {
  SDL_FPoint points[2][9];
  int count = 3;
  points[0][0] = a;
  points[0][1] = b;
  points[0][2] = c;
  int from = 0;
  // Keeps what lies inside each of the four edges in turn.
  auto cut = [&](auto inside, auto crossing) {
    const SDL_FPoint* in = points[from];
    SDL_FPoint* out = points[1 - from];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const SDL_FPoint& p = in[i];
      const SDL_FPoint& q = in[(i + 1) % count];
      if (inside(p)) out[kept++] = p;
      if (inside(p) != inside(q)) out[kept++] = crossing(p, q);
    }
    count = kept;
    from = 1 - from;
  };
  auto atX = [](float x) {
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  cut([left](SDL_FPoint p) { return p.x >= left; }, atX(left));
  cut([right](SDL_FPoint p) { return p.x <= right; }, atX(right));
  cut([top](SDL_FPoint p) { return p.y >= top; }, atY(top));
  cut([bottom](SDL_FPoint p) { return p.y <= bottom; }, atY(bottom));
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = points[from][i];
    const SDL_FPoint& q = points[from][(i + 1) % count];
    twice += double{p.x} * q.y - double{q.x} * p.y;
  }
  return std::abs(twice) / 2;
}

inline SDL_Color ToBytes(const Color& color) {
  auto byte = [](float value) { return static_cast<Uint8>(static_cast<int>(Clamp01(value) * 255 + 0.5f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void CountPixelsHandedOver(bool counting) { countingPixels = counting; }
std::uint64_t PixelsHandedOver() { return pixelsHandedOver; }

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const { Sdl().DestroyRenderer(renderer); }

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : renderer_(Sdl().CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      sprites_(renderer_.get()),
      glyphs_(renderer_.get()) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + Sdl().GetError());
  if (sprites_.drawsWithoutACard()) flush_ = reinterpret_cast<void (*)()>(Sdl().GL_GetProcAddress("glFlush"));
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(Loading loading) {
  using namespace std::chrono_literals;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  switch (loading) {
    case Loading::AnsweringInput:
      sprites_.BeginFrame(4ms, true);
      break;
    case Loading::WithinBudget:
      sprites_.BeginFrame(300us, false);
      break;
    case Loading::Everything:
      sprites_.BeginFrame(1h, true);
      break;
  }
  glyphs_.BeginFrame();
}

void Renderer::Add(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture,
                   bool additive) {
  // Shapes of one colour join the glyphs beside them, drawn from the white of their page. The driver keeps a large
  // record of its state for every change of texture until the frame has been drawn, and a screen has hundreds.
  std::optional<Vec2> white;
  const bool joins = !batches_.empty() && batches_.back().additive == additive;
  if (!texture && joins && (white = glyphs_.WhiteOf(batches_.back().texture))) texture = batches_.back().texture;
  if (texture && joins && !batches_.back().texture) {
    if (const auto pageWhite = glyphs_.WhiteOf(texture)) {
      Batch& shapes = batches_.back();
      for (int index = shapes.firstVertex; index < shapes.firstVertex + shapes.vertexCount; ++index) {
        vertices_[index].tex_coord = {pageWhite->x, pageWhite->y};
      }
      shapes.texture = texture;
    }
  }
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().additive != additive) {
    batches_.push_back(
        {texture, additive, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  }
  Batch& batch = batches_.back();
  // Written in place: a screen hands over some tens of thousands of these a frame.
  const std::size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + triangles.size());
  int* index = indices_.data() + firstIndex;
  // In a local, as the compiler cannot know that the indices written do not change it.
  const int first = batch.vertexCount;
  for (int corner : triangles) *index++ = first + corner;
  const std::size_t firstVertex = vertices_.size();
  vertices_.resize(firstVertex + vertices.size());
  SDL_Vertex* out = vertices_.data() + firstVertex;
  // Most shapes are of one colour, so a vertex's is converted only when it differs from the one before.
  Color last = vertices.empty() ? Color{} : vertices.front().color;
  SDL_Color bytes = ToBytes(last);
  for (const Vertex& vertex : vertices) {
    if (vertex.color != last) bytes = ToBytes(last = vertex.color);
    const Vec2 uv = white.value_or(vertex.uv);
    *out++ = {{vertex.position.x, vertex.position.y}, bytes, {Clamp01(uv.x), Clamp01(uv.y)}};
  }
  batch.vertexCount += vertices.size();
  batch.indexCount += triangles.size();
}

void Renderer::Order() {
  // The driver keeps a large record of its state for every change of texture until the frame has been drawn, and
  // switching costs it time. So a batch joins the latest earlier one on its texture, and is drawn with it, when
  // nothing drawn between the two may touch a pixel that it touches; the picture stays the same.
  constexpr int kGroupsLookedBack = 48;
  // Rasterising snaps corners to a fraction of a pixel; a centre closer than that to an edge may fall either way.
  constexpr float kSnap = 1.0f / 64;
  groups_.clear();
  nextInGroup_.assign(batches_.size(), -1);
  for (int b = 0; b < std::ssize(batches_); ++b) {
    Batch& batch = batches_[b];
    if (batch.vertexCount == 0) continue;
    const SDL_Vertex* first = &vertices_[batch.firstVertex];
    float left = first->position.x, right = left, bottom = first->position.y, top = bottom;
    for (const SDL_Vertex* v = first + 1; v < first + batch.vertexCount; ++v) {
      left = std::min(left, v->position.x);
      right = std::max(right, v->position.x);
      bottom = std::min(bottom, v->position.y);
      top = std::max(top, v->position.y);
    }
    const Reach reach{
        static_cast<int>(std::ceil(left - 0.5f - kSnap)), static_cast<int>(std::ceil(bottom - 0.5f - kSnap)),
        static_cast<int>(std::floor(right - 0.5f + kSnap)), static_cast<int>(std::floor(top - 0.5f + kSnap))};
    // It covers no pixel's centre, so it draws nothing.
    if (reach.left > reach.right || reach.bottom > reach.top) continue;
    const std::optional<Vec2> ownWhite = glyphs_.WhiteOf(batch.texture);
    Group* joined = nullptr;
    for (int g = std::ssize(groups_) - 1; g >= 0 && g >= std::ssize(groups_) - kGroupsLookedBack; --g) {
      Group& group = groups_[g];
      if (group.additive == batch.additive &&
          (group.texture == batch.texture || (!batch.texture && glyphs_.WhiteOf(group.texture)) ||
           (!group.texture && ownWhite))) {
        joined = &group;
        break;
      }
      if (group.reach.Meets(reach)) break;
    }
    if (!joined) {
      groups_.push_back({batch.texture, batch.additive, reach, b, b});
      continue;
    }
    // Shapes of one colour are drawn from the white of a glyph page, to join its glyphs.
    auto paintWhite = [&](const Batch& shapes, Vec2 white) {
      for (int v = shapes.firstVertex; v < shapes.firstVertex + shapes.vertexCount; ++v) {
        vertices_[v].tex_coord = {white.x, white.y};
      }
    };
    if (!batch.texture && joined->texture) {
      paintWhite(batch, *glyphs_.WhiteOf(joined->texture));
    } else if (!joined->texture && batch.texture) {
      for (int each = joined->firstBatch; each >= 0; each = nextInGroup_[each]) paintWhite(batches_[each], *ownWhite);
      joined->texture = batch.texture;
    }
    batch.texture = joined->texture;
    nextInGroup_[joined->lastBatch] = b;
    joined->lastBatch = b;
    joined->reach = {std::min(joined->reach.left, reach.left), std::min(joined->reach.bottom, reach.bottom),
                     std::max(joined->reach.right, reach.right), std::max(joined->reach.top, reach.top)};
  }
}

void Renderer::Submit(Color background) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Color clear = ToBytes(background);
  Sdl().SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  Sdl().RenderClear(renderer);
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Order();
  // A driver that draws in the game's memory holds a record for every texture that the frame switches to, until it
  // has drawn the part of the frame that they belong to. So it is handed the frame in parts of a few tens of them.
  constexpr int kGroupsPerPart = 32;
  const bool counting = countingPixels;
  int width = 0, height = 0;
  if (counting) Sdl().GetRendererOutputSize(renderer, &width, &height);
  double pixels = 0;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    if (flush_ && g > 0 && g % kGroupsPerPart == 0) {
      Sdl().RenderFlush(renderer);
      flush_();
    }
    const Group& group = groups_[g];
    SDL_Texture* texture = group.texture ? group.texture->handle.get() : nullptr;
    if (texture) Sdl().SetTextureBlendMode(texture, group.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (int each = group.firstBatch; each >= 0; each = nextInGroup_[each]) {
      const Batch& batch = batches_[each];
      Sdl().RenderGeometry(renderer, texture, &vertices_[batch.firstVertex], batch.vertexCount,
                           &indices_[batch.firstIndex], batch.indexCount);
      if (!counting) continue;
      const SDL_Vertex* corners = &vertices_[batch.firstVertex];
      for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        pixels += AreaInside(corners[indices_[i]].position, corners[indices_[i + 1]].position,
                             corners[indices_[i + 2]].position, 0, 0, width, height);
      }
    }
  }
  if (counting) pixelsHandedOver += static_cast<std::uint64_t>(std::llround(pixels));
}

void Renderer::Present() {
  if (std::exchange(hasPresented_, true) && std::string_view(Sdl().GetCurrentVideoDriver()) == "offscreen") {
    // No display holds the loop back, so undrawn frames would pile up in the driver. Reading a pixel waits for the
    // last.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    Sdl().RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  Submit(kBehindEverything);
  Sdl().RenderPresent(renderer_.get());
}

Texture Renderer::DrawToTexture(int width, int height, Color background) {
  SDL_Renderer* renderer = renderer_.get();
  Texture target;
  target.handle.reset(Sdl().CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!target.handle || Sdl().SetRenderTarget(renderer, target.handle.get()) != 0) return {};
  Submit(background);
  Sdl().SetRenderTarget(renderer, nullptr);
  return target;
}

bool Renderer::ReadUpTo(const Texture& drawn, int endRow, Picture& picture) {
  SDL_Renderer* renderer = renderer_.get();
  const std::size_t pitch = picture.width * 4;
  const int firstRow = static_cast<int>(picture.rgba.size() / pitch);
  picture.rgba.reserve(pitch * picture.height);
  picture.rgba.resize(pitch * endRow);
  const SDL_Rect rows{0, firstRow, picture.width, endRow - firstRow};
  bool read =
      Sdl().SetRenderTarget(renderer, drawn.handle.get()) == 0 &&
      Sdl().RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_RGBA32, &picture.rgba[firstRow * pitch], pitch) == 0;
  Sdl().SetRenderTarget(renderer, nullptr);
  return read;
}

}  // namespace veyra
