#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/render/renderer_internals.h"
#include "engine/sdl_library.h"

namespace veyra {
using namespace drawing;

namespace {

/// Keeps so many 255ths of a colour, as a veil of black lets through.
void Darken(SDL_Color& color, int kept) {
  for (Uint8* value : {&color.r, &color.g, &color.b}) *value = static_cast<Uint8>((*value * kept + 127) / 255);
}

}  // namespace

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const { Sdl().DestroyRenderer(renderer); }

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : renderer_(Sdl().CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
      sprites_(renderer_.get()),
      glyphs_(renderer_.get()) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + Sdl().GetError());
  if (sprites_.drawsWithoutACard()) flush_ = reinterpret_cast<void (*)()>(Sdl().GL_GetProcAddress("glFlush"));
  if (Sdl().GL_GetCurrentContext()) {
    detach_ = reinterpret_cast<void (*)(unsigned, unsigned, unsigned, unsigned, int)>(
        Sdl().GL_GetProcAddress("glFramebufferTexture2D"));
  }
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(Loading loading) {
  using namespace std::chrono_literals;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  added_.clear();
  firstOwnBatch_ = 0;
  setAsideFrom_ = -1;
  // Pictures of what was set aside, and what it was, are kept for a second after the last frame that set it aside, so
  // that a panel closed and opened again, as by a player who changes their mind, grows from the pictures it had.
  std::erase_if(kept_, [this](Kept& kept) {
    if (kept.lastFrame + kKeptAfterSetAside >= frames_) return false;
    LetGo(*kept.picture);
    return true;
  });
  std::erase_if(setAsideBefore_,
                [this](const Before& before) { return before.lastFrame + kKeptAfterSetAside < frames_; });
  ++frames_;
  under_.reset();
  switch (loading) {
    case Loading::AnsweringInput:
      sprites_.BeginFrame(4ms, true);
      break;
    case Loading::WithinBudget:
      sprites_.BeginFrame(300us, false);
      break;
    case Loading::AfterHeld:
      sprites_.BeginFrame(8ms, false);
      break;
    case Loading::Everything:
      sprites_.BeginFrame(1h, true);
      break;
  }
  glyphs_.BeginFrame();
}

void Renderer::Add(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture,
                   bool additive, const Rect* opaque) {
  AddAs(vertices, triangles, texture, additive ? Blend::Add : Blend::Over, opaque);
}

void Renderer::AddAs(std::span<const Vertex> vertices, std::span<const int> triangles, const Texture* texture,
                     Blend blend, const Rect* opaque) {
  // Shapes of one colour join the glyphs beside them, drawn from the white of their page. The driver keeps a large
  // record of its state for every change of texture until the frame has been drawn, and a screen has hundreds.
  const std::uint64_t textureVersion = texture ? texture->version : 0;
  const bool additive = blend == Blend::Add;
  std::optional<Vec2> white;
  const bool joins =
      std::ssize(batches_) > firstOwnBatch_ && batches_.back().blend == blend && blend != Blend::Premultiplied;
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
  if (!joins || batches_.back().texture != texture) {
    batches_.push_back(
        {texture, blend, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0, kNoReach});
  }
  Batch& batch = batches_.back();
  added_.push_back({static_cast<int>(batches_.size()) - 1, static_cast<int>(vertices_.size()),
                    static_cast<int>(vertices.size()), static_cast<int>(indices_.size()),
                    static_cast<int>(triangles.size()), batch.vertexCount, textureVersion, additive});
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
  // Opaque texels in opaque colours, laid over what lies under them, leave only their own colour.
  if (opaque && (blend == Blend::Over || blend == Blend::Premultiplied) &&
      std::ranges::all_of(vertices, [](const Vertex& vertex) { return ToBytes(vertex.color).a == 255; })) {
    added_.back().opaque = *opaque;
  }
}

std::uint64_t Renderer::DigestOf(const Added& added, Reach& reach) const {
  const SDL_Vertex* first = &vertices_[added.firstVertex];
  const SDL_Vertex* end = first + added.vertexCount;
  // A shape of one colour draws the same from the white of any page, so only a texture's pictures count their place
  // on it.
  const bool textured = added.textureVersion != 0;
  std::uint64_t digest = Fold(Fold(0, added.textureVersion),
                              (std::uint64_t{added.additive} << 32) | static_cast<std::uint32_t>(added.indexCount));
  float left = first->position.x, right = left, bottom = first->position.y, top = bottom;
  for (const SDL_Vertex* v = first; v < end; ++v) {
    left = std::min(left, v->position.x);
    right = std::max(right, v->position.x);
    bottom = std::min(bottom, v->position.y);
    top = std::max(top, v->position.y);
    digest = Fold(digest, Bits(v->position));
    digest = Fold(digest, textured ? Bits(v->color) | Bits(v->tex_coord.x) << 32 : Bits(v->color));
    if (textured) digest = Fold(digest, Bits(v->tex_coord.y));
  }
  const int* index = &indices_[added.firstIndex];
  for (int i = 0; i < added.indexCount; ++i) {
    digest = Fold(digest, static_cast<std::uint32_t>(index[i] - added.firstInBatch));
  }
  reach = ReachBetween(left, bottom, right, top);
  return Finish(digest);
}

void Renderer::Measure() {
  pieces_.clear();
  for (int a = 0; a < std::ssize(added_); ++a) {
    const Added& added = added_[a];
    if (added.vertexCount == 0) continue;
    Reach reach;
    const std::uint64_t digest = DigestOf(added, reach);
    if (reach.empty()) continue;
    pieces_.push_back({digest, reach, a, 0});
    Reach& batchReach = batches_[added.batch].reach;
    batchReach = batchReach.empty() ? reach : batchReach.Joined(reach);
  }
}

void Renderer::Order(std::vector<Batch>& batches) {
  // The driver keeps a large record of its state for every change of texture until the frame has been drawn, and
  // switching costs it time. So a batch joins the latest earlier one on its texture, and is drawn with it, when
  // nothing drawn between the two may touch a pixel that it touches; the picture stays the same.
  constexpr int kGroupsLookedBack = 48;
  groups_.clear();
  nextInGroup_.assign(batches.size(), -1);
  for (int b = 0; b < std::ssize(batches); ++b) {
    Batch& batch = batches[b];
    const Reach reach = batch.reach;
    // It covers no pixel's centre, so it draws nothing.
    if (batch.vertexCount == 0 || reach.empty()) continue;
    const std::optional<Vec2> ownWhite = glyphs_.WhiteOf(batch.texture);
    Group* joined = nullptr;
    for (int g = std::ssize(groups_) - 1; g >= 0 && g >= std::ssize(groups_) - kGroupsLookedBack; --g) {
      Group& group = groups_[g];
      if (group.blend == batch.blend &&
          (group.texture == batch.texture || (!batch.texture && glyphs_.WhiteOf(group.texture)) ||
           (!group.texture && ownWhite))) {
        joined = &group;
        break;
      }
      if (group.reach.Meets(reach)) break;
    }
    if (!joined) {
      groups_.push_back({batch.texture, batch.blend, reach, b, b});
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
      for (int each = joined->firstBatch; each >= 0; each = nextInGroup_[each]) paintWhite(batches[each], *ownWhite);
      joined->texture = batch.texture;
    }
    batch.texture = joined->texture;
    nextInGroup_[joined->lastBatch] = b;
    joined->lastBatch = b;
    joined->reach = joined->reach.Joined(reach);
  }
}

void Renderer::CountSwitch(int& switches) {
  if (!flush_ || !EndsPart(switches++)) return;
  Sdl().RenderFlush(renderer_.get());
  flush_();
}

void Renderer::DrawGroups(const std::vector<Batch>& batches, const Reach* inside) {
  SDL_Renderer* renderer = renderer_.get();
  const bool counting = countingPixels;
  float left = 0, top = 0, right = 0, bottom = 0;
  if (inside) {
    left = static_cast<float>(inside->left);
    top = static_cast<float>(inside->bottom);
    right = static_cast<float>(inside->right + 1);
    bottom = static_cast<float>(inside->top + 1);
  } else if (counting) {
    int width = 0, height = 0;
    Sdl().GetRendererOutputSize(renderer, &width, &height);
    right = static_cast<float>(width);
    bottom = static_cast<float>(height);
  }
  int switches = 0;
  double pixels = 0;
  bool clipping = false;
  for (const Group& group : groups_) {
    if (inside && !group.reach.Meets(*inside)) continue;
    CountSwitch(switches);
    SDL_Texture* texture = group.texture ? group.texture->handle.get() : nullptr;
    if (texture) {
      Sdl().SetTextureBlendMode(texture, ModeOf(group.blend));
    } else {
      Sdl().SetRenderDrawBlendMode(renderer, ModeOf(group.blend));
    }
    for (int each = group.firstBatch; each >= 0; each = nextInGroup_[each]) {
      const Batch& batch = batches[each];
      if (inside && !batch.reach.Meets(*inside)) continue;
      if (batch.clipped || clipping) {
        const Reach& reach = batch.reach;
        const SDL_Rect clip{reach.left, reach.bottom, reach.right - reach.left + 1, reach.top - reach.bottom + 1};
        Sdl().RenderSetClipRect(renderer, batch.clipped ? &clip : nullptr);
        clipping = batch.clipped;
      }
      Sdl().RenderGeometry(renderer, texture, &vertices_[batch.firstVertex], batch.vertexCount,
                           &indices_[batch.firstIndex], batch.indexCount);
      if (counting) {
        const Triangles triangles{&vertices_[batch.firstVertex], &indices_[batch.firstIndex], batch.indexCount};
        if (batch.clipped) {
          const Reach& reach = batch.reach;
          pixels += AreaInside(triangles, std::max(left, static_cast<float>(reach.left)),
                               std::max(top, static_cast<float>(reach.bottom)),
                               std::min(right, static_cast<float>(reach.right + 1)),
                               std::min(bottom, static_cast<float>(reach.top + 1)));
        } else {
          pixels += AreaInside(triangles, left, top, right, bottom);
        }
      }
    }
  }
  if (clipping) Sdl().RenderSetClipRect(renderer, nullptr);
  if (counting) pixelsHandedOver += static_cast<std::uint64_t>(std::llround(pixels));
}

bool Renderer::LayUnder(Color color) {
  if (!vertices_.empty()) return false;
  under_ = color;
  return true;
}

void Renderer::Submit(Color background) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Color clear = ToBytes(under_.value_or(background));
  Sdl().SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  Sdl().RenderClear(renderer);
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Measure();
  Order(batches_);
  DrawGroups(batches_, nullptr);
}

