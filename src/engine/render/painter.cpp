/*
 * Walks a tree of nodes from back to front and turns what their graphics ask for into triangles in
 * pixels, which go to the renderer. Draw first looks for the topmost node that opaquely covers the
 * window, and DrawTree then leaves out what lies behind it. Graphics call back into the fill,
 * stroke, sprite and glyph methods, which read the current transform, alpha, grey state and clip.
 * These build their shape in the shared mesh_ and triangles_, and EmitMesh sends it, cutting it to
 * the masks where needed, and empties both. Pushes and pops of clips and transforms must pair up.
 */
#include "engine/render/painter.h"

#include <array>

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/widgets/graphic.h"

namespace veyra {
namespace {

// Just under half a step of a byte: 255 / 512 is 0.498, which rounds to zero.
constexpr float kInvisible = 1.0f / 512;
// Swapped, with max as min, it is the empty bounds that Include grows from. As the core of the
// outermost clip it lets meshes through uncut when there is no mask.
constexpr Rect kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};
// Inverted, so that no point lies in it, and its intersection with another rectangle stays
// inverted. It is the core of a clip for which no plain inside is known.
constexpr Rect kNowhere{{1, 1}, {0, 0}};

// Corners pick their points from a circle of this many steps a quarter.
constexpr int kQuarterSteps = 24;
// One point more than the steps, so that each quarter has both its ends: the last one reads points
// 72 to 96 without wrapping round.
const auto kCircle = [] {
  std::array<Vec2, 4 * kQuarterSteps + 1> points;
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = Direction(90.0f * i / kQuarterSteps);
  return points;
}();

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }
// Scaling and mirroring pass, a turn does not, not even one of 90 degrees.
bool IsUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }
float Largest(const Corners& c) { return std::max({c.topLeft, c.topRight, c.bottomRight, c.bottomLeft}); }

// Start from kEverywhere with its corners swapped, so that the first point sets both min and max.
void Include(Rect& bounds, Vec2 point) {
  bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
            {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
}

/// Where a rectangle lies in another, as fractions of that one.
Rect FractionsOf(const Rect& whole, const Rect& part) {
  // The whole must have a size, but the part may be a single point or stick out: 0.25 to 0.75
  // within 0 to 0.5 gives 0.5 to 1.5.
  Vec2 scale{1 / whole.size().x, 1 / whole.size().y};
  return {(part.min - whole.min) * scale, (part.max - whole.min) * scale};
}

}  // namespace

// The first clip is the window itself, with no edges to cut along. It stays for the painter's
// life, so clips_.back() is valid throughout, and more than one clip means that a mask is in
// force.
Painter::Painter(Renderer& renderer, const Transform& toPixels, const Rect& pixels)
    : renderer_(renderer), transform_(toPixels), clips_{{pixels, kEverywhere, 0}} {}

void Painter::Draw(Node& root) {
  const Rect rect = root.rect();
  // Has to come first: it leaves in wayToCover_ the path that DrawTree takes from the back as it
  // descends.
  FindCover(root, rect);
  DrawTree(root, rect);
}

// Searches from the last child to the first, since later children lie on top, and a node's own
// graphics last, since they lie under its children. On success each ancestor appends its child's
// index, deepest first: for child 0 of the root's child 2 the way is {0, 2}, and the root takes
// the 2 off the end. A mask, a fading group or a turned transform rules out the whole subtree, as
// it might not cover the window.
bool Painter::FindCover(Node& node, const Rect& rect) {
  if (node.mask || (node.group && node.group->alpha < 1) || !IsUpright(transform_)) return false;
  for (int i = node.childCount() - 1; i >= 0; --i) {
    Node& child = node.child(i);
    if (!child.shown()) continue;
    // The transform must be the child's during the search, because both the bounds test and
    // FillsOpaquely measure with it.
    Transform outer = std::exchange(transform_, transform_ * child.ToParentWithin(rect));
    bool found = FindCover(child, child.RectWithin(rect));
    transform_ = outer;
    if (!found) continue;
    // Only the cover's direct parent gets here with its own child as cover_; for ancestors further
    // up the child is merely on the way.
    if (cover_ == &child) FindMix(node, i, rect);
    wayToCover_.push_back(i);
    return true;
  }
  if (node.graphics.empty() || !OverWholeWindow(transform_.Bounds(rect))) return false;
  cover_ = &node;
  // One opaque graphic is enough, whatever the node's others are, as they lie over or under it
  // within the same node.
  return std::ranges::any_of(node.graphics, [&](Graphic* graphic) {
    return graphic->enabled() && graphic->alpha() >= 1 && graphic->FillsOpaquely(*this, rect);
  });
}

// The bounds may fall short of the window by a tenth of a pixel on a side, while the centres of
// the outermost pixels lie half a pixel in.
bool Painter::OverWholeWindow(const Rect& bounds) const {
  // Every pixel's centre lies inside, even where the edge is rounded to the pixel.
  return Encloses(bounds, clips_.front().bounds.Inset({0.1f}));
}

