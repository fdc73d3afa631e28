// The kinds of currency and of item. Their numbers are in save files.
#pragma once

namespace veyra {

enum class CurrencyType { SkyloopPass, SkyloopSpecialPass, Moonpearl, GoldenTrash, Lumion, Silverflow };
enum class ItemType { Character, Item, GoldenTrash, Costume, CatchItem, GameSkin };

}  // namespace veyra
