// Pufflo, the mascot, who watches the three prize tiers of a machine and cheers at a win.
#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace veyra {

class PuffloSlotMachine : public Component {
 public:
  Ref<Image> puffloBodyImage;
  Sprite puffloBodyHandsUpSprite;
  Sprite puffloBodyNormalSprite;
  Ref<Node> puffloHead;
  // Degrees of the head.
  float lookUpZ = 0;
  float lookMiddleZ = 0;
  float lookDownZ = 0;
  // The idle sway.
  float rotateSpeed = 4;
  float rotateRange = 2.5f;

  void LookUp() { Look(lookUpZ); }
  void LookMiddle() { Look(lookMiddleZ); }
  void LookDown() { Look(lookDownZ); }
  void HandsUpYay() { StartRoutine(RaiseHands()); }

  void OnFrame() override;
  void OnHide() override;

 private:
  void Look(float degrees);
  Routine RaiseHands();

  float t = 0;
};

/// 150 units square, facing right.
PuffloSlotMachine& BuildPufflo(Node& parent);
/// Clears one of a machine's three covers and dims the others.
void DimCovers(const std::vector<Ref<Graphic>>& covers, int index);
/// The same, and Pufflo looks at it, and its note sounds.
void LightUpCover(const std::vector<Ref<Graphic>>& covers, int index, PuffloSlotMachine& pufflo);

}  // namespace veyra