// Looks for a translucent flat colour right over the covering picture, so that both can be drawn
// as one: the colour goes under, already weighed by its alpha, and the picture is added, weighed
// by the rest. Only the first shown sibling after the cover counts, because anything between the
// two would have to lie under the colour. On failure mix_ stays as it was and both are drawn as
// usual.
void Painter::FindMix(Node& parent, int cover, const Rect& parentRect) {
  // Only a picture alone, with nothing drawn over it before the colour.
  const Node& covering = parent.child(cover);
  int enabled = 0;
  for (Graphic* graphic : covering.graphics) enabled += graphic->enabled();
  if (enabled != 1 || !dynamic_cast<const Image*>(covering.graphics.front()) || !covering.graphics.front()->enabled()) {
    return;
  }
  for (int i = 0; i < covering.childCount(); ++i) {
    if (covering.child(i).shown()) return;
  }
  for (int i = cover + 1; i < parent.childCount(); ++i) {
    Node& next = parent.child(i);
    if (!next.shown()) continue;
    const Transform placed = transform_ * next.ToParentWithin(parentRect);
    const Rect rect = next.RectWithin(parentRect);
    const auto first = std::ranges::find_if(next.graphics, [](Graphic* graphic) { return graphic->enabled(); });
    // A greyed node would change the colour, and a turned, collapsed or smaller one would not tint
    // every pixel of the picture.
    if (next.greyed || first == next.graphics.end() || !IsUpright(placed) || !std::isnormal(placed.Determinant()) ||
        !OverWholeWindow(placed.Bounds(rect))) {
      return;
    }
    std::optional<Color> color = (*first)->FlatColor();
    if (!color) return;
    // The group's alpha would have been applied while drawing; here it must be part of the weight
    // beforehand. An alpha of 0.5 becomes 128 / 255, about 0.502.
    if (next.group) color->a *= Clamp01(next.group->alpha);
    // As the renderer weighs it, in steps of a byte.
    color->a = std::round(Clamp01(color->a) * 255) / 255;
    if (color->a > kInvisible && color->a < 1) mix_ = {&covering, &next, *color};
    return;
  }
}

bool Painter::IsOpaque(const Sprite& sprite, Vec2 size, bool hoped) {
  // The width at which the whole sprite fills the size both ways: a sprite of 200 by 100 over 100
  // by 100 units counts as 200 wide. DrawSprite measures a whole sprite the same way, so both ask
  // for the same level. Without a level the answer is the caller's guess.
  float width = std::max(size.x, size.y * sprite.size().x / sprite.size().y);
  const SpriteLevel* level = renderer_.sprites().Find(sprite, width * PixelsPerUnit(), false);
  return level ? level->opaque : hoped;
}

// On the way to the cover, a node's own graphics and the children before the way are skipped, as
// the cover hides them. At the cover itself the way is used up, so it and what follows are drawn
// in full. Alpha and grey add up going down and are put back at the end.
void Painter::DrawTree(Node& node, const Rect& rect) {
  bool behindCover = !wayToCover_.empty();
  int firstChild = behindCover ? wayToCover_.back() : 0;
  if (behindCover) wayToCover_.pop_back();
  float outerAlpha = alpha_;
  bool outerGrey = grey_;
  if (node.group) alpha_ *= Clamp01(node.group->alpha);
  grey_ |= node.greyed;
  if (alpha_ > kInvisible) {
    // Under a greyed ancestor the picture would turn grey but the colour laid under it would not,
    // so then the two are drawn apart.
    if (&node == mix_.cover && !grey_) {
      const Color& over = mix_.color;
      mixing_ = mix_.mixed = renderer_.LayUnder({over.r * over.a, over.g * over.a, over.b * over.a, 1});
    }
    // The colour is already in the picture, so the first enabled graphic of its node is left out,
    // once; the exchange in the loop lets the rest draw.
    bool mixedOver = &node == mix_.over && mix_.mixed;
    for (Graphic* graphic : node.graphics) {
      if (!graphic->enabled() || behindCover || std::exchange(mixedOver, false)) continue;
      Guarded([&] { graphic->OnDraw(*this, rect); });
    }
    mixing_ = false;
    // The mask goes on after the node's own graphics, so it cuts only the children. The visibility
    // test then already sees the mask's bounds.
    if (node.mask) PushClip(rect, node.mask->corners);
    if (!node.mask || IsVisible(rect)) {
      for (int i = firstChild; i < node.childCount(); ++i) DrawChild(node.child(i), rect);
    }
    if (node.mask) PopClip();
  }
  alpha_ = outerAlpha;
  grey_ = outerGrey;
}

