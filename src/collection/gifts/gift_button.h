// A gift's tile: a tap gives one to the shown character or, in the chat, sends it to the bot.
#pragma once

#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"

namespace veyra {

class GiftButton : public Component {
 public:
  const Item* giftData = nullptr;
  Ref<Button> button;
  Ref<Label> quantityCount;
  Ref<Image> giftImage;
  /// Has an Image, a Label and a Group.
  Template receiveGiftPopupTemplate;
  bool IsChatBot = false;
  Ref<Node> blocker;  ///< Dims a tile that cannot be given just now.
  int size = 6;       ///< The side of the picture, for a drawing that is 900 across.

  void Setup(const Item& gift, int quantity);
  void SetupChatPanel(const Item& gift, int quantity);
  void SetLocked(bool locked);

  void GiftCharacter();
  /// The premium tile's gift, which is paid in Lumion.
  void GiftMoonpearl();
  /// Takes nothing from the inventory.
  void SendRequest(const Item& gift);
  void SpawnGiftReceivedPopup(int quantity);

  /// Binds the tap of a tile in a list.
  void BindClick();
};

}  // namespace veyra