void Renderer::Match() {
  // A piece's age goes on from the one it matches in the frame shown before. Pieces are matched in their order, as the
  // longest run of pieces alike in both frames: the shortest list of edits from one frame's to the other's, past the
  // pieces that start and end both alike.
  const std::vector<Piece>& before = shownPieces_;
  std::vector<Piece>& now = pieces_;
  matchedBefore_.assign(now.size(), -1);
  auto goOn = [&](std::size_t y, std::size_t x) {
    now[y].GoesOnFrom(before[x]);
    matchedBefore_[y] = static_cast<int>(x);
  };
  std::size_t start = 0;
  for (; start < before.size() && start < now.size() && before[start].digest == now[start].digest; ++start) {
    goOn(start, start);
  }
  std::size_t beforeEnd = before.size(), nowEnd = now.size();
  while (beforeEnd > start && nowEnd > start && before[beforeEnd - 1].digest == now[nowEnd - 1].digest) {
    goOn(nowEnd - 1, beforeEnd - 1);
    --beforeEnd;
    --nowEnd;
  }
  const int n = static_cast<int>(beforeEnd - start), m = static_cast<int>(nowEnd - start);
  auto keep = [&](int x, int y) { goOn(start + y, start + x); };
  if (n == m) {
    // Most often pieces change in place, and keeping those that did not is enough.
    for (int i = 0; i < n; ++i) {
      if (before[start + i].digest == now[start + i].digest) {
        keep(i, i);
      } else {
        now[start + i].Replaces(before[start + i]);
      }
    }
  } else {
    // A frame with more edits than this has changed nearly everywhere.
    constexpr int kMostEdits = 256;
    const int most = std::min(n + m, kMostEdits);
    const int offset = most + 1;
    auto same = [&](int x, int y) { return before[start + x].digest == now[start + y].digest; };
    std::vector<int> furthest(2 * most + 3, 0);
    std::vector<std::vector<int>> trace;
    int edits = -1;
    for (int d = 0; d <= most && edits < 0; ++d) {
      trace.push_back(furthest);
      for (int k = -d; k <= d; k += 2) {
        const bool down = k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]);
        int x = down ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
        int y = x - k;
        while (x < n && y < m && same(x, y)) ++x, ++y;
        furthest[offset + k] = x;
        if (x >= n && y >= m) {
          edits = d;
          break;
        }
      }
    }
    if (edits < 0) return;
    // Back along the edits, keeping the runs of pieces alike between them.
    int x = n, y = m;
    for (int d = edits; d >= 0; --d) {
      const std::vector<int>& at = trace[d];
      const int k = x - y;
      const bool down = k == -d || (k != d && at[offset + k - 1] < at[offset + k + 1]);
      const int fromK = down ? k + 1 : k - 1;
      const int fromX = d > 0 ? at[offset + fromK] : 0;
      const int fromY = d > 0 ? fromX - fromK : 0;
      while (x > fromX && y > fromY) {
        --x;
        --y;
        keep(x, y);
      }
      x = fromX;
      y = fromY;
    }
  }
  CountMoving();
}

void Renderer::CountMoving() {
  // Between two pieces matched, the pieces new to the frame take the places of those gone from it, in order. One that
  // takes the place of a piece new to the frame before, and lies about where it lay, is taken to be moving.
  const std::vector<Piece>& before = shownPieces_;
  const std::vector<Piece>& now = pieces_;
  auto near = [](const Reach& a, const Reach& b) {
    const Reach both{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                     std::min(a.top, b.top)};
    return !both.empty() && 2 * both.area() >= std::min(a.area(), b.area());
  };
  // What came or went between them, as messages do, is passed over: each piece is looked for among the next few
  // pieces gone that were new to the frame before.
  constexpr std::size_t kLookedAhead = 32;
  moving_ = 0;
  std::size_t from = 0;
  for (std::size_t y = 0; y < now.size();) {
    if (matchedBefore_[y] >= 0) {
      from = matchedBefore_[y] + 1;
      ++y;
      continue;
    }
    std::size_t end = y;
    while (end < now.size() && matchedBefore_[end] < 0) ++end;
    const std::size_t beforeEnd = end < now.size() ? matchedBefore_[end] : before.size();
    movedBefore_.clear();
    for (std::size_t x = from; x < beforeEnd; ++x) {
      if (before[x].age == 0) movedBefore_.push_back(static_cast<int>(x));
    }
    std::size_t next = 0;
    for (; y < end && next < movedBefore_.size(); ++y) {
      const std::size_t last = std::min(movedBefore_.size(), next + kLookedAhead);
      std::size_t k = next;
      while (k < last && !near(before[movedBefore_[k]].reach, now[y].reach)) ++k;
      if (k < last) {
        ++moving_;
        next = k + 1;
      }
    }
    y = end;
  }
}

bool Renderer::Overlap(const std::vector<int>& tiles, const std::vector<int>& others) {
  // Both in order.
  for (std::size_t i = 0, j = 0; i < tiles.size() && j < others.size();) {
    if (tiles[i] == others[j]) return true;
    tiles[i] < others[j] ? ++i : ++j;
  }
  return false;
}

void Renderer::Recall() {
  // Only where most of the frame is new, as when a screen is come back to: a count or a caret that comes and goes
  // waits as long as it did.
  // What keeps moving, as a doll that bounces or stars that drift, is new to every frame and is left out.
  const auto fresh = std::ranges::count_if(pieces_, [](const Piece& piece) { return piece.age == 0; });
  mostlyNew_ = 2 * (fresh - moving_) > std::ssize(pieces_) - moving_;
  std::ptrdiff_t recalled = 0;
  if (mostlyNew_) {
    for (Piece& piece : pieces_) {
      if (piece.age != 0) continue;
      const auto found = std::ranges::lower_bound(remembered_, piece.digest, {}, &Remembered::digest);
      if (found == remembered_.end() || found->digest != piece.digest) continue;
      ++recalled;
      piece.restless = found->restless;
      piece.layerBefore = found->inLayer;
      // What was drawn as it is may have stopped only as it went, as the screen's own motion does as it comes: it is
      // still once it stays so a frame, so that the layers it was not in are the same as they were.
      piece.age = found->inLayer ? found->age + 1 : std::min(found->age + 1, Piece::kStillFrames - 1);
    }
  }
  if (2 * recalled > std::ssize(pieces_)) cameBack_ = frames_;
  // The frame shown before, over what is remembered from those before it, which is forgotten in time.
  remembering_.clear();
  for (const Piece& piece : shownPieces_) {
    remembering_.push_back({piece.digest, piece.age, piece.restless, piece.inLayer, frames_ - 1});
  }
  std::ranges::sort(remembering_, {}, &Remembered::digest);
  merged_.clear();
  std::size_t older = 0;
  auto keepOlder = [&](std::uint64_t below) {
    for (; older < remembered_.size() && remembered_[older].digest < below; ++older) {
      if (frames_ - remembered_[older].frame <= kFramesRemembered) merged_.push_back(remembered_[older]);
    }
  };
  for (const Remembered& newer : remembering_) {
    keepOlder(newer.digest);
    for (; older < remembered_.size() && remembered_[older].digest == newer.digest; ++older) {
    }
    if (merged_.empty() || merged_.back().digest != newer.digest) merged_.push_back(newer);
  }
  for (; older < remembered_.size(); ++older) {
    if (frames_ - remembered_[older].frame <= kFramesRemembered) merged_.push_back(remembered_[older]);
  }
  remembered_.swap(merged_);
}

