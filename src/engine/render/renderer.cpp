#include "engine/render/renderer.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace veyra {
namespace {

// Seen only for the moment in which a backdrop is still loading.
constexpr Color kBehindEverything = Color::Hex(0x1B1740);

inline SDL_Color ToBytes(const Color& color) {
  auto byte = [](float value) { return static_cast<Uint8>(static_cast<int>(Clamp01(value) * 255 + 0.5f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : renderer_(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      sprites_(renderer_.get()),
      glyphs_(renderer_.get()) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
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
  glyphs_.CheckAndClearFontAssetIfFull();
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
  for (int corner : triangles) *index++ = batch.vertexCount + corner;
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

void Renderer::Submit(Color background) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Color clear = ToBytes(background);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const Batch& batch : batches_) {
    SDL_Texture* texture = batch.texture ? batch.texture->handle.get() : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, &vertices_[batch.firstVertex], batch.vertexCount, &indices_[batch.firstIndex],
                       batch.indexCount);
  }
}

void Renderer::Present() {
  if (std::exchange(hasPresented_, true) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    // No display holds the loop back, so undrawn frames would pile up in the driver. Reading a pixel waits for the
    // last.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  Submit(kBehindEverything);
  SDL_RenderPresent(renderer_.get());
}

Texture Renderer::DrawToTexture(int width, int height, Color background) {
  SDL_Renderer* renderer = renderer_.get();
  Texture target;
  target.handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!target.handle || SDL_SetRenderTarget(renderer, target.handle.get()) != 0) return {};
  Submit(background);
  SDL_SetRenderTarget(renderer, nullptr);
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
      SDL_SetRenderTarget(renderer, drawn.handle.get()) == 0 &&
      SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_RGBA32, &picture.rgba[firstRow * pitch], pitch) == 0;
  SDL_SetRenderTarget(renderer, nullptr);
  return read;
}

}  // namespace veyra
