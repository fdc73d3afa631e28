// A slot of the echo team or of the merge. It holds one card's echo, and marks that card as taken.
#pragma once

#include "engine/tween.h"
#include "expedition/echoes/card_list.h"

namespace veyra {

/// A copy of a list of cards; whichever card shows it, while it is in sight, is its card. Rebuilding the list forgets
/// it, as destroying a card would.
struct ListedCard {
  Ref<EchoCardList> list;
  int copy = -1;

  explicit operator bool() const { return list && list->Holds(copy); }
  bool operator==(const ListedCard& other) const { return list == other.list && copy == other.copy; }
  const ListedCopy& listed() const { return list->at(copy); }
};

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
  ListedCard CurrentIventoryEchoBanner;
  Ref<Node> CrossIcon;  ///< The remove mark, which only merge slots show.

  void Init(const EchoSO& echo, int star, ListedCard card);
  void InitMergeSlot(const EchoSO& echo, int star, Sprite frame, ListedCard card);
  /// Leaves the card as it is; see ReleaseCard.
  void RemoveEcho();
  /// Takes the taken look off the card, if a rebuild has not forgotten its copy, and forgets the card.
  void ReleaseCard();

  void animSelectedImage();
  void StopAnimSelectedImage();
};

InventorySlot& BuildInventorySlot(Node& parent, std::string name, float size);

}  // namespace veyra
