// The kinds of currency and of item. Their numbers are in save files.
#pragma once

namespace veyra {

/// Of any item or echo.
inline constexpr int kMostStars = 5;

enum class CurrencyType { SkyloopPass, SkyloopSpecialPass, Moonpearl, GoldenTrash, Lumion, Silverflow };
enum class ItemType { Character, Item, GoldenTrash, Costume, CatchItem, GameSkin };

}  // namespace veyra