void Painter::DrawChild(Node& node, const Rect& parentRect) {
  if (!node.shown()) return;
  Transform outer = transform_;
  transform_ = outer * node.ToParentWithin(parentRect);
  const Rect rect = node.RectWithin(parentRect);
  bool skipped = !std::isnormal(transform_.Determinant());
  // Only under a mask and only for nodes with children. A row of 400 by 80 is skipped when it lies
  // more than 400 units outside on some side. A node without a size says nothing about where its
  // children lie, so it is not skipped.
  if (!skipped && clips_.size() > 1 && node.childCount() > 0) {
    // The rows of a long list lie far outside its mask. Children may stick out, but hardly by their parent's size.
    Vec2 size = rect.size();
    skipped = size.x > 0 && size.y > 0 && !IsVisible(rect.Inset({-std::max(size.x, size.y)}));
  }
  if (!skipped && !(node.pressedAsPicture && DrawAsPicture(node, rect, outer * Rested(node, parentRect))))
    DrawTree(node, rect);
  transform_ = outer;
}

// Sets the press scale to one just long enough to ask where the node would lie unpressed.
Transform Painter::Rested(Node& node, const Rect& parentRect) {
  const float pressed = std::exchange(node.pressScale, 1.0f);
  const Transform rested = node.ToParentWithin(parentRect);
  node.pressScale = pressed;
  return rested;
}

// Draws the node as it looks at rest into a picture, which the renderer then places scaled, so
// that text and sprites keep the sizes they have at rest during the press. False means that
// nothing was drawn and the caller must draw the tree itself.
bool Painter::DrawAsPicture(Node& node, const Rect& rect, const Transform& rested) {
  // Under a mask, the picture would be cut where the mask lies around it at rest, and on the way to a cover, what
  // comes before the cover is left out.
  if (node.pressScale == 1 || clips_.size() > 1 || !wayToCover_.empty() || !std::isnormal(rested.Determinant()))
    return false;
  // Asked last, since once a picture has begun it has to be ended.
  if (!renderer_.BeginPicture()) return false;
  const Transform pressed = std::exchange(transform_, rested);
  DrawTree(node, rect);
  transform_ = pressed;
  // Takes pixels at rest to pixels when pressed: with a scale of 2 at rest and 1.9 pressed, it
  // shrinks by 0.95. This is why the rested transform must be invertible.
  renderer_.EndPicture(reinterpret_cast<std::uintptr_t>(&node), pressed * rested.Inverse());
  return true;
}

// The inner transform applies first, then the one in force. Each push needs its pop, in reverse
// order.
void Painter::PushTransform(const Transform& inner) {
  outerTransforms_.push_back(transform_);
  transform_ = transform_ * inner;
}

void Painter::PopTransform() {
  transform_ = outerTransforms_.back();
  outerTransforms_.pop_back();
}

// The larger of the two scales, so that under an uneven one textures are fine enough both ways.
float Painter::PixelsPerUnit() const { return std::max(transform_.xAxis.Length(), transform_.yAxis.Length()); }
// Compares bounding boxes, so a turned rectangle may count as visible while just outside, but one
// that shows is not missed.
bool Painter::IsVisible(const Rect& rect) const { return transform_.Bounds(rect).Overlaps(clips_.back().bounds); }

Color Painter::Shade(Color color) const {
  color.a *= alpha_;
  return grey_ ? pixels::Greyed(color) : color;
}

// The outline must be convex and anticlockwise, as each edge becomes a half plane that keeps what
// lies to its left. An edge from (0, 0) along (10, 0) has the inward direction (0, 10) and offset
// 0, so the point (3, 2) has depth 20 and is inside. The directions are not of unit length, so
// only the signs and ratios of depths mean anything.
void Painter::PushClip(std::span<const Vec2> outline) {
  // A mirroring transform makes the outline run clockwise, which would turn inside and outside
  // round.
  float turn = transform_.Determinant() > 0 ? 1 : -1;
  Rect bounds{kEverywhere.max, kEverywhere.min};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 from = transform_.Apply(outline[i]);
    Vec2 along = transform_.Apply(outline[(i + 1) % outline.size()]) - from;
    Include(bounds, from);
    // Too short to give a reliable direction. Arcs that meet at the middle of a side repeat their
    // end point, which gives such an edge.
    if (along.Length() < 0.01f) continue;
    Vec2 inward = Vec2{-along.y, along.x} * turn;
    edges_.push_back({inward, inward.x * from.x + inward.y * from.y});
  }
  // The new edges join those of the outer clips in edges_, so whatever passes the list lies inside
  // every mask at once.
  clips_.push_back({bounds.Intersection(clips_.back().bounds), kNowhere, edges_.size()});
}

