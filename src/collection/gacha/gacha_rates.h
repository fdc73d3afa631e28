// The chances of a roll, and the pity state that they depend on.
#pragma once

#include <vector>

#include "shell/catalogue/records.h"

namespace veyra {

class CatalogueValue;

/// Straight lines between its points, and level beyond the first and the last.
struct RateCurve {
  std::vector<Vec2> points;  ///< Roll and chance, by rising roll.

  static RateCurve Read(const CatalogueValue& list);
  float Evaluate(float roll) const;
  /// The roll of the last point, by which the chance is 1.
  int CertainAt() const { return points.empty() ? 0 : static_cast<int>(points.back().x); }
};

/// One for all banners: counters and guarantees carry over from each to the next.
struct BannerProgress {
  /// This roll since the last four-star or better gives one for certain.
  static constexpr int kFourStarPity = 10;

  int fiveStarPityCounter = 0;
  int fourStarPityCounter = 0;
  bool guaranteedLimitedFiveStar = false;
  bool guaranteedLimitedFourStar = false;

  void ResetProgress() { *this = {}; }
};

}  // namespace veyra