void Renderer::AddPiece(const Piece& piece) {
  const Added& added = added_[piece.added];
  const Batch& from = batches_[added.batch];
  // Pieces that lie one after another in the same batch are drawn together, as they were added.
  const bool follows = !drawn_.empty() && std::ssize(drawn_) != veilAt_ && !drawn_.back().clipped &&
                       drawn_.back().blend != Blend::Premultiplied && drawn_.back().texture == from.texture &&
                       drawn_.back().blend == from.blend &&
                       drawn_.back().firstVertex + drawn_.back().vertexCount == added.firstVertex &&
                       drawn_.back().firstIndex + drawn_.back().indexCount == std::ssize(indices_);
  if (!follows) {
    drawn_.push_back({from.texture, from.blend, added.firstVertex, 0, static_cast<int>(indices_.size()), 0, kNoReach});
  }
  Batch& batch = drawn_.back();
  const int shift = added.firstInBatch - (added.firstVertex - batch.firstVertex);
  const std::size_t first = indices_.size();
  indices_.resize(first + added.indexCount);
  for (int i = 0; i < added.indexCount; ++i) indices_[first + i] = indices_[added.firstIndex + i] - shift;
  batch.vertexCount += added.vertexCount;
  batch.indexCount += added.indexCount;
  batch.reach = batch.reach.empty() ? piece.reach : batch.reach.Joined(piece.reach);
}

bool Renderer::IsPlainRectangle(const Piece& piece) const {
  const Added& added = added_[piece.added];
  if (added.vertexCount != 4 || added.indexCount != 6) return false;
  const SDL_Vertex* corners = &vertices_[added.firstVertex];
  // The two triangles use all four corners.
  unsigned used = 0;
  for (int i = 0; i < 6; ++i) {
    const int corner = indices_[added.firstIndex + i] - added.firstInBatch;
    if (corner < 0 || corner > 3) return false;
    used |= 1u << corner;
  }
  if (used != 0xF) return false;
  int sameX = 0, sameY = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const SDL_Vertex& a = corners[i];
      const SDL_Vertex& b = corners[j];
      if (std::memcmp(&a.color, &b.color, sizeof a.color) != 0) return false;
      const bool x = a.position.x == b.position.x, y = a.position.y == b.position.y;
      if (x == y) {
        // Two corners in one place, or two across from each other that share nothing, as they must.
        if (x) return false;
        continue;
      }
      // Corners along a side share a place in the picture across it.
      if (x && a.tex_coord.x != b.tex_coord.x) return false;
      if (y && a.tex_coord.y != b.tex_coord.y) return false;
      sameX += x;
      sameY += y;
    }
  }
  return sameX == 2 && sameY == 2;
}

void Renderer::AddRectangle(SDL_FPoint from, SDL_FPoint to, SDL_Color color, SDL_FPoint pictureFrom,
                            SDL_FPoint pictureTo, WrittenInPlace<SDL_Vertex>& vertices, WrittenInPlace<int>& indices,
                            int first) {
  const int corner = static_cast<int>(vertices.size()) - first;
  vertices.push_back({from, color, pictureFrom});
  vertices.push_back({{to.x, from.y}, color, {pictureTo.x, pictureFrom.y}});
  vertices.push_back({to, color, pictureTo});
  vertices.push_back({{from.x, to.y}, color, {pictureFrom.x, pictureTo.y}});
  for (int each : {0, 1, 2, 0, 2, 3}) indices.push_back(corner + each);
}

Renderer::Reach Renderer::CutInto(const Piece& piece, const std::vector<Reach>& runs,
                                  WrittenInPlace<SDL_Vertex>& vertices, WrittenInPlace<int>& indices, int first) const {
  const Added& added = added_[piece.added];
  const SDL_Vertex* corners = &vertices_[added.firstVertex];
  const SDL_Color color = corners[0].color;
  float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
  float u0 = corners[0].tex_coord.x, u1 = u0, v0 = corners[0].tex_coord.y, v1 = v0;
  for (int i = 1; i < 4; ++i) {
    const SDL_Vertex& corner = corners[i];
    if (corner.position.x < x0) x0 = corner.position.x, u0 = corner.tex_coord.x;
    if (corner.position.x > x1) x1 = corner.position.x, u1 = corner.tex_coord.x;
    if (corner.position.y < y0) y0 = corner.position.y, v0 = corner.tex_coord.y;
    if (corner.position.y > y1) y1 = corner.position.y, v1 = corner.tex_coord.y;
  }
  auto u = [&](float x) { return x == x0 ? u0 : x == x1 ? u1 : u0 + (u1 - u0) * ((x - x0) / (x1 - x0)); };
  auto v = [&](float y) { return y == y0 ? v0 : y == y1 ? v1 : v0 + (v1 - v0) * ((y - y0) / (y1 - y0)); };
  Reach reach = kNoReach;
  for (const Reach& run : runs) {
    const float left = std::max(x0, static_cast<float>(run.left));
    const float right = std::min(x1, static_cast<float>(run.right + 1));
    const float top = std::max(y0, static_cast<float>(run.bottom));
    const float bottom = std::min(y1, static_cast<float>(run.top + 1));
    if (left >= right || top >= bottom) continue;
    AddRectangle({left, top}, {right, bottom}, color, {u(left), v(top)}, {u(right), v(bottom)}, vertices, indices,
                 first);
    const Reach part{std::max(run.left, piece.reach.left), std::max(run.bottom, piece.reach.bottom),
                     std::min(run.right, piece.reach.right), std::min(run.top, piece.reach.top)};
    if (!part.empty()) reach = reach.empty() ? part : reach.Joined(part);
  }
  return reach;
}

bool Renderer::IsClippable(const Piece& piece) const {
  // Most are a picture's quad, a ring of a few dozen, or a shape's outline; text and particles have more, and are
  // small.
  constexpr int kMostCorners = 96;
  return added_[piece.added].indexCount <= kMostCorners;
}

void Renderer::AddPieceInside(const Piece& piece, const std::vector<Reach>& runs) {
  const Added& added = added_[piece.added];
  const Batch& from = batches_[added.batch];
  if (!IsPlainRectangle(piece)) {
    // Any other piece is drawn whole once for each rectangle of runs where it shows, with the driver keeping it inside:
    // its edges stay where they were, so the pixels along them are drawn as before.
    for (std::size_t r = 0; r < runs.size();) {
      Reach inside = runs[r];
      // Runs one under another, as wide, make one rectangle.
      while (++r < runs.size() && runs[r].left == inside.left && runs[r].right == inside.right &&
             runs[r].bottom == inside.top + 1) {
        inside.top = runs[r].top;
      }
      const Reach part{std::max(inside.left, piece.reach.left), std::max(inside.bottom, piece.reach.bottom),
                       std::min(inside.right, piece.reach.right), std::min(inside.top, piece.reach.top)};
      if (part.empty()) continue;
      drawn_.push_back({from.texture, from.blend, added.firstVertex, added.vertexCount,
                        static_cast<int>(indices_.size()), added.indexCount, part, true});
      const int shift = added.firstInBatch;
      const std::size_t first = indices_.size();
      indices_.resize(first + added.indexCount);
      for (int i = 0; i < added.indexCount; ++i) indices_[first + i] = indices_[added.firstIndex + i] - shift;
    }
    return;
  }
  const int first = static_cast<int>(vertices_.size());
  const int firstIndex = static_cast<int>(indices_.size());
  const Reach reach = CutInto(piece, runs, vertices_, indices_, first);
  if (reach.empty()) return;
  drawn_.push_back({from.texture, from.blend, first, static_cast<int>(vertices_.size()) - first, firstIndex,
                    static_cast<int>(indices_.size()) - firstIndex, reach});
}

bool Renderer::IsVeil(const Piece& piece, const Reach& window) {
  const auto corners = FlatCorners(piece);
  if (!corners) return false;
  const auto [from, to] = *corners;
  const SDL_Color& color = vertices_[added_[piece.added].firstVertex].color;
  if (color.r != 0 || color.g != 0 || color.b != 0 || color.a == 0 || color.a == 255) return false;
  if (from.x > window.left || from.y > window.bottom || to.x < window.right + 1 || to.y < window.top + 1) return false;
  veilKept_ = static_cast<std::uint8_t>(255 - color.a);
  return true;
}

void Renderer::DarkenUnderVeil() {
  std::vector<std::pair<int, int>>& ranges = veilRanges_;
  ranges.clear();
  for (int b = 0; b < veilAt_; ++b)
    ranges.emplace_back(drawn_[b].firstVertex, drawn_[b].firstVertex + drawn_[b].vertexCount);
  std::ranges::sort(ranges);
  // A piece cut into runs draws its vertices once for each run.
  int done = 0;
  for (auto [from, to] : ranges) {
    for (int v = std::max(from, done); v < to; ++v) Darken(vertices_[v].color, veilKept_);
    done = std::max(done, to);
  }
}