void Painter::PushClip(const Rect& rect, const Corners& corners) {
  TraceRounded(rect, corners, 0);
  std::vector<Vec2> outline;
  for (const Rim& rim : rim_) outline.push_back(rim.point);
  // Copied before the push, after which clips_.back() is the new clip.
  Rect outerCore = clips_.back().core;
  PushClip(outline);
  // A turned mask keeps the empty core, so its meshes are tested against the edges.
  if (!IsUpright(transform_)) return;
  // A corner's arc stays within three tenths of its radius of both edges.
  float inset = 0.31f * std::min({Largest(corners), rect.size().x / 2, rect.size().y / 2});
  clips_.back().core = transform_.Bounds(rect.Inset({inset})).Intersection(outerCore);
}

// Takes off the edges of the dropped clip only, by the count the clip below recorded. The window's
// clip must stay.
void Painter::PopClip() {
  clips_.pop_back();
  edges_.resize(clips_.back().edgeCount);
}

// Leaves the outline in rim_, anticlockwise from the right end of the top right arc, in the order
// of kCircle's quarters. Radii are raised to leastRadius and then held to half the shorter side,
// so that arcs do not overlap.
void Painter::TraceRounded(const Rect& rect, const Corners& corners, float leastRadius) {
  const std::pair<Vec2, float> anticlockwise[] = {{kTopRight, corners.topRight},
                                                  {kTopLeft, corners.topLeft},
                                                  {kBottomLeft, corners.bottomLeft},
                                                  {kBottomRight, corners.bottomRight}};
  float limit = std::min(rect.size().x, rect.size().y) / 2;
  float pixelsPerUnit = PixelsPerUnit();
  rim_.clear();
  for (int quarter = 0; quarter < 4; ++quarter) {
    auto [place, wanted] = anticlockwise[quarter];
    Vec2 diagonal = place * 2 - Vec2{1, 1};
    float radius = std::min(std::max(wanted, leastRadius), limit);
    // A square corner is one point. Its outward vector is the full diagonal, not of unit length,
    // so that moving it by 1 moves both adjoining edges by 1, as the arcs do.
    if (radius <= 0) {
      const Vec2 corner = rect.At(place);
      rim_.push_back({corner, diagonal, transform_.Apply(corner), transform_.ApplyToVector(diagonal)});
      continue;
    }
    float pixels = radius * pixelsPerUnit;
    // Every stride divides 24, so the last step lands on the quarter's end. A radius of 20 pixels
    // takes every fourth point, 7 in all.
    int stride = pixels < 8 ? 8 : pixels < 24 ? 4 : pixels < 56 ? 3 : pixels < 140 ? 2 : 1;
    Vec2 center = rect.At(place) - diagonal * radius;
    for (int step = 0; step <= kQuarterSteps; step += stride) {
      const Vec2 outward = kCircle[quarter * kQuarterSteps + step];
      const Vec2 point = center + outward * radius;
      rim_.push_back({point, outward, transform_.Apply(point), transform_.ApplyToVector(outward)});
    }
  }
}

// Appends the rim moved outwards by so many units, or inwards when negative. A joined ring is tied
// by two triangles per point to the ring directly before it in mesh_, which must come from the
// same rim_.
void Painter::AddRing(float outwards, const Rect& bounds, Color top, Color bottom, bool joined) {
  int count = static_cast<int>(rim_.size());
  int first = static_cast<int>(mesh_.size());
  bool plain = top == bottom;
  // Written in place: a screen makes some tens of thousands of these a frame.
  mesh_.resize(first + count);
  Vertex* out = mesh_.data() + first;
  for (const Rim& rim : rim_) {
    // Taken from the rim and not from the moved point, so that the rings of a soft edge have the
    // same colour at each point and only the alpha fades.
    Color color = plain ? top : Lerp(bottom, top, (rim.point.y - bounds.min.y) / bounds.size().y);
    *out++ = {rim.placed + rim.placedOutward * outwards, color, {}};
  }
  if (!joined) return;
  const std::size_t firstIndex = triangles_.size();
  triangles_.resize(firstIndex + 6 * count);
  int* index = &triangles_[firstIndex];
  for (int i = 0; i < count; ++i) {
    int here = first + i;
    // The last point joins the first: in a second ring of four, point 7 goes on to point 4, and on
    // the inner side 3 to 0.
    int next = i + 1 < count ? here + 1 : first;
    for (int corner : {here - count, here, next, here - count, next, next - count}) *index++ = corner;
  }
}

// Takes unshaded colours and an empty mesh, as the fan counts its points from zero. The fan works
// because the rim is convex. The soft edge runs half its width to either side of the rim, so the
// rim itself is half covered.
void Painter::FillRim(const Rect& bounds, Color top, Color bottom, float edgeWidth) {
  top = Shade(top);
  bottom = Shade(bottom);
  AddRing(-edgeWidth / 2, bounds, top, bottom, false);
  const int count = static_cast<int>(rim_.size());
  triangles_.resize(std::max(3 * (count - 2), 0));
  for (int i = 2, *index = triangles_.data(); i < count; ++i) {
    for (int corner : {0, i - 1, i}) *index++ = corner;
  }
  if (edgeWidth > 0) AddRing(edgeWidth / 2, bounds, top.WithAlpha(0), bottom.WithAlpha(0), true);
  EmitMesh(nullptr, false);
}

