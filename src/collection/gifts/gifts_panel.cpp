/*
 * Turns the inventory into a row of gift tiles. Each show first rebuilds the dictionary and then
 * the tiles, and the spawning methods read only that dictionary, so a refresh has to come before
 * them. The lock is kept in the panel as well as in the tiles, because tiles are destroyed and
 * remade.
 */
#include "collection/gifts/gifts_panel.h"

#include "collection/gifts/gift_button.h"
#include "collection/gifts/gift_rules.h"
#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/wallet/money_manager.h"

namespace veyra {

void GiftsPanel::OnShow() {
  RefreshGiftsDictionary();
  SpawnGifts();
}

void GiftsPanel::RefreshGiftsDictionary() {
  giftsDictionary.clear();
  for (const ObtainedItem& entry : LiveGameData().obtainedItems) {
    if (entry.itemType != ItemType::Item) continue;
    // Entries whose ID the catalogue does not know are left out. Should an ID occur twice, the
    // later quantity replaces the earlier one.
    if (const Item* gift = AssetsManager::Instance->GetItemByID(entry.itemID)) giftsDictionary[gift] = entry.quantity;
  }
}

GiftButton& GiftsPanel::SpawnTile(const Item& gift) {
  auto& tile = giftsHolder->Spawn("Gift" + gift.itemID, giftButtonTemplate).Require<GiftButton>();
  tile.IsChatBot = IsChatBot;
  tile.BindClick();
  tile.SetLocked(locked_);
  return tile;
}

void GiftsPanel::SpawnGifts() {
  giftsHolder->DestroyChildren();
  for (const auto& [gift, quantity] : giftsDictionary) {
    GiftButton& tile = SpawnTile(*gift);
    IsChatBot ? tile.SetupChatPanel(*gift, quantity) : tile.Setup(*gift, quantity);
  }
}

void GiftsPanel::SpawnGiftsChatBot() {
  giftsHolder->DestroyChildren();
  LogInfo("spawn gifts chatbot");
  if (const Item* pearl = AssetsManager::Instance->GetItemByID(kMoonpearlGiftID)) {
    // The premium tile shows the Lumion balance in place of a stock, so 250 reads "99+".
    SpawnTile(*pearl).Setup(*pearl, MoneyManager::Instance->lumion.amount);
  }
  for (const auto& [gift, quantity] : giftsDictionary) {
    LogInfo("item key: {} item value: {}", gift->itemID, quantity);
    SpawnTile(*gift).Setup(*gift, quantity);
  }
}

void GiftsPanel::SetLocked(bool locked) {
  locked_ = locked;
  // The flag above is kept even without a holder, for tiles spawned later.
  if (!giftsHolder) return;
  for (GiftButton* tile : giftsHolder->GetAllInChildren<GiftButton>()) tile->SetLocked(locked);
}

}  // namespace veyra