std::optional<std::pair<SDL_FPoint, SDL_FPoint>> Renderer::FlatCorners(const Piece& piece) const {
  const Added& added = added_[piece.added];
  const Batch& batch = batches_[added.batch];
  if (batch.blend != Blend::Over || !IsPlainRectangle(piece)) return std::nullopt;
  const SDL_Vertex* corners = &vertices_[added.firstVertex];
  if (batch.texture) {
    // Shapes of one colour are drawn from the white of a glyph page.
    const std::optional<Vec2> white = glyphs_.WhiteOf(batch.texture);
    if (!white) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
      if (corners[i].tex_coord.x != white->x || corners[i].tex_coord.y != white->y) return std::nullopt;
    }
  }
  SDL_FPoint from = corners[0].position, to = from;
  for (int i = 1; i < 4; ++i) {
    from = {std::min(from.x, corners[i].position.x), std::min(from.y, corners[i].position.y)};
    to = {std::max(to.x, corners[i].position.x), std::max(to.y, corners[i].position.y)};
  }
  return std::pair{from, to};
}

void Renderer::TilesOf(const Step& step, const Reach& window, Layer& layer) const {
  constexpr int kNone = -1, kMany = -2;
  const int columns = window.right / kTile + 1, rows = window.top / kTile + 1;
  touchedBy_.assign(static_cast<std::size_t>(columns) * rows, kNone);
  lastTouch_.assign(touchedBy_.size(), kNone);
  flatOver_.assign(touchedBy_.size(), std::array<float, 4>{});
  auto tileOf = [](float at, int count) { return std::clamp(static_cast<int>(std::floor(at / kTile)), 0, count - 1); };
  int place = 0;
  // Marks the tiles that pixels between two corners may fall in.
  auto mark = [&](SDL_FPoint from, SDL_FPoint to, int by, auto&& each) {
    const float left = from.x - 0.5f - kSnap, right = to.x + 0.5f + kSnap;
    const float top = from.y - 0.5f - kSnap, bottom = to.y + 0.5f + kSnap;
    if (right < 0 || bottom < 0 || left > window.right + 1 || top > window.top + 1) return;
    const int fromColumn = tileOf(left, columns), toColumn = tileOf(right, columns);
    const int fromRow = tileOf(top, rows), toRow = tileOf(bottom, rows);
    for (int row = fromRow; row <= toRow; ++row) {
      for (int column = fromColumn; column <= toColumn; ++column) {
        int& touched = touchedBy_[row * columns + column];
        touched = touched == kNone || touched == by ? by : kMany;
        lastTouch_[row * columns + column] = place;
        each(row, column);
      }
    }
  };
  for (int p = step.firstPiece; p >= 0; p = nextMember_[p], ++place) {
    const Piece& piece = pieces_[p];
    const Added& added = added_[piece.added];
    const SDL_Vertex* corners = &vertices_[added.firstVertex - added.firstInBatch];
    const int* index = &indices_[added.firstIndex];
    if (!IsPlainRectangle(piece)) {
      // Its pixels are kept wherever it may touch.
      for (int i = 0; i + 2 < added.indexCount; i += 3) {
        const SDL_FPoint a = corners[index[i]].position, b = corners[index[i + 1]].position,
                         c = corners[index[i + 2]].position;
        mark({std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
             {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}, kMany,
             [&](int row, int column) { flatOver_[row * columns + column].reset(); });
      }
      continue;
    }
    // A tile that only an upright rectangle touches is drawn from it, and one that only rectangles of one colour
    // cover whole is filled with the colour they make there.
    const std::optional<std::pair<SDL_FPoint, SDL_FPoint>> flat = FlatCorners(piece);
    const SDL_Color color = vertices_[added.firstVertex].color;
    const float alpha = color.a / 255.0f;
    const std::array<float, 4> over{color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha,
                                    alpha};
    float x0 = corners[index[0]].position.x, x1 = x0, y0 = corners[index[0]].position.y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
      const SDL_FPoint at = corners[index[i]].position;
      x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y), y1 = std::max(y1, at.y);
    }
    mark({x0, y0}, {x1, y1}, place, [&](int row, int column) {
      std::optional<std::array<float, 4>>& under = flatOver_[row * columns + column];
      if (!under) return;
      const float left = static_cast<float>(column * kTile), top = static_cast<float>(row * kTile);
      const float right = static_cast<float>(std::min((column + 1) * kTile, window.right + 1));
      const float bottom = static_cast<float>(std::min((row + 1) * kTile, window.top + 1));
      if (!flat || flat->first.x > left || flat->first.y > top || flat->second.x < right || flat->second.y < bottom) {
        under.reset();
        return;
      }
      for (int channel = 0; channel < 4; ++channel) {
        (*under)[channel] = over[channel] + (*under)[channel] * (1 - alpha);
      }
    });
  }
  layer.tiles.clear();
  layer.lastPiece.clear();
  layer.plain.clear();
  layer.flat.clear();
  auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  for (int tile = 0; tile < std::ssize(touchedBy_); ++tile) {
    const int touched = touchedBy_[tile];
    if (touched >= 0) {
      layer.plain.emplace_back(touched, tile);
    } else if (touched == kMany && flatOver_[tile]) {
      const std::array<float, 4>& colour = *flatOver_[tile];
      layer.flat.push_back({tile, {byte(colour[0]), byte(colour[1]), byte(colour[2]), byte(colour[3])}});
    } else if (touched == kMany) {
      layer.tiles.push_back(tile);
      layer.lastPiece.push_back(lastTouch_[tile]);
    }
  }
  std::ranges::sort(layer.plain);
}

std::vector<Renderer::Reach> Renderer::RunsOf(const std::vector<int>& tiles, const Reach& window) {
  const int columns = window.right / kTile + 1;
  std::vector<Reach> runs;
  for (std::size_t i = 0; i < tiles.size();) {
    const int row = tiles[i] / columns, start = tiles[i] % columns;
    int end = start;
    while (++i < tiles.size() && end + 1 < columns && tiles[i] == row * columns + end + 1) ++end;
    runs.push_back({start * kTile, row * kTile, std::min((end + 1) * kTile - 1, window.right),
                    std::min((row + 1) * kTile - 1, window.top)});
  }
  return runs;
}

bool Renderer::DrawLayer(const Step& step, Layer& layer) {
  SDL_Renderer* renderer = renderer_.get();
  const Sheet& sheet = sheets_[layer.sheet];
  if (Sdl().SetRenderTarget(renderer, sheet.picture.handle.get()) != 0) return false;
  const bool counting = countingPixels;
  double pixels = 0;
  // Its tiles are cleared, and its pieces drawn over nothing leave their colours weighed by their cover, and what
  // they cover in the picture's alpha. One grown from another keeps those that the other's pieces drew.
  Sdl().SetRenderDrawColor(renderer, 0, 0, 0, 0);
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (const Reach& run : layer.over > 0 ? layer.fresh : layer.runs) {
    const SDL_Rect rect{run.left - sheet.left, run.bottom - sheet.top, run.right - run.left + 1,
                        run.top - run.bottom + 1};
    Sdl().RenderFillRect(renderer, &rect);
    pixels += static_cast<double>(run.area());
  }
  int switches = 0;
  SDL_Rect clip{0, 0, sheet.width, sheet.height};
  // Hands over what was added since; a change only of where the driver keeps what it draws is no switch of texture.
  auto flush = [&](const Texture* texture, Blend blend, bool switching = true) {
    if (layerIndices_.empty()) return;
    if (switching) CountSwitch(switches);
    SDL_Texture* handle = texture ? texture->handle.get() : nullptr;
    if (handle) Sdl().SetTextureBlendMode(handle, ModeOf(blend));
    Sdl().SetRenderDrawBlendMode(renderer, ModeOf(blend));
    // Moved by whole pixels to where the picture holds them, which rasterises them alike.
    if (sheet.left != 0 || sheet.top != 0) {
      for (SDL_Vertex& vertex : layerVertices_) {
        vertex.position.x -= static_cast<float>(sheet.left);
        vertex.position.y -= static_cast<float>(sheet.top);
      }
    }
    Sdl().RenderGeometry(renderer, handle, layerVertices_.data(), static_cast<int>(layerVertices_.size()),
                         layerIndices_.data(), static_cast<int>(layerIndices_.size()));
    if (counting) {
      pixels += AreaInside({layerVertices_.data(), layerIndices_.data(), static_cast<int>(layerIndices_.size())},
                           static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
                           static_cast<float>(clip.y + clip.h));
    }
    layerVertices_.clear();
    layerIndices_.clear();
  };
  const Texture* texture = nullptr;
  Blend blend = Blend::Over;
  const bool cutsRectangles = !layer.plain.empty() || !layer.flat.empty();
  auto add = [&](int p) {
    const Added& added = added_[pieces_[p].added];
    const Batch& batch = batches_[added.batch];
    if (batch.texture != texture || batch.blend != blend) {
      flush(texture, blend);
      texture = batch.texture;
      blend = batch.blend;
    }
    // A rectangle that draws some tiles alone, or with others of one colour, is drawn here only in the kept ones.
    if (cutsRectangles && IsPlainRectangle(pieces_[p])) {
      CutInto(pieces_[p], layer.runs, layerVertices_, layerIndices_, 0);
      return;
    }
    const int first = static_cast<int>(layerVertices_.size());
    layerVertices_.resize(first + added.vertexCount);
    std::copy_n(&vertices_[added.firstVertex], added.vertexCount, &layerVertices_[first]);
    const std::size_t firstIndex = layerIndices_.size();
    layerIndices_.resize(firstIndex + added.indexCount);
    for (int i = 0; i < added.indexCount; ++i) {
      layerIndices_[firstIndex + i] = indices_[added.firstIndex + i] - added.firstInBatch + first;
    }
  };
  // Grown from another, the pieces that the other drew are drawn only in the tiles cleared: those of one texture at a
  // time in each of them in turn, which are apart, so that every tile still has its pieces drawn in order.
  int p = step.firstPiece;
  if (layer.over > 0) {
    auto alike = [&](int a, int b) {
      const Batch& first = batches_[added_[pieces_[a].added].batch];
      const Batch& other = batches_[added_[pieces_[b].added].batch];
      return first.texture == other.texture && first.blend == other.blend;
    };
    for (int drawn = 0; drawn < layer.over;) {
      const int from = p, fromDrawn = drawn;
      while (drawn < layer.over && alike(from, p)) {
        p = nextMember_[p];
        ++drawn;
      }
      if (layer.fresh.empty()) continue;
      CountSwitch(switches);
      for (const Reach& run : layer.fresh) {
        clip = {run.left - sheet.left, run.bottom - sheet.top, run.right - run.left + 1, run.top - run.bottom + 1};
        Sdl().RenderSetClipRect(renderer, &clip);
        for (int q = from, k = fromDrawn; k < drawn; q = nextMember_[q], ++k) add(q);
        flush(texture, blend, false);
      }
    }
    clip = {0, 0, sheet.width, sheet.height};
    Sdl().RenderSetClipRect(renderer, nullptr);
  }
  for (; p >= 0; p = nextMember_[p]) add(p);
  flush(texture, blend);
  Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Sdl().SetRenderTarget(renderer, nullptr);
  if (counting) pixelsHandedOver += static_cast<std::uint64_t>(std::llround(pixels));
  return true;
}