void Painter::FillRounded(const Rect& rect, const Corners& corners, Color top, Color bottom, float blur) {
  if (std::max(top.a, bottom.a) < kInvisible) return;
  if (rect.size().x <= 0 || rect.size().y <= 0 || !IsVisible(rect.Inset({-blur}))) return;
  // A plain upright cover keeps hard edges, so that it meets the window's and its neighbours' without a seam.
  bool hard = blur == 0 && Largest(corners) <= 0 && IsUpright(transform_);
  // At least one pixel, to smooth the edge: at 2 pixels a unit that is 0.5 units. At most the
  // shorter side, so that the inner ring does not cross itself.
  const float edge = hard ? 0 : std::min(std::max(blur, 1 / PixelsPerUnit()), std::min(rect.size().x, rect.size().y));
  // The radius is at least half the blur, since the inner ring moves in by that much and smaller
  // arcs would turn inside out. The grid takes colours already shaded, while FillRim shades them
  // itself.
  if (!hard && DrawAsGrid(rect, corners, blur / 2, edge, 0, Shade(top), Shade(bottom))) return;
  TraceRounded(rect, corners, blur / 2);
  FillRim(rect, top, bottom, edge);
}

// Draws the shape as three by three cells from one prepared corner, mirrored to all four. It
// returns false before touching the mesh, so the caller can trace the rim instead.
bool Painter::DrawAsGrid(const Rect& rect, const Corners& corners, float leastRadius, float edge, float stroke,
                         Color top, Color bottom) {
  const float limit = std::min(rect.size().x, rect.size().y) / 2;
  auto radiusOf = [&](float wanted) { return std::min(std::max(wanted, leastRadius), limit); };
  const float radius = radiusOf(corners.topLeft);
  for (float wanted : {corners.topRight, corners.bottomRight, corners.bottomLeft}) {
    // Compared after limiting, so on a rectangle 10 units high corners of 8 and 30 both count as 5
    // and still share a picture.
    if (std::abs(radiusOf(wanted) - radius) > radius * 1e-3f) return false;
  }
  const float pixelsPerUnit = PixelsPerUnit();
  const GlyphAtlas::Corner& corner =
      renderer_.glyphs().FindCorner(radius * pixelsPerUnit, edge * pixelsPerUnit, stroke * pixelsPerUnit);
  if (!corner.page) return false;
  // Columns and rows from the outer edge to the arcs' centres and out again. A cell between two centres samples the
  // mask past its centre, where it is a straight edge, or wholly inside.
  const float half = edge / 2;
  const float xs[] = {rect.min.x - half, rect.min.x + radius, rect.max.x - radius, rect.max.x + half};
  const float ys[] = {rect.min.y - half, rect.min.y + radius, rect.max.y - radius, rect.max.y + half};
  // From the outer edge to the arc's centre, then back, which mirrors the picture. The two middle
  // values are equal, so the cells between the centres stretch a single line of texels.
  const float us[] = {corner.uv.min.x, corner.uv.max.x, corner.uv.max.x, corner.uv.min.x};
  const float vs[] = {corner.uv.min.y, corner.uv.max.y, corner.uv.max.y, corner.uv.min.y};
  const bool plain = top == bottom;
  mesh_.clear();
  mesh_.resize(16);
  for (int row = 0; row < 4; ++row) {
    // The outer rows lie half an edge beyond the rectangle, where the blend would overshoot.
    const Color color = plain ? top : Lerp(bottom, top, Clamp01((ys[row] - rect.min.y) / rect.size().y));
    for (int column = 0; column < 4; ++column) {
      mesh_[row * 4 + column] = {transform_.Apply({xs[column], ys[row]}), color, {us[column], vs[row]}};
    }
  }
  triangles_.clear();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The middle of a line is empty.
      if (stroke > 0 && row == 1 && column == 1) continue;
      const int first = row * 4 + column;
      for (int corner : {first, first + 1, first + 5, first, first + 5, first + 4}) triangles_.push_back(corner);
    }
  }
  // The middle cell samples the mask wholly inside, opaque where the arc's centre lies a few texels past the edge's
  // soft part, and the renderer hides what lies under it.
  constexpr float kTexelsPastEdge = 5;
  // With an edge of 1 pixel the arc's centre must lie 5.5 pixels in: a radius of 20 gives 19.6 and
  // passes, one of 5 gives 4.9 and does not.
  const bool opaqueMiddle = stroke == 0 && IsUpright(transform_) && xs[1] < xs[2] && ys[1] < ys[2] &&
                            radius * pixelsPerUnit * 0.98f >= edge * pixelsPerUnit / 2 + kTexelsPastEdge;
  Rect middle{kEverywhere.max, kEverywhere.min};
  // Points 5 and 10 are opposite corners of the middle cell. Include puts them in order even when
  // the transform mirrors.
  Include(middle, mesh_[5].position);
  Include(middle, mesh_[10].position);
  EmitMesh(corner.page, false, opaqueMiddle ? &middle : nullptr);
  return true;
}

