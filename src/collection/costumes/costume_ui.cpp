#include "collection/costumes/costume_ui.h"

#include "shell/kit/kit.h"
#include "shell/util/utils.h"

namespace veyra {

void CostumeUI::Setup(const CharacterClothing& costume) {
  frontImage->sprite = costume.sprite;
  backImage->sprite = costume.sideClothings.size() == 1 ? costume.sideClothings.front()->sprite : emptySprite;
  // A piece's pivot is the middle of what is drawn in its frame.
  const Vec2 pivot = Utils::GetSpritePivot(costume.sprite);
  frontImage->node().SetPivot(pivot).SetPosition({});
  backImage->node().SetPivot(pivot).SetPosition({});
}

CostumeUI& BuildCostumeUI(Node& parent, float side) {
  // A piece takes up less than half of the doll's frame.
  constexpr float kFrameToPiece = 1.8f;
  const Vec2 frame = Vec2{side, side} * kFrameToPiece;
  auto& picture = parent.AddChild("CostumeUI").Add<CostumeUI>().SetSize({side, side});
  picture.node().Add<Mask>(8);
  picture.backImage = kit::Art(picture, "backImage", {}, frame);
  picture.frontImage = kit::Art(picture, "frontImage", {}, frame);
  return picture;
}

}  // namespace veyra
