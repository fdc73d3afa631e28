/*
 * Reads a chance curve from the catalogue, leaving out the points that fail their checks, and
 * interpolates between the rest.
 */
#include "collection/gacha/gacha_rates.h"

#include "shell/catalogue/catalogue_value.h"

namespace veyra {

RateCurve RateCurve::Read(const CatalogueValue& list) {
  RateCurve curve;
  for (const CatalogueValue& entry : list.Items(1)) {
    const Vec2 point = entry.Pair();
    if (entry.Check(point.y == Clamp01(point.y), "has a chance outside 0 to 1") &&
        entry.Check(curve.points.empty() || point.x > curve.points.back().x, "is not after the point before it")) {
      curve.points.push_back(point);
    }
  }
  list.Check(!curve.points.empty() && curve.points.back().y == 1, "does not end at a chance of 1");
  return curve;
}

float RateCurve::Evaluate(float roll) const {
  if (points.empty()) return 0;
  // Finds the first point beyond `roll`: between (70, 0) and (90, 1), a roll of 80 gives 0.5. Read
  // keeps x strictly rising, so the division is not by zero.
  const auto next = std::ranges::upper_bound(points, roll, {}, &Vec2::x);
  if (next == points.begin()) return next->y;
  const Vec2 last = next[-1];
  return next == points.end() ? last.y : Lerp(last.y, next->y, (roll - last.x) / (next->x - last.x));
}

}  // namespace veyra