// The line lies inside the rectangle, its outer edge on the rectangle's. With a width of 4 and
// half of 0.5 the rings lie at 0.5, -0.5, -3.5 and -4.5, clear, solid, solid and clear.
void Painter::StrokeRounded(const Rect& rect, const Corners& corners, float width, Color color) {
  if (rect.size().x <= 0 || rect.size().y <= 0 || !IsVisible(rect)) return;
  // For a line thinner than a pixel the two solid rings fall together instead of crossing.
  float half = std::min(0.5f / PixelsPerUnit(), width / 2);
  Color solid = Shade(color);
  if (DrawAsGrid(rect, corners, 0, 2 * half, width, solid, solid)) return;
  TraceRounded(rect, corners, 0);
  Color clear = solid.WithAlpha(0);
  AddRing(half, rect, clear, clear, false);
  AddRing(-half, rect, solid, solid, true);
  AddRing(half - width, rect, solid, solid, true);
  AddRing(-half - width, rect, clear, clear, true);
  EmitMesh(nullptr, false);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) {
  Vec2 share = style.part.size();
  if (!sprite || rect.size().x <= 0 || rect.size().y <= 0 || share.x <= 0 || share.y <= 0 || !IsVisible(rect)) return;
  // Scaled up from the part to the whole sprite, because levels are chosen by whole width: half a
  // sprite across 100 units asks for one of 200.
  float heightAsWidth = rect.size().y / share.y * sprite.size().x / sprite.size().y;
  float pixelWidth = std::max(rect.size().x / share.x, heightAsWidth) * PixelsPerUnit();
  const SpriteLevel* level = renderer_.sprites().Find(sprite, pixelWidth, grey_);
  if (!level) return;
  // The texture is grey already, so only a real tint needs greying.
  Color tint = style.color.WithAlpha(1) == kWhite ? style.color.WithAlpha(style.color.a * alpha_) : Shade(style.color);
  bool additive = style.additive;
  if (mixing_) {
    // Darkened by the colour's cover, over the colour weighed by it.
    const float kept = 1 - mix_.color.a;
    tint = {tint.r * kept, tint.g * kept, tint.b * kept, tint.a};
    additive = true;
  }
  for (const SpriteLevel::Band& band : level->bands) {
    Rect drawn = style.part.Intersection(band.part);
    if (drawn.size().x <= 0 || drawn.size().y <= 0) continue;
    // Bands cut into cells would meet at points that do not quite lie on each other's edges, and seams would show.
    if (level->bands.size() == 1 &&
        DrawInked(level->ink, band.texture, band.mapped, drawn, rect, style.part, tint, additive)) {
      continue;
    }
    Rect place = FractionsOf(style.part, drawn);
    Rect uv = FractionsOf(band.mapped, drawn);
    const Rect placed{rect.At(place.min), rect.At(place.max)};
    // Sprite parts count from the bottom and texture rows from the top, so the vertical coordinate
    // is turned over.
    Quad(placed, {{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}}, tint, &band.texture, additive,
         level->opaque ? &placed : nullptr);
  }
}

