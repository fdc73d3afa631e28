/*
 * Reads colour text and builds, inverts and bounds affine transforms.
 */
#include "engine/math.h"

#include "engine/numbers.h"

namespace veyra {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  const auto digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // With eight digits the lowest byte is alpha: "#FF000080" gives FF0000 with 128 / 255, about
  // 0.5.
  return text.size() == 7 ? Hex(*digits) : Hex(*digits >> 8, (*digits & 255) / 255.0f);
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Transform Transform::Inverse() const {
  float determinant = Determinant();
  // Also turns away subnormal, infinite and NaN determinants, which would spoil the division.
  if (!std::isnormal(determinant)) return {};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  Vec2 half = rect.size() / 2;
  // Half the size of the enclosing upright box: a half size of {2, 1} turned by 90 degrees reaches
  // {1, 2}.
  Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
             std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  Vec2 center = Apply(rect.center());
  return {center - reach, center + reach};
}

}  // namespace veyra