void Renderer::ReadOpaque(Layer& layer) {
  SDL_Renderer* renderer = renderer_.get();
  const Sheet& sheet = sheets_[layer.sheet];
  if (Sdl().SetRenderTarget(renderer, sheet.picture.handle.get()) != 0) return;
  // A tile that it covers whole hides all under it. Read a run at a time, so that no more than a row of tiles is held.
  const int columns = (sheetWidth_ - 1) / kTile + 1;
  layer.opaque.clear();
  layer.opaqueRead = true;
  for (const Reach& run : layer.runs) {
    const int width = run.right - run.left + 1, height = run.top - run.bottom + 1;
    readBack_.resize(static_cast<std::size_t>(width) * height);
    const SDL_Rect rect{run.left - sheet.left, run.bottom - sheet.top, width, height};
    if (Sdl().RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, readBack_.data(), width * 4) != 0) continue;
    for (int left = 0; left < width; left += kTile) {
      const int right = std::min(left + kTile, width);
      bool whole = true;
      for (int y = 0; y < height && whole; ++y) {
        const std::uint32_t* pixel = &readBack_[static_cast<std::size_t>(y) * width];
        for (int x = left; x < right && whole; ++x) {
          std::uint8_t cover = 0;
          std::memcpy(&cover, reinterpret_cast<const std::uint8_t*>(pixel + x) + 3, 1);
          whole = cover == 255;
        }
      }
      if (whole) layer.opaque.push_back(run.bottom / kTile * columns + (run.left + left) / kTile);
    }
  }
  Sdl().SetRenderTarget(renderer, nullptr);
}

void Renderer::LetGo(Texture& picture) {
  // The library keeps the picture drawn into last held by the framebuffer of its size, so it is let go of first, or
  // its memory would stay taken.
  SDL_Renderer* renderer = renderer_.get();
  if (!picture.handle) return;
  if (detach_ && Sdl().SetRenderTarget(renderer, picture.handle.get()) == 0) {
    Sdl().RenderFlush(renderer);
    constexpr unsigned kFramebuffer = 0x8D40, kColourAttachment = 0x8CE0, kTexture2d = 0x0DE1;
    detach_(kFramebuffer, kColourAttachment, kTexture2d, 0, 0);
    Sdl().SetRenderTarget(renderer, nullptr);
  }
  picture.handle.reset();
}

void Renderer::ReleaseSheet(int sheet) {
  Texture& picture = sheets_[sheet].picture;
  if (!picture.handle) return;
  LetGo(picture);
  std::erase_if(resident_, [sheet](const Layer& layer) { return layer.sheet == sheet; });
}

bool Renderer::MakeSheet(int sheet) {
  Texture& picture = sheets_[sheet].picture;
  if (picture.handle) return true;
  picture.handle.reset(Sdl().CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           sheets_[sheet].width, sheets_[sheet].height));
  if (!picture.handle) return false;
  ++layerPicturesMade;
  Sdl().SetTextureBlendMode(picture.handle.get(), ModeOf(Blend::Premultiplied));
  Sdl().SetTextureScaleMode(picture.handle.get(), SDL_ScaleModeNearest);
  return true;
}

void Renderer::Hide(const Reach& window) {
  const int columns = window.right / kTile + 1, rows = window.top / kTile + 1;
  covered_.assign(static_cast<std::size_t>(columns) * rows, false);
  hidden_.assign(pieces_.size(), false);
  cutOf_.assign(pieces_.size(), -1);
  int cuts = 0;
  shownRuns_.resize(steps_.size());
  shownFlat_.resize(steps_.size());
  bool anyCovered = false;
  // From the top down, as a layer hides only what lies under it.
  for (int s = static_cast<int>(steps_.size()) - 1; s >= 0; --s) {
    const Step& step = steps_[s];
    if (step.resident >= 0) {
      const Layer& layer = resident_[step.resident];
      std::vector<Reach>& runs = shownRuns_[s];
      if (!anyCovered) {
        runs = layer.runs;
      } else {
        shownTiles_.clear();
        for (int tile : layer.tiles) {
          if (!covered_[tile]) shownTiles_.push_back(tile);
        }
        runs = RunsOf(shownTiles_, window);
      }
      // Its tiles that a rectangle draws alone are drawn from that rectangle, where they show.
      auto plain = layer.plain.begin();
      for (int p = step.firstPiece, place = 0; p >= 0 && plain != layer.plain.end(); p = nextMember_[p], ++place) {
        if (plain->first != place) continue;
        shownTiles_.clear();
        for (; plain != layer.plain.end() && plain->first == place; ++plain) {
          if (!covered_[plain->second]) shownTiles_.push_back(plain->second);
        }
        if (shownTiles_.empty()) continue;
        if (std::ssize(cuts_) <= cuts) cuts_.emplace_back();
        cuts_[cuts] = RunsOf(shownTiles_, window);
        cutOf_[p] = cuts++;
      }
      std::vector<std::pair<int, std::array<std::uint8_t, 4>>>& flat = shownFlat_[s];
      flat.clear();
      for (const auto& [tile, colour] : layer.flat) {
        if (!covered_[tile]) flat.push_back({tile, colour});
      }
      for (const auto& [tile, colour] : layer.flat) {
        if (colour[3] == 255) covered_[tile] = anyCovered = true;
      }
      for (int tile : layer.opaque) covered_[tile] = true;
      anyCovered = anyCovered || !layer.opaque.empty();
      continue;
    }
    // Drawn as they are, its pieces may hide those under them, from the top down too.
    members_.clear();
    for (int p = step.firstPiece; p >= 0; p = step.layer ? nextMember_[p] : -1) members_.push_back(p);
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
      const int p = *member;
      if (!anyCovered) {
        anyCovered = Cover(pieces_[p], window);
        continue;
      }
      const Reach& reach = pieces_[p].reach;
      const int fromColumn = std::max(reach.left, 0) / kTile, toColumn = std::min(reach.right, window.right) / kTile;
      const int fromRow = std::max(reach.bottom, 0) / kTile, toRow = std::min(reach.top, window.top) / kTile;
      bool all = true, any = false;
      shownTiles_.clear();
      for (int row = fromRow; row <= toRow; ++row) {
        for (int column = fromColumn; column <= toColumn; ++column) {
          const bool isCovered = covered_[row * columns + column];
          all = all && isCovered;
          any = any || isCovered;
          if (!isCovered) shownTiles_.push_back(row * columns + column);
        }
      }
      hidden_[p] = all;
      // A piece partly hidden, as a backdrop often is, is drawn only where it shows.
      if (!all && any && (IsPlainRectangle(pieces_[p]) || IsClippable(pieces_[p]))) {
        if (std::ssize(cuts_) <= cuts) cuts_.emplace_back();
        cuts_[cuts] = RunsOf(shownTiles_, window);
        cutOf_[p] = cuts++;
      }
      if (!all) Cover(pieces_[p], window);
    }
  }
}

