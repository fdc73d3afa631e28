// A slot of the echo team or of the merge. It holds one card's echo, and marks that card as taken.
#pragma once

#include "engine/tween.h"
#include "expedition/echoes/echo_banner.h"

namespace veyra {

class InventorySlot : public Component {
 public:
  Ref<Image> icon;
  EchoFrames BorderIco;
  Ref<Image> Border;
  Ref<Button> SelectBtn;
  const EchoSO* echoSO = nullptr;  ///< None when the slot is empty.
  Ref<Node> SelectBorderImage;
  int StarLevel = 0;
  Tween tween;
  Ref<EchoBanner> CurrentIventoryEchoBanner;
  Ref<Node> CrossIcon;  ///< The remove mark, which only merge slots show.

  void Init(const EchoSO& echo, int star, EchoBanner& card);
  void InitMergeSlot(const EchoSO& echo, int star, Sprite frame, EchoBanner& card);
  /// Leaves the card as it is; see ReleaseCard.
  void RemoveEcho();
  /// Takes the taken look off the card, if a rebuild has not destroyed it, and forgets the card.
  void ReleaseCard();

  void animSelectedImage();
  void StopAnimSelectedImage();
};

InventorySlot& BuildInventorySlot(Node& parent, std::string name, float size);

}  // namespace veyra
