// What a graphic draws with. Coordinates are in the node's own space; the painter applies the transform, the groups'
// alpha and the masks, and smooths edges to the pixel.
#pragma once

#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/uninitialised.h"
#include "engine/sprite.h"

namespace veyra {

class Node;
class Renderer;
struct Texture;
namespace pixels {
struct InkCells;
}

/// Corner radii. One that is not given takes `all`, and none exceeds half the shorter side.
struct Corners {
  float all = 0;
  float topLeft = all;
  float topRight = all;
  float bottomRight = all;
  float bottomLeft = all;
};

struct SpriteStyle {
  Color color;
  Rect part{{0, 0}, {1, 1}};  ///< Of the sprite, as fractions.
  bool additive = false;
};

struct PlacedGlyph {
  char32_t character = 0;
  Vec2 pen;  ///< On the baseline.
};

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class Painter {
 public:
  Painter(Renderer& renderer, const Transform& toPixels, const Rect& pixels);

  /// Draws a node and its descendants, with the painter's transform as the node's own space.
  void Draw(Node& root);

  /// `blur` widens the edge, for shadows and glows.
  void FillRounded(const Rect& rect, const Corners& corners, Color top, Color bottom, float blur = 0);
  /// A line of the given width inside the rectangle's edge.
  void StrokeRounded(const Rect& rect, const Corners& corners, float width, Color color);
  void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {});
  /// A character of the given size with its pen at a point of the baseline.
  void DrawGlyph(char32_t character, Vec2 pen, float size, Color color);
  /// Characters of one size and colour in their order; with an `outline` width, only their outlines, which lie under
  /// the characters and cover them. Those that lie on one page of glyphs go to the renderer together.
  void DrawGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color, float outline = 0);

  /// Until the matching PopClip, draws only inside a convex, anticlockwise outline.
  void PushClip(std::span<const Vec2> outline);
  void PushClip(const Rect& rect, const Corners& corners = {});
  void PopClip();
  /// Until the matching PopTransform, draws in a space inside the present one.
  void PushTransform(const Transform& inner);
  void PopTransform();

  /// Whether the sprite, drawn at least so large, has no transparent pixel. One that has yet to load is taken to be so
  /// when `hoped`, which spares loading what lies behind it.
  bool IsOpaque(const Sprite& sprite, Vec2 size, bool hoped);
  /// Whether any of the rectangle could be seen.
  bool IsVisible(const Rect& rect) const;

 private:
  struct Edge {
    Vec2 inward;
    float offset;
  };
  struct Clip {
    Rect bounds;
    Rect core;  ///< Lies inside every edge.
    std::size_t edgeCount;
  };
  struct Rim {
    Vec2 point;
    Vec2 outward;
    Vec2 placed;  ///< The two in pixels, worked out once for all the rings drawn along the rim.
    Vec2 placedOutward;
  };

  /// Notes the way to the topmost node that hides the whole picture; nothing before it needs drawing.
  bool FindCover(Node& node, const Rect& rect);
  /// Whether bounds in pixels take in every pixel of the window.
  bool OverWholeWindow(const Rect& bounds) const;
  /// Notes a colour laid over the whole of that picture, by the node drawn next after it, to be mixed into it.
  void FindMix(Node& parent, int cover, const Rect& parentRect);
  void DrawTree(Node& node, const Rect& rect);
  void DrawChild(Node& node, const Rect& parentRect);
  /// Its transform within its parent as it is at rest, unpressed.
  static Transform Rested(Node& node, const Rect& parentRect);
  /// Draws a pressed node as it is at rest, set aside, for the renderer to show scaled, from pictures where it stays
  /// the same; false when it is not drawn so, and has drawn nothing.
  bool DrawAsPicture(Node& node, const Rect& rect, const Transform& rested);
  void TraceRounded(const Rect& rect, const Corners& corners, float leastRadius);
  /// A shape whose corners are all alike, as nine cells drawn from one corner's mask. False when it cannot be so.
  bool DrawAsGrid(const Rect& rect, const Corners& corners, float leastRadius, float edge, float stroke, Color top,
                  Color bottom);
  void FillRim(const Rect& bounds, Color top, Color bottom, float edgeWidth);
  /// Adds the rim, moved outwards, to the mesh, and with `joined` a band between it and the ring before.
  void AddRing(float outwards, const Rect& bounds, Color top, Color bottom, bool joined);
  /// `opaque`, where given, is a part of the rectangle, in the frame, where the texture is opaque.
  void Quad(const Rect& rect, const Rect& uv, Color color, const Texture* texture, bool additive,
            const Rect* opaque = nullptr);
  /// Draws the part of a sprite's band that holds ink, leaving out its empty cells where that saves many pixels; false
  /// when it does not.
  bool DrawInked(const pixels::InkCells& ink, const Texture& texture, const Rect& mapped, const Rect& drawn,
                 const Rect& rect, const Rect& part, Color tint, bool additive);
  /// Adds a quad to the mesh, to be emitted with what else it holds.
  void AppendQuad(const Rect& rect, const Rect& uv, Color color);
  Color Shade(Color color) const;
  /// `opaque`, where given, is an upright rectangle in pixels that the mesh covers with opaque texels.
  void EmitMesh(const Texture* texture, bool additive, const Rect* opaque = nullptr);
  /// Adds what of the triangle lies inside the clip to `cut_`, as a fan.
  void CutToClip(const Vertex& a, const Vertex& b, const Vertex& c);
  float PixelsPerUnit() const;

  Renderer& renderer_;
  Transform transform_;
  float alpha_ = 1;
  bool grey_ = false;
  std::vector<Transform> outerTransforms_;
  std::vector<int> wayToCover_;  ///< Child indices, the outermost last.
  const Node* cover_ = nullptr;  ///< The node that hides the whole picture.
  /// A flat colour that the node drawn next after the cover lays over the whole picture. Drawn by darkening the cover
  /// by as much and adding it to the colour laid under it, so that its pixels are filled once and not twice.
  struct Mix {
    const Node* cover = nullptr;
    const Node* over = nullptr;
    Color color;
    bool mixed = false;  ///< Into the cover, so that the colour's own drawing is left out.
  };
  Mix mix_;
  bool mixing_ = false;
  std::vector<Clip> clips_;
  std::vector<Edge> edges_;
  std::vector<Rim> rim_;
  std::vector<Vertex> mesh_, clipped_, scratch_, cut_;
  /// While drawing a sprite's ink: the lines between the cells drawn, and the cells of the sprite's grid between them.
  struct Line {
    float at;
    int firstCell;
  };
  std::vector<Line> inkColumns_, inkRows_;
  WrittenInPlace<int> triangles_, cutTriangles_, whole_;
  std::vector<bool> inside_;
  std::vector<float> depths_;
};

}  // namespace veyra