bool Renderer::Cover(const Piece& piece, const Reach& window) {
  const std::optional<Rect>& opaque = added_[piece.added].opaque;
  if (!opaque) return false;
  // The pixels whose centres lie surely inside.
  const Reach covers{static_cast<int>(std::ceil(opaque->min.x - 0.5f + kSnap)),
                     static_cast<int>(std::ceil(opaque->min.y - 0.5f + kSnap)),
                     static_cast<int>(std::floor(opaque->max.x - 0.5f - kSnap)),
                     static_cast<int>(std::floor(opaque->max.y - 0.5f - kSnap))};
  if (covers.empty()) return false;
  const int columns = window.right / kTile + 1, rows = window.top / kTile + 1;
  // The tiles that lie wholly inside, the window's edge closing those along it.
  auto first = [](int from) { return (std::max(from, 0) + kTile - 1) / kTile; };
  auto last = [](int to, int edge, int count) { return to >= edge ? count - 1 : (to + 1) / kTile - 1; };
  const int fromColumn = first(covers.left), toColumn = last(covers.right, window.right, columns);
  const int fromRow = first(covers.bottom), toRow = last(covers.top, window.top, rows);
  bool any = false;
  for (int row = fromRow; row <= toRow; ++row) {
    for (int column = fromColumn; column <= toColumn; ++column) {
      covered_[row * columns + column] = true;
      any = true;
    }
  }
  return any;
}

bool Renderer::SplitAround(int p, std::pair<SDL_FPoint, SDL_FPoint> corners, Reach passed, const Reach& window) {
  // What it passes over grows to all that it passed over in the frame before, so that its parts, and the layer they
  // join, stay the same while something moves about under a panel. Two panels' dimming may be alike, so each is told
  // apart by how many alike come before it.
  const Piece piece = pieces_[p];
  const auto alike = std::count_if(pieces_.begin(), pieces_.begin() + p,
                                   [&](const Piece& other) { return other.digest == piece.digest; });
  const std::uint64_t key = Finish(Fold(piece.digest, static_cast<std::uint64_t>(alike)));
  if (auto before = std::ranges::find(shownSplits_, key, &Split::key); before != shownSplits_.end()) {
    passed = passed.Joined(before->passed);
  }
  const auto [from, to] = corners;
  const float left = std::max(from.x, static_cast<float>(passed.left * kTile));
  const float right = std::min(to.x, static_cast<float>(std::min((passed.right + 1) * kTile, window.right + 1)));
  const float top = std::max(from.y, static_cast<float>(passed.bottom * kTile));
  const float bottom = std::min(to.y, static_cast<float>(std::min((passed.top + 1) * kTile, window.top + 1)));
  if (left >= right || top >= bottom) return false;
  // Worth it only when most of it lies elsewhere.
  const double whole = (double{to.x} - from.x) * (double{to.y} - from.y);
  if ((double{right} - left) * (double{bottom} - top) > whole / 2) return false;
  const Added added = added_[piece.added];
  const SDL_Vertex corner = vertices_[added.firstVertex];
  Split split{key, passed, -1, {}, p};
  // Each part is a piece of its own, drawn from its own corners, which split the pixels that the whole drew
  // between them exactly, as they meet at whole pixels.
  auto part = [&](SDL_FPoint at, SDL_FPoint until) {
    const Reach reach = ReachBetween(at.x, at.y, until.x, until.y);
    const int first = static_cast<int>(vertices_.size()), firstIndex = static_cast<int>(indices_.size());
    AddRectangle(at, until, corner.color, corner.tex_coord, corner.tex_coord, vertices_, indices_, first);
    added_.push_back({added.batch, first, 4, firstIndex, 6, 0, added.textureVersion, added.additive});
    std::uint64_t digest = Fold(piece.digest, Bits(at));
    pieces_.push_back(
        {Finish(Fold(digest, Bits(until))), reach, static_cast<int>(added_.size()) - 1, piece.age, piece.restless});
    nextMember_.push_back(-1);
    return static_cast<int>(pieces_.size()) - 1;
  };
  split.inside = part({left, top}, {right, bottom});
  if (from.y < top) split.outside.push_back(part(from, {to.x, top}));
  if (from.x < left) split.outside.push_back(part({from.x, top}, {left, bottom}));
  if (right < to.x) split.outside.push_back(part({right, top}, {to.x, bottom}));
  if (bottom < to.y) split.outside.push_back(part({from.x, bottom}, to));
  splits_.push_back(std::move(split));
  return true;
}

std::vector<Renderer::Layer>::iterator Renderer::GrownFrom(const Step& step, Layer& layer, const Reach& window) {
  auto best = resident_.end();
  std::vector<int> kept, most;
  for (auto base = resident_.begin(); base != resident_.end(); ++base) {
    // One left for a screen that may well be come back to is kept as it is.
    if (!base->drawn || Awaited(*base)) continue;
    // The pieces that both begin with.
    int over = 0;
    for (int p = step.firstPiece;
         p >= 0 && over < std::ssize(base->digests) && pieces_[p].digest == base->digests[over]; p = nextMember_[p]) {
      ++over;
    }
    if (over == 0) continue;
    // Its tiles that only those touch hold what they drew, in both.
    kept.clear();
    auto tile = layer.tiles.begin();
    for (std::size_t t = 0; t < base->tiles.size(); ++t) {
      if (base->lastPiece[t] >= over) continue;
      tile = std::lower_bound(tile, layer.tiles.end(), base->tiles[t]);
      if (tile != layer.tiles.end() && *tile == base->tiles[t]) kept.push_back(*tile);
    }
    if (kept.size() > most.size()) {
      best = base;
      most.swap(kept);
      layer.over = over;
    }
  }
  if (best == resident_.end()) return best;
  std::vector<int> fresh;
  std::ranges::set_difference(layer.tiles, most, std::back_inserter(fresh));
  layer.fresh = RunsOf(fresh, window);
  // The pieces shared are drawn once for each run of tiles drawn anew: worth it only where the other's picture holds
  // most of the tiles, in a few runs, and where that hands the driver no more than a few draws of them, as each costs
  // it about as much as drawing a layer's piece anew.
  constexpr int kMostRunsAnew = 16, kMostSharedDrawn = 128;
  if (2 * most.size() < layer.tiles.size() || std::ssize(layer.fresh) > kMostRunsAnew ||
      std::ssize(layer.fresh) * layer.over > kMostSharedDrawn) {
    layer.over = 0;
    layer.fresh.clear();
    return resident_.end();
  }
  return best;
}

