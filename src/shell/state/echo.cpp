/*
 * Tracks one echo per star level: a flag that stays set once reached, and a copy count that rises
 * and falls. The constructor gives each level in kStarLevels a row in both tables.
 */
#include "shell/state/echo.h"

#include "engine/math.h"

namespace veyra {

Echo::Echo(std::string name) : name(std::move(name)) {
  for (const StarLevel level : kStarLevels) {
    starAchieve[level] = false;
    starCounts[level] = 0;
  }
}

void Echo::AddEcho(std::string_view echoName, StarLevel starLevel) {
  if (echoName == name && starAchieve.contains(starLevel)) starAchieve[starLevel] = true;
}

void Echo::AddEchoToInventory(std::string_view echoName, StarLevel starLevel) {
  if (echoName == name) starCounts[starLevel] = SaturatingAdd(starCounts.Get(starLevel), 1);
}

void Echo::RemoveEchoFromInventory(std::string_view echoName, StarLevel starLevel) {
  // Stops at zero, and leaves starAchieve alone.
  if (echoName == name && starCounts.Get(starLevel) > 0) --starCounts[starLevel];
}

}  // namespace veyra
