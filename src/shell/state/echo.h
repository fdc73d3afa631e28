// The player's copies of one kind of echo.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/util/ordered_map.h"

namespace veyra {

enum class StarLevel { TwoStar = 2, ThreeStar, FourStar, FiveStar };
inline constexpr std::array kStarLevels{StarLevel::TwoStar, StarLevel::ThreeStar, StarLevel::FourStar,
                                        StarLevel::FiveStar};

struct Echo {
  /// With no level reached and no copy.
  explicit Echo(std::string name);

  std::string name;
  OrderedMap<StarLevel, bool> starAchieve;  ///< Obtained at that star or above, ever.
  OrderedMap<StarLevel, int> starCounts;

  // Each acts only when given the record's own name.
  void AddEcho(std::string_view echoName, StarLevel starLevel);
  void AddEchoToInventory(std::string_view echoName, StarLevel starLevel);
  void RemoveEchoFromInventory(std::string_view echoName, StarLevel starLevel);

  bool operator==(const Echo&) const = default;
};

}  // namespace veyra