void Renderer::Plan(const Reach& window) {
  constexpr int kStepsLookedBack = 48;
  // A layer is worth drawing once when what it holds would fill its tiles so many times over.
  constexpr double kLeastFillToLayer = 1.5;
  // One that would fill it a little less is kept too, where no such layer needs its tiles.
  constexpr double kLeastFillToSpareLayer = 1.4;
  constexpr std::int64_t kLeastLayerArea = 64 * 64;
  // A rectangle of one colour is split around what moves under the layer it would join when it is at least so large.
  constexpr std::int64_t kLeastSplitArea = 16 * kTile * kTile;

  // A still piece joins the latest layer that nothing drawn since touches where it does: drawn there instead, it
  // gives every pixel the same colour.
  steps_.clear();
  shownCount_ = static_cast<int>(pieces_.size());
  nextMember_.assign(pieces_.size(), -1);
  splits_.clear();
  auto join = [&](int s, int p) {
    Step& step = steps_[s];
    nextMember_[step.lastPiece] = p;
    step.lastPiece = p;
    step.reach = step.reach.Joined(pieces_[p].reach);
    step.unsettled = step.unsettled || !pieces_[p].IsSettled();
  };
  for (int p = 0; p < shownCount_; ++p) {
    const Piece piece = pieces_[p];
    const bool still = piece.IsStill();
    if (still) {
      // A large rectangle of one colour, as a panel's dimming, may pass over what has moved since in the tiles where
      // that lies, and join the layer elsewhere.
      const std::optional<std::pair<SDL_FPoint, SDL_FPoint>> flat =
          piece.reach.area() >= kLeastSplitArea ? FlatCorners(piece) : std::nullopt;
      int joined = -1;
      Reach passed = kNoReach;
      for (int s = std::ssize(steps_) - 1; s >= 0 && s >= std::ssize(steps_) - kStepsLookedBack; --s) {
        if (steps_[s].layer && steps_[s].Takes(piece)) {
          joined = s;
          break;
        }
        if (!steps_[s].reach.Meets(piece.reach)) continue;
        if (!flat) break;
        const Reach& reach = steps_[s].reach;
        const Reach tiles{
            std::clamp(reach.left, 0, window.right) / kTile, std::clamp(reach.bottom, 0, window.top) / kTile,
            std::clamp(reach.right, 0, window.right) / kTile, std::clamp(reach.top, 0, window.top) / kTile};
        passed = passed.empty() ? tiles : passed.Joined(tiles);
      }
      if (joined >= 0 && passed.empty()) {
        join(joined, p);
        continue;
      }
      if (joined >= 0 && flat && SplitAround(p, *flat, passed, window)) {
        const Split& split = splits_.back();
        for (int part : split.outside) join(joined, part);
        steps_.push_back({pieces_[split.inside].reach, true, false, 0, split.inside, split.inside, 0, -1,
                          piece.layerBefore, !piece.IsSettled()});
        continue;
      }
    }
    steps_.push_back({piece.reach, still, false, 0, p, p, 0, -1, piece.layerBefore, !piece.IsSettled()});
  }

  auto inWindow = [&](const Reach& reach) {
    return Reach{std::max(reach.left, window.left), std::max(reach.bottom, window.bottom),
                 std::min(reach.right, window.right), std::min(reach.top, window.top)};
  };
  std::vector<int> candidates;
  const int tileColumns = window.right / kTile + 1;
  stepOfTile_.assign(static_cast<std::size_t>(tileColumns) * (window.top / kTile + 1), 0);
  for (int s = 0; s < std::ssize(steps_); ++s) {
    Step& step = steps_[s];
    if (!step.layer) continue;
    step.reach = inWindow(step.reach);
    double fill = 0;
    std::uint64_t key = 0;
    // It is drawn into, and shown from, the tiles that its pieces touch, which may be far fewer than its bounds hold,
    // as a panel's and a button's across the window from it.
    const int stamp = s + 1;
    std::int64_t area = 0;
    for (int p = step.firstPiece; p >= 0; p = nextMember_[p]) {
      const Reach reach = inWindow(pieces_[p].reach);
      fill += static_cast<double>(reach.area());
      key = Fold(key, pieces_[p].digest);
      if (reach.empty()) continue;
      for (int row = reach.bottom / kTile; row <= reach.top / kTile; ++row) {
        for (int column = reach.left / kTile; column <= reach.right / kTile; ++column) {
          int& marked = stepOfTile_[static_cast<std::size_t>(row) * tileColumns + column];
          if (marked == stamp) continue;
          marked = stamp;
          area += std::int64_t{std::min(kTile, window.right + 1 - column * kTile)} *
                  std::min(kTile, window.top + 1 - row * kTile);
        }
      }
    }
    step.key = Finish(key);
    step.saves = fill - static_cast<double>(area);
    step.spare = fill < kLeastFillToLayer * area;
    if (area >= kLeastLayerArea && fill >= kLeastFillToSpareLayer * area) candidates.push_back(s);
  }
  // Layers are drawn into pictures where they lie in the window, and share one as long as they draw on different
  // tiles. Two of the window's size, as each costs a window's pixels in memory whatever it holds: enough for still
  // content below a moving backdrop and above it. A layer that would draw where both already hold another goes into a
  // third, of the size it needs; or else it is drawn piece by piece. The sprites kept out of sight make room for all
  // three, so they never take more memory than the budget.
  constexpr int kWholeSheets = 2, kSheets = kWholeSheets + 1;
  if (sheetWidth_ != window.right + 1 || sheetHeight_ != window.top + 1) {
    for (int sheet = 0; sheet < std::ssize(sheets_); ++sheet) ReleaseSheet(sheet);
    sheetWidth_ = window.right + 1;
    sheetHeight_ = window.top + 1;
    sheets_.resize(kSheets);
    for (int sheet = 0; sheet < kWholeSheets; ++sheet) {
      sheets_[sheet].width = sheetWidth_;
      sheets_[sheet].height = sheetHeight_;
    }
  }
  // Those worth most first; among them, those already in a picture, as they cost nothing; then those that save the
  // most.
  auto residentWith = [&](std::uint64_t key) { return std::ranges::find(resident_, key, &Layer::key); };
  std::ranges::stable_sort(candidates, [&](int a, int b) {
    if (steps_[a].spare != steps_[b].spare) return !steps_[a].spare;
    const bool aIn = residentWith(steps_[a].key) != resident_.end(),
               bIn = residentWith(steps_[b].key) != resident_.end();
    return aIn != bIn ? aIn : steps_[a].saves > steps_[b].saves;
  });
  const int columns = window.right / kTile + 1, rows = window.top / kTile + 1;
  const std::size_t tileCount = static_cast<std::size_t>(columns) * rows;
  owned_.assign(tileCount * kSheets, false);
  auto freeIn = [&](const Layer& layer, int sheet) {
    const Sheet& in = sheets_[sheet];
    return std::ranges::none_of(layer.tiles, [&](int tile) {
      const int x = tile % columns * kTile, y = tile / columns * kTile;
      return owned_[sheet * tileCount + tile] || x < in.left || y < in.top || x >= in.left + in.width ||
             y >= in.top + in.height;
    });
  };
  // Fits the third picture to a layer, when no layer holds it yet.
  auto fitTo = [&](const Layer& layer) {
    Reach tiles = kNoReach;
    for (const Reach& run : layer.runs) tiles = tiles.empty() ? run : tiles.Joined(run);
    Sheet& fitted = sheets_[kWholeSheets];
    if (fitted.left != tiles.left || fitted.top != tiles.bottom || fitted.width != tiles.right - tiles.left + 1 ||
        fitted.height != tiles.top - tiles.bottom + 1) {
      ReleaseSheet(kWholeSheets);
      fitted.left = tiles.left;
      fitted.top = tiles.bottom;
      fitted.width = tiles.right - tiles.left + 1;
      fitted.height = tiles.top - tiles.bottom + 1;
    }
  };
  std::vector<std::pair<int, Layer>> toDraw;
  std::vector<bool> used(kSheets, false);
  for (int s : candidates) {
    Step& step = steps_[s];
    Layer layer;
    if (auto found = residentWith(step.key); found != resident_.end()) {
      layer = std::move(*found);
      resident_.erase(found);
      if (!freeIn(layer, layer.sheet)) continue;
    } else {
      layer.key = step.key;
      TilesOf(step, window, layer);
      layer.runs = RunsOf(layer.tiles, window);
      // Rectangles drawn alone: drawn as they are, where they show.
      if (layer.runs.empty()) continue;
      // One that begins with the same pieces as a layer kept, as a chat panel's with or without its latest message,
      // is drawn over that one's picture, anew only where that holds more than those pieces drew, or nothing.
      if (auto base = GrownFrom(step, layer, window); base != resident_.end() && freeIn(layer, base->sheet)) {
        const Layer* grown = &*base;
        if (std::ranges::none_of(resident_, [&](const Layer& kept) {
              return &kept != grown && kept.sheet == grown->sheet && Overlap(kept.tiles, layer.tiles);
            })) {
          layer.sheet = base->sheet;
          resident_.erase(base);
          for (int tile : layer.tiles) owned_[layer.sheet * tileCount + tile] = true;
          used[layer.sheet] = true;
          toDraw.emplace_back(s, std::move(layer));
          continue;
        }
      }
      layer.over = 0;
      layer.fresh.clear();
      // Where it draws over no layer left as most of the frame changed, so that a screen come back to at once finds
      // its own: in a picture already made, or one made for it while such a screen settles. Or else, as ever, where
      // this frame leaves room.
      auto keeps = [&](int sheet) {
        return std::ranges::any_of(resident_, [&](const Layer& kept) {
          return kept.sheet == sheet && Awaited(kept) && Overlap(kept.tiles, layer.tiles);
        });
      };
      // The fitted picture is made anew for another layer, which loses all it holds.
      const bool fittedKeeps = std::ranges::any_of(
          resident_, [&](const Layer& kept) { return kept.sheet == kWholeSheets && Awaited(kept); });
      const bool mayMake = frames_ - cameBack_ <= Piece::kStillFrames;
      layer.sheet = 0;
      while (layer.sheet < kWholeSheets &&
             !((mayMake || sheets_[layer.sheet].picture.handle) && freeIn(layer, layer.sheet) && !keeps(layer.sheet))) {
        ++layer.sheet;
      }
      if (layer.sheet == kWholeSheets && (!mayMake || used[kWholeSheets] || step.spare || fittedKeeps)) {
        layer.sheet = 0;
        while (layer.sheet < kWholeSheets && !freeIn(layer, layer.sheet)) ++layer.sheet;
      }
      // A small layer that would draw over one kept and shown lately, which may well be shown again, as a chat list's
      // over the panel's input bar once a message has gone from it, goes into the third picture, while that holds
      // nothing that a screen come back to waits for: else each would draw over the other as they are shown in turn.
      if (layer.sheet < kWholeSheets && !step.spare && !used[kWholeSheets] && !fittedKeeps &&
          4 * layer.tiles.size() <= tileCount && std::ranges::any_of(resident_, [&](const Layer& kept) {
            return kept.sheet == layer.sheet && frames_ - kept.lastShown <= Piece::kStillFrames &&
                   Overlap(kept.tiles, layer.tiles);
          })) {
        layer.sheet = kWholeSheets;
      }
      if (layer.sheet == kWholeSheets && !freeIn(layer, layer.sheet)) {
        if (used[layer.sheet] || step.spare) continue;
        fitTo(layer);
      }
      if (!MakeSheet(layer.sheet)) continue;
      // Drawn over, a layer kept there is no more.
      std::erase_if(resident_,
                    [&](const Layer& kept) { return kept.sheet == layer.sheet && Overlap(kept.tiles, layer.tiles); });
    }
    if (layer.runs.empty()) continue;
    for (int tile : layer.tiles) owned_[layer.sheet * tileCount + tile] = true;
    used[layer.sheet] = true;
    toDraw.emplace_back(s, std::move(layer));
  }
  // Layers that this frame does not draw give up their tiles, and a picture that holds none is given back while
  // pictures load, as while screens change, so that it never adds to what loading the next screen takes. Otherwise it
  // is kept a little: a list that scrolls with every message forms its layer anew a few frames later, and making a
  // picture of the window's size costs the driver more than drawing one.
  // Those it does not draw from are kept a while, as long as their pictures are, and nothing is drawn over them.
  std::erase_if(resident_, [&](const Layer& kept) { return frames_ - kept.lastShown > kFramesRemembered; });
  for (Layer& kept : resident_) kept.awaited = Awaited(kept);
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    if (used[sheet]) {
      sheets_[sheet].lastUsed = frames_;
    } else if (!sprites_.Settled() || frames_ - sheets_[sheet].lastUsed >= kFramesRemembered) {
      ReleaseSheet(sheet);
    }
  }
  std::size_t held = 0;
  for (const Sheet& sheet : sheets_) {
    if (sheet.picture.handle) held += static_cast<std::size_t>(sheet.width) * sheet.height * 4;
  }
  for (const Kept& kept : kept_) {
    held += static_cast<std::size_t>(kept.bounds.right - kept.bounds.left + 1) *
            (kept.bounds.top - kept.bounds.bottom + 1) * 4;
  }
  sprites_.HoldElsewhere(held);
  for (auto& [s, layer] : toDraw) {
    if (!layer.drawn) {
      const bool drew = DrawLayer(steps_[s], layer);
      layer.over = 0;
      layer.fresh.clear();
      if (!drew) continue;
      layer.digests.clear();
      for (int p = steps_[s].firstPiece; p >= 0; p = nextMember_[p]) layer.digests.push_back(pieces_[p].digest);
      layer.opaque.clear();
      layer.opaqueRead = false;
    }
    layer.drawn = true;
    layer.lastShown = frames_;
    layer.awaited = false;
    steps_[s].resident = static_cast<int>(resident_.size());
    for (int p = steps_[s].firstPiece; p >= 0; p = nextMember_[p]) pieces_[p].inLayer = layer.key;
    resident_.push_back(std::move(layer));
  }
  // Which tiles a layer covers whole is read back from its picture, which waits for the driver to draw all it was
  // handed, so only once something lies under it that it could hide.
  for (int s = 1; s < std::ssize(steps_); ++s) {
    if (steps_[s].resident >= 0 && !resident_[steps_[s].resident].opaqueRead) ReadOpaque(resident_[steps_[s].resident]);
  }
  // A piece split is taken to be drawn with the layer that its parts around join.
  for (const Split& split : splits_) {
    if (!split.outside.empty()) pieces_[split.whole].inLayer = pieces_[split.outside.front()].inLayer;
  }

  Hide(window);
  drawn_.clear();
  veilAt_ = -1;
  const SDL_Color white{255, 255, 255, 255};
  for (int s = 0; s < std::ssize(steps_); ++s) {
    const Step& step = steps_[s];
    if (step.resident < 0) {
      for (int p = step.firstPiece; p >= 0; p = step.layer ? nextMember_[p] : -1) {
        if (hidden_[p]) continue;
        if (veilAt_ < 0 && cutOf_[p] < 0 && IsVeil(pieces_[p], window)) {
          veilAt_ = static_cast<int>(drawn_.size());
          continue;
        }
        if (cutOf_[p] >= 0) {
          AddPieceInside(pieces_[p], cuts_[cutOf_[p]]);
        } else {
          AddPiece(pieces_[p]);
        }
      }
      continue;
    }
    for (int p = step.firstPiece; p >= 0; p = nextMember_[p]) {
      if (cutOf_[p] >= 0) AddPieceInside(pieces_[p], cuts_[cutOf_[p]]);
    }
    // Its tiles of one colour, a run of those alike at a time.
    const std::vector<std::pair<int, std::array<std::uint8_t, 4>>>& flat = shownFlat_[s];
    if (!flat.empty()) {
      const int columns = window.right / kTile + 1;
      const int first = static_cast<int>(vertices_.size());
      const int firstIndex = static_cast<int>(indices_.size());
      Reach drawnReach = kNoReach;
      for (std::size_t i = 0; i < flat.size();) {
        const auto& [tile, colour] = flat[i];
        int end = tile;
        while (++i < flat.size() && flat[i].first == end + 1 && (end + 1) % columns != 0 && flat[i].second == colour) {
          ++end;
        }
        const Reach run{tile % columns * kTile, tile / columns * kTile,
                        std::min((end % columns + 1) * kTile - 1, window.right),
                        std::min((tile / columns + 1) * kTile - 1, window.top)};
        drawnReach = drawnReach.empty() ? run : drawnReach.Joined(run);
        AddRectangle({static_cast<float>(run.left), static_cast<float>(run.bottom)},
                     {static_cast<float>(run.right + 1), static_cast<float>(run.top + 1)},
                     {colour[0], colour[1], colour[2], colour[3]}, {0, 0}, {0, 0}, vertices_, indices_, first);
      }
      drawn_.push_back({nullptr, Blend::Premultiplied, first, static_cast<int>(vertices_.size()) - first, firstIndex,
                        static_cast<int>(indices_.size()) - firstIndex, drawnReach});
    }
    const Layer& layer = resident_[step.resident];
    if (shownRuns_[s].empty()) continue;
    const Sheet& sheet = sheets_[layer.sheet];
    const float width = static_cast<float>(sheet.width), height = static_cast<float>(sheet.height);
    const float left = static_cast<float>(sheet.left), top = static_cast<float>(sheet.top);
    const int first = static_cast<int>(vertices_.size());
    const int firstIndex = static_cast<int>(indices_.size());
    Reach drawnReach = kNoReach;
    for (const Reach& run : shownRuns_[s]) {
      drawnReach = drawnReach.empty() ? run : drawnReach.Joined(run);
      const float x0 = static_cast<float>(run.left), x1 = static_cast<float>(run.right + 1);
      const float y0 = static_cast<float>(run.bottom), y1 = static_cast<float>(run.top + 1);
      AddRectangle({x0, y0}, {x1, y1}, white, {(x0 - left) / width, (y0 - top) / height},
                   {(x1 - left) / width, (y1 - top) / height}, vertices_, indices_, first);
    }
    drawn_.push_back({&sheet.picture, Blend::Premultiplied, first, static_cast<int>(vertices_.size()) - first,
                      firstIndex, static_cast<int>(indices_.size()) - firstIndex, drawnReach});
  }
}