// Draws only the cells of the sprite that hold ink, to spare the pixels of its empty ones. It
// needs an empty mesh, and when it returns false it leaves the mesh and triangles as they were, so
// that the caller can draw a plain quad.
bool Painter::DrawInked(const pixels::InkCells& ink, const Texture& texture, const Rect& mapped, const Rect& drawn,
                        const Rect& rect, const Rect& part, Color tint, bool additive) {
  // Below this the pixels saved hardly pay for the triangles, and the shape is no longer a plain rectangle.
  constexpr float kLeastPixels = 128 * 128;
  constexpr float kLeastCellPixels = 48;
  constexpr float kMostDrawnShare = 0.8f;
  if (ink.empty()) return false;
  const Vec2 units{rect.size().x / part.size().x, rect.size().y / part.size().y};  // Of the whole sprite.
  const Vec2 pixels{units.x * transform_.xAxis.Length(), units.y * transform_.yAxis.Length()};
  if (pixels.x * drawn.size().x * pixels.y * drawn.size().y < kLeastPixels) return false;
  // Cells cut by a mask would meet those not cut at points that do not quite lie on their edges, and seams would show.
  // Placed as a whole quad's corners are, so that the cells meet each other and the neighbouring bands exactly.
  auto placed = [&](Vec2 point) { return transform_.Apply(rect.At(FractionsOf(part, {point, point}).min)); };
  Rect bounds{kEverywhere.max, kEverywhere.min};
  for (Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) Include(bounds, placed(drawn.At(corner)));
  if (!Encloses(clips_.back().core, bounds)) return false;
  // Every so many of the grid's lines, so that a cell drawn is no smaller than a few pixels.
  auto linesOf = [](const std::vector<float>& grid, float from, float to, float pixelsAcross,
                    std::vector<Line>& lines) {
    const int cells = static_cast<int>(grid.size()) - 1;
    // Doubles until the step is wide enough: with cells 16 pixels across it goes 16, 32, 64 and
    // stops at every fourth line.
    int stride = 1;
    while (stride < cells && (grid[stride] - grid[0]) * pixelsAcross < kLeastCellPixels) stride *= 2;
    lines.clear();
    const int first = static_cast<int>(std::ranges::upper_bound(grid, from) - grid.begin()) - 1;
    lines.push_back({from, std::clamp(first, 0, cells - 1)});
    for (int line = 0; line < cells; line += stride) {
      if (grid[line] > from && grid[line] < to) lines.push_back({grid[line], line});
    }
    const int last = static_cast<int>(std::ranges::lower_bound(grid, to) - grid.begin());
    lines.push_back({to, std::clamp(last, 1, cells)});
  };
  linesOf(ink.xs, drawn.min.x, drawn.max.x, pixels.x, inkColumns_);
  linesOf(ink.ys, drawn.min.y, drawn.max.y, pixels.y, inkRows_);
  const int columns = static_cast<int>(inkColumns_.size()) - 1, rows = static_cast<int>(inkRows_.size()) - 1;
  // A cell between two lines is drawn when any of the grid's cells that it overlaps holds ink.
  float drawnArea = 0;
  const std::size_t firstIndex = triangles_.size();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      bool used = false;
      for (int y = inkRows_[row].firstCell; y < inkRows_[row + 1].firstCell && !used; ++y) {
        for (int x = inkColumns_[column].firstCell; x < inkColumns_[column + 1].firstCell && !used; ++x) {
          used = ink.Used(x, y);
        }
      }
      if (!used) continue;
      drawnArea += (inkColumns_[column + 1].at - inkColumns_[column].at) * (inkRows_[row + 1].at - inkRows_[row].at);
      // Points go row by row, columns + 1 to a row. With 3 columns, the cell in row 1 and column 2
      // has the points 6, 7, 11 and 10.
      const int corner = row * (columns + 1) + column;
      for (int index : {corner, corner + 1, corner + columns + 2, corner, corner + columns + 2, corner + columns + 1}) {
        triangles_.push_back(index);
      }
    }
  }
  // Too little would be saved. No points have been added yet, so dropping the triangles undoes
  // everything.
  if (drawnArea > kMostDrawnShare * drawn.size().x * drawn.size().y) {
    triangles_.resize(firstIndex);
    return false;
  }
  for (const Line& y : inkRows_) {
    for (const Line& x : inkColumns_) {
      const Vec2 uv = FractionsOf(mapped, {{x.at, y.at}, {x.at, y.at}}).min;
      mesh_.push_back({placed({x.at, y.at}), tint, {uv.x, 1 - uv.y}});
    }
  }
  // Without a single inked cell there are no triangles, and nothing is drawn, which is still a
  // success.
  EmitMesh(&texture, additive);
  return true;
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float size, Color color) {
  const PlacedGlyph placed[] = {{character, pen}};
  DrawGlyphs(placed, size, color);
}

// Gathers quads as long as they come from the same atlas page, as a mesh has one texture, and
// sends them when the page changes. Glyphs without a page are passed over. The outline is given in
// the same units as the size and looked up as a fraction of it.
void Painter::DrawGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color, float outline) {
  if (size <= 0) return;
  const float pixelSize = size * PixelsPerUnit();
  const Texture* page = nullptr;
  for (const PlacedGlyph& placed : glyphs) {
    const GlyphAtlas::Glyph& glyph = renderer_.glyphs().Find(placed.character, pixelSize, outline / size);
    if (!glyph.page) continue;
    if (page && glyph.page != page) EmitMesh(page, false);
    page = glyph.page;
    // Coloured glyphs bring their own colours and take only the alpha.
    const Color shade = Shade(glyph.coloured ? kWhite.WithAlpha(color.a) : color);
    AppendQuad({placed.pen + glyph.box.min * size, placed.pen + glyph.box.max * size}, glyph.uv, shade);
  }
  if (page) EmitMesh(page, false);
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color, const Texture* texture, bool additive,
                   const Rect* opaque) {
  AppendQuad(rect, uv, color);
  // The opaque rectangle is given in local units and must be upright in pixels; under a turn it is
  // left out.
  if (!opaque || !IsUpright(transform_)) {
    EmitMesh(texture, additive);
    return;
  }
  Rect inPixels{kEverywhere.max, kEverywhere.min};
  Include(inPixels, transform_.Apply(opaque->min));
  Include(inPixels, transform_.Apply(opaque->max));
  EmitMesh(texture, additive, &inPixels);
}

