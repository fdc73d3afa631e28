// The picture of one piece of clothing, with its back piece, as tiles show it.
#pragma once

#include "engine/widgets/graphic.h"
#include "shell/catalogue/records.h"

namespace veyra {

class CostumeUI : public Placeable<CostumeUI> {
 public:
  Ref<Image> frontImage;
  Ref<Image> backImage;
  Sprite emptySprite;

  void Setup(const CharacterClothing& costume);
};

/// A square picture of that side, cut off at its edges, with no background.
CostumeUI& BuildCostumeUI(Node& parent, float side);

}  // namespace veyra