void Renderer::Present() {
  SDL_Renderer* renderer = renderer_.get();
  if (std::exchange(hasPresented_, true) && std::string_view(Sdl().GetCurrentVideoDriver()) == "offscreen") {
    // No display holds the loop back, so undrawn frames would pile up in the driver. Reading a pixel waits for the
    // last.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    Sdl().RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  int width = 0, height = 0;
  Sdl().GetRendererOutputSize(renderer, &width, &height);
  const Reach window{0, 0, width - 1, height - 1};
  Measure();
  Match();
  Recall();
  AgeAsSetAside();
  Plan(window);
  Order(drawn_);
  SDL_Color clear = ToBytes(under_.value_or(kBackground));
  if (veilAt_ >= 0) {
    DarkenUnderVeil();
    Darken(clear, veilKept_);
  }
  auto draw = [&] {
    Sdl().SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    Sdl().RenderClear(renderer);
    Sdl().SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    DrawGroups(drawn_, nullptr);
  };
  draw();
  shown_.handle.reset();
  if (std::exchange(keepsNext_, false)) {
    // The same again into a picture, as the window cannot be read once shown.
    const bool counting = countingPixels.exchange(false);
    shown_.handle.reset(Sdl().CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (shown_.handle && Sdl().SetRenderTarget(renderer, shown_.handle.get()) == 0) {
      draw();
      Sdl().SetRenderTarget(renderer, nullptr);
    } else {
      shown_.handle.reset();
    }
    countingPixels = counting;
  }
  // The parts of pieces split around what moved are the frame's own.
  pieces_.resize(shownCount_);
  shownPieces_.swap(pieces_);
  shownSplits_.swap(splits_);
  Sdl().RenderPresent(renderer);
}

bool Renderer::ReadShown(Picture& picture) {
  if (!shown_.handle) return false;
  int width = 0, height = 0;
  Sdl().QueryTexture(shown_.handle.get(), nullptr, nullptr, &width, &height);
  picture = {width, height, {}};
  const bool read = ReadUpTo(shown_, height, picture);
  shown_.handle.reset();
  return read;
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