// Only appends, so that a run of glyphs can go out as one mesh.
void Painter::AppendQuad(const Rect& rect, const Rect& uv, Color color) {
  const int first = static_cast<int>(mesh_.size());
  mesh_.resize(first + 4);
  Vertex* out = mesh_.data() + first;
  for (Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
    // Picked and not computed, so that neighbours share their corners exactly.
    Vec2 point{corner.x == 0 ? rect.min.x : rect.max.x, corner.y == 0 ? rect.min.y : rect.max.y};
    *out++ = {transform_.Apply(point), color, uv.At(corner)};
  }
  const std::size_t firstIndex = triangles_.size();
  triangles_.resize(firstIndex + 6);
  int* index = triangles_.data() + firstIndex;
  for (int corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
}

// Empties the mesh even when nothing is visible, since the next shape counts on starting from
// nothing. The opaque rectangle is in pixels and goes along only when the mesh is uncut, as a mask
// may remove part of it.
void Painter::EmitMesh(const Texture* texture, bool additive, const Rect* opaque) {
  Rect bounds{kEverywhere.max, kEverywhere.min};
  for (const Vertex& vertex : mesh_) Include(bounds, vertex.position);
  if (!triangles_.empty() && bounds.Overlaps(clips_.back().bounds)) {
    if (Encloses(clips_.back().core, bounds)) {
      renderer_.Add(mesh_, triangles_, texture, additive, opaque);
    } else {
      // The triangles wholly inside every edge go as they are, together; only those across an edge are cut.
      // A rounded mask has tens of edges, but the points inside its core lie inside all of them.
      const Rect& core = clips_.back().core;
      inside_.resize(mesh_.size());
      for (std::size_t v = 0; v < mesh_.size(); ++v) {
        const Vec2 point = mesh_[v].position;
        inside_[v] = core.Contains(point) || std::ranges::all_of(edges_, [point](const Edge& edge) {
                       return edge.inward.x * point.x + edge.inward.y * point.y - edge.offset >= 0;
                     });
      }
      whole_.clear();
      cut_.clear();
      cutTriangles_.clear();
      for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (inside_[a] && inside_[b] && inside_[c]) {
          whole_.insert(whole_.end(), {a, b, c});
        } else {
          CutToClip(mesh_[a], mesh_[b], mesh_[c]);
        }
      }
      // The cut pieces go first, as one, in their order: the renderer joins them into one batch all the same.
      if (!cutTriangles_.empty()) renderer_.Add(cut_, cutTriangles_, texture, additive);
      // The whole mesh goes along, as the indices still refer to it; the points of cut triangles
      // are just not used.
      if (!whole_.empty()) renderer_.Add(mesh_, whole_, texture, additive);
    }
  }
  mesh_.clear();
  triangles_.clear();
}

// Cuts one triangle by each clip edge in turn and appends what is left to cut_. Cutting a convex
// shape by a half plane keeps it convex, so the rest can be drawn as a fan.
void Painter::CutToClip(const Vertex& a, const Vertex& b, const Vertex& c) {
  Rect bounds{a.position, a.position};
  Include(bounds, b.position);
  Include(bounds, c.position);
  if (!bounds.Overlaps(clips_.back().bounds)) return;
  clipped_ = {a, b, c};
  // Inside the core no edge can cut it, so the loop starts at its end.
  for (std::size_t e = Encloses(clips_.back().core, bounds) ? edges_.size() : 0; e < edges_.size(); ++e) {
    auto depth = [edge = edges_[e]](const Vertex& v) {
      return edge.inward.x * v.position.x + edge.inward.y * v.position.y - edge.offset;
    };
    // Tested on the original corners: what is left of the triangle lies within it, so an edge that
    // spares the triangle spares the rest too.
    if (depth(a) >= 0 && depth(b) >= 0 && depth(c) >= 0) continue;
    const std::size_t count = clipped_.size();
    depths_.resize(count);
    for (std::size_t i = 0; i < count; ++i) depths_[i] = depth(clipped_[i]);
    scratch_.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t next = i + 1 < count ? i + 1 : 0;
      const Vertex& from = clipped_[i];
      const Vertex& to = clipped_[next];
      const float fromDepth = depths_[i], toDepth = depths_[next];
      if (fromDepth >= 0) scratch_.push_back(from);
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      // Depths of 3 and -1 put the crossing at 0.75 of the way. The signs differ here, so the
      // divisor is not zero.
      float t = fromDepth / (fromDepth - toDepth);
      scratch_.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
    clipped_.swap(scratch_);
    // Nothing is left on the inner side.
    if (clipped_.size() < 3) return;
  }
  const int first = static_cast<int>(cut_.size());
  cut_.insert(cut_.end(), clipped_.begin(), clipped_.end());
  for (int i = 2; i < std::ssize(clipped_); ++i) {
    for (int index : {0, i - 1, i}) cutTriangles_.push_back(first + index);
  }
}

}  // namespace veyra
