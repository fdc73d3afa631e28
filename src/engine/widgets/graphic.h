// What is drawn: the base of all graphics, pictures and rounded boxes, and the group and mask that affect a subtree.
#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/render/painter.h"
#include "engine/sprite.h"

namespace veyra {

/// A node's graphics are drawn in the order they were added, under its children.
class Graphic : public Component {
 public:
  Graphic();

  Color color;

  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// `rect` is the node's.
  virtual void OnDraw(Painter& painter, const Rect& rect) = 0;
  /// Whether, at full alpha, nothing behind the rectangle shows through.
  virtual bool FillsOpaquely(Painter&, const Rect&) const { return false; }
  /// The one colour it lays evenly over the whole rectangle, with hard edges, when it draws nothing else.
  virtual std::optional<Color> FlatColor() const { return std::nullopt; }
};

class Image : public Placeable<Image, Graphic> {
 public:
  enum class Mode {
    Fit,      ///< As large as fits, in proportion.
    Stretch,  ///< Over the whole rectangle.
    Cover,    ///< In proportion over the whole rectangle, cut around the sprite's pivot.
    Sliced,   ///< Nine-slice, by the sprite's borders.
    Tiled,    ///< Repeated at its own size.
  };
  enum class FillKind { Horizontal, Vertical, Radial };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Fit) : sprite(std::move(sprite)), mode(mode) {}

  Sprite sprite;
  Mode mode;
  float fillAmount = 1;  ///< How much is shown: from the left, from the bottom, or clockwise from the top.
  FillKind fillKind = FillKind::Horizontal;
  Vec2 tileOffset;  ///< In tiles.
  float tileScale = 1;
  bool additive = false;

  Image& SetColor(Color value);
  /// Gives the node the sprite's size.
  Image& SetNativeSize();
  /// Shows a sprite with its pivot, which on a character is the face, at the node's place.
  Image& SetSpriteAroundPivot(Sprite value);
  void OnDraw(Painter& painter, const Rect& rect) override;
  bool FillsOpaquely(Painter& painter, const Rect& rect) const override;

 private:
  void DrawWhole(Painter& painter, const Rect& rect) const;
};

/// A rounded rectangle in `color`, sharp at any size. With no radius it is a plain cover or dimming layer.
class Box : public Placeable<Box, Graphic> {
 public:
  static constexpr float kPill = 1000;

  explicit Box(Color fill = kWhite, float radius = 0);

  Corners corners;
  std::optional<Color> bottomColor;  ///< Makes the fill a gradient.
  float border = 0;
  Color borderColor;  ///< Does not fade with `color`, so a clear box can be a frame.
  float lip = 0;      ///< A thicker lower edge, inside the rectangle, which makes it look raised.
  Color lipColor;
  float shadow = 0;  ///< The blur of a soft shadow.
  bool gloss = false;
  float fillAmount = 1;  ///< The share of the width that is drawn, for bars.

  Box& SetBorder(float width, Color edge);
  Box& SetLip(float height, Color edge);
  Box& SetGradient(Color top, Color bottom);
  Box& SetShadow(float blur);
  void OnDraw(Painter& painter, const Rect& rect) override;
  bool FillsOpaquely(Painter& painter, const Rect& rect) const override;
  std::optional<Color> FlatColor() const override;
};

/// Fades a subtree, and decides whether it takes the pointer.
class Group : public Placeable<Group> {
 public:
  Group();

  float alpha = 1;
  bool interactable = true;  ///< When false its controls do nothing, but still cover what lies behind them.
  bool blocksInput = true;   ///< When false the pointer passes through all of it.

  /// Sets all three: opaque and usable, or unseen and out of the way.
  void SetOpen(bool open);
};

/// A node's children are drawn and touched only inside its rectangle.
class Mask : public Component {
 public:
  explicit Mask(float radius = 0);

  Corners corners;
};

}  // namespace veyra
