/*
 * Draws pictures and boxes and ties graphics, groups and masks to their nodes. An Image first
 * narrows the painter's clip to its filled share and then draws itself whole in its mode, so
 * filling works alike in every mode. A Box instead shortens its rectangle and paints its layers
 * from back to front. The constructors register each object with its node, so node() must already
 * be usable while they run.
 */
#include "engine/widgets/graphic.h"

namespace veyra {
namespace {

Rect Scaled(const Rect& rect, Vec2 size) { return {rect.center() - size / 2, rect.center() + size / 2}; }

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& rect, SpriteStyle style) {
  const Insets& border = sprite.data()->border;
  Vec2 total = border.Total();
  // Borders that do not fit are shrunk alike on both axes: 40 units of border in a width of 30
  // give 0.75, and the corners meet instead of overlapping. The tiny minimum avoids dividing by
  // zero when there is no border.
  float shrink = std::min({1.0f, rect.size().x / std::max(total.x, 1e-3f), rect.size().y / std::max(total.y, 1e-3f)});
  Vec2 low{border.left, border.bottom};
  Vec2 high{border.right, border.top};
  Vec2 perUnit{1 / sprite.size().x, 1 / sprite.size().y};
  const Vec2 cuts[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  // The cuts are places in the rectangle, these the matching shares of the sprite. Shares use the
  // full border even when the cuts are shrunk, so a corner is scaled down and not cropped.
  const Vec2 parts[] = {{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      style.part = {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
      painter.DrawSprite(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, style);
    }
  }
}

void DrawTiled(Painter& painter, const Image& image, const Rect& rect, const SpriteStyle& style) {
  Vec2 tile = image.sprite.size() * image.tileScale;
  // A step of zero or less would keep the loops below from ending.
  if (tile.x <= 0 || tile.y <= 0) return;
  // Keeps only the fraction, also for negative offsets: -0.25 becomes 0.75. The first tile thus
  // starts less than one tile before the edge and leaves no gap.
  Vec2 shift{image.tileOffset.x - std::floor(image.tileOffset.x), image.tileOffset.y - std::floor(image.tileOffset.y)};
  Vec2 start = rect.min - shift * tile;
  painter.PushClip(rect);
  for (float y = start.y; y < rect.max.y; y += tile.y) {
    for (float x = start.x; x < rect.max.x; x += tile.x)
      painter.DrawSprite(image.sprite, {{x, y}, Vec2{x, y} + tile}, style);
  }
  painter.PopClip();
}

}  // namespace

Graphic::Graphic() { node().graphics.push_back(this); }

Image& Image::SetColor(Color value) {
  color = value;
  return *this;
}

Image& Image::SetSpriteAroundPivot(Sprite value) {
  // The pivot has to be read before the sprite is moved away.
  node().SetPivot(value.pivot());
  sprite = std::move(value);
  return *this;
}

Image& Image::SetNativeSize() { return SetSize(sprite.size()); }

void Image::OnDraw(Painter& painter, const Rect& rect) {
  // Past this point the rectangle has a real size, on which the divisions in DrawWhole and its
  // helpers rely.
  if (!sprite || color.a <= 0 || fillAmount <= 0 || rect.size().x <= 0 || rect.size().y <= 0) return;
  if (fillAmount >= 1) return DrawWhole(painter, rect);
  if (fillKind != FillKind::Radial) {
    painter.PushClip({rect.min, rect.At(fillKind == FillKind::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount})});
    DrawWhole(painter, rect);
    return painter.PopClip();
  }
  // A clip must be convex, so the sweep is drawn a quarter at a time.
  float reach = rect.size().Length();
  // A fill of 0.6 is 216 degrees, drawn as wedges of 90, 90 and 36. Each wedge is a triangle as
  // long as the rectangle's diagonal; even the middle of its outer edge is then about 0.7
  // diagonals from the centre, beyond the corners at 0.5.
  for (float from = 0; from < fillAmount * 360; from += 90) {
    float to = std::min(from + 90, fillAmount * 360);
    const Vec2 wedge[] = {rect.center(), rect.center() + Direction(90 - to) * reach,
                          rect.center() + Direction(90 - from) * reach};
    painter.PushClip(wedge);
    DrawWhole(painter, rect);
    painter.PopClip();
  }
}

bool Image::FillsOpaquely(Painter& painter, const Rect& rect) const {
  if (!sprite || additive || fillAmount < 1) return false;
  // Fitted into a rectangle of its own proportions, as a backdrop drawn at its picture's size is, it fills it too.
  const Vec2 size = rect.size(), own = sprite.size();
  // Compares proportions by multiplying crosswise, which needs no division: 200 by 100 fits a
  // sprite of 400 by 200 exactly. Sliced and tiled images are never reported as filling.
  const bool fills = mode == Mode::Cover || mode == Mode::Stretch ||
                     (mode == Mode::Fit && std::abs(size.x * own.y - size.y * own.x) <= 1e-4f * size.x * own.y);
  return fills && painter.IsOpaque(sprite, size, mode == Mode::Cover);
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
  SpriteStyle style{.color = color, .additive = additive};
  Vec2 ratio{rect.size().x / sprite.size().x, rect.size().y / sprite.size().y};
  switch (mode) {
    case Mode::Fit:
      return painter.DrawSprite(sprite, Scaled(rect, sprite.size() * std::min(ratio.x, ratio.y)), style);
    case Mode::Stretch:
      return painter.DrawSprite(sprite, rect, style);
    case Mode::Cover: {
      // The share of the sprite that stays visible: a square sprite in a rectangle of 200 by 100
      // shows its full width and half its height. The window is centred on the pivot, then pushed
      // back inside the picture, so a pivot at 0.9 gives a start of 0.5 instead of 0.65.
      Vec2 share = ratio / std::max(ratio.x, ratio.y);
      Vec2 from = sprite.pivot() - share / 2;
      from = {std::clamp(from.x, 0.0f, 1 - share.x), std::clamp(from.y, 0.0f, 1 - share.y)};
      style.part = {from, from + share};
      return painter.DrawSprite(sprite, rect, style);
    }
    case Mode::Sliced:
      return DrawSliced(painter, sprite, rect, style);
    case Mode::Tiled:
      return DrawTiled(painter, *this, rect, style);
  }
}

Box::Box(Color fill, float radius) : corners{radius} { color = fill; }

Box& Box::SetBorder(float width, Color edge) {
  border = width;
  borderColor = edge;
  return *this;
}

Box& Box::SetLip(float height, Color edge) {
  lip = height;
  lipColor = edge;
  return *this;
}

Box& Box::SetGradient(Color top, Color bottom) {
  color = top;
  bottomColor = bottom;
  return *this;
}

Box& Box::SetShadow(float blur) {
  shadow = blur;
  return *this;
}

void Box::OnDraw(Painter& painter, const Rect& whole) {
  constexpr Color kShadow = Color::Hex(0x0A0820, 0.4f);
  constexpr Color kGloss = kWhite.WithAlpha(0.3f);
  // The trimmings fade with the fill.
  auto faded = [this](Color trim) { return trim.WithAlpha(trim.a * color.a); };
  // The box itself gets narrower, so a partly filled bar keeps its rounded end, which a clip would
  // cut straight.
  Rect rect{whole.min, whole.At({Clamp01(fillAmount), 1})};
  if (shadow > 0) painter.FillRounded(rect.Moved({0, -shadow / 3}), corners, faded(kShadow), faded(kShadow), shadow);
  // Lip and face are the same shape, shifted against each other: at a height of 40 and a lip of 4
  // each is 36 high, and the lip shows 4 below the face.
  if (lip > 0) painter.FillRounded(rect.Inset({.top = lip}), corners, faded(lipColor), faded(lipColor));
  Rect face = rect.Inset({.bottom = lip});
  painter.FillRounded(face, corners, color, bottomColor.value_or(color));
  if (gloss) {
    float height = face.size().y;
    // Half the height limits the inset when the corner radius is larger than the box can show.
    float side = std::min(corners.topLeft, height / 2) * 0.75f;
    painter.FillRounded(face.Inset({.left = side, .right = side, .top = height * 0.09f, .bottom = height * 0.7f}),
                        {kPill}, faded(kGloss), faded(kGloss).WithAlpha(0.08f * color.a));
  }
  if (border > 0) painter.StrokeRounded(lip > 0 ? rect : face, corners, border, borderColor);
}

bool Box::FillsOpaquely(Painter&, const Rect&) const {
  bool square = corners.topLeft + corners.topRight + corners.bottomLeft + corners.bottomRight == 0;
  return square && fillAmount >= 1 && lip == 0 && bottomColor.value_or(color).a >= 1;
}

// Answers a colour only if the box is nothing but one even rectangle. Its alpha does not matter
// here, so a translucent box has a flat colour too.
std::optional<Color> Box::FlatColor() const {
  bool square = corners.topLeft + corners.topRight + corners.bottomLeft + corners.bottomRight == 0;
  bool plain = square && fillAmount >= 1 && shadow <= 0 && lip <= 0 && !gloss && border <= 0;
  return plain && bottomColor.value_or(color) == color ? std::optional(color) : std::nullopt;
}

// The node points to one group, so a later one on the same node takes its place.
Group::Group() { node().group = this; }

void Group::SetOpen(bool open) {
  // Takes effect at once. A tween::Fade of the group changes the alpha alone and leaves both input
  // flags as they are.
  alpha = open ? 1 : 0;
  interactable = blocksInput = open;
}

Mask::Mask(float radius) : corners{radius} { node().mask = this; }

}  // namespace veyra
