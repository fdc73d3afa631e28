// A list of the gifts that the player holds, made anew each time it is shown.
#pragma once

#include "engine/node.h"
#include "shell/catalogue/records.h"
#include "shell/util/ordered_map.h"

namespace veyra {

class GiftButton;

class GiftsPanel : public Placeable<GiftsPanel> {
 public:
  Template giftButtonTemplate;
  Ref<Node> giftsHolder;
  OrderedMap<const Item*, int> giftsDictionary;
  bool IsChatBot = false;

  void RefreshGiftsDictionary();
  void SpawnGifts();
  /// Like SpawnGifts, with the premium gift in front.
  void SpawnGiftsChatBot();
  /// While a chat gift is on its way. Tiles that are made meanwhile are locked too.
  void SetLocked(bool locked);

  void OnShow() override;

 private:
  GiftButton& SpawnTile(const Item& gift);

  bool locked_ = false;
};

}  // namespace veyra
