/*
 * Carries out a tap on a gift tile along one of two paths chosen by IsChatBot. Outside the chat
 * the doll receives the gift at once, a popup rises beside its eye and the inventory loses one. In
 * the chat a task started on CharacterChat locks the whole panel, sends the request and unlocks
 * the panel when it ends. Both paths read giftData, so it has to be set before the first tap.
 */
#include "collection/gifts/gift_button.h"

#include "collection/characters/character_chat.h"
#include "collection/doll/character_handler.h"
#include "collection/gifts/gift_rules.h"
#include "collection/gifts/gifts_panel.h"
#include "platform/analytics.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/ui_button.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kReferenceSide = 900;
constexpr float kPrankPictureShare = 0.6f;
constexpr int kMostShownCount = 99;
// Between these scales the doll is taken to be on its way to or from a close-up.
constexpr float kLeastMovingScale = 1.4f;
constexpr float kMostMovingScale = 1.95f;
constexpr Vec2 kPopupStart{50, 15};
constexpr Vec2 kPopupDrift{30, 30};
constexpr float kPopupSeconds = 1;

Task<> TakeGiftTurn(Ref<GiftsPanel> tiles, ChatGift gift) {
  tiles->SetLocked(true);
  // Runs however the coroutine ends, by an exception too, so the tiles do not stay locked. The
  // panel may be gone by then, hence the test.
  const ScopeExit unlock([&] {
    if (tiles) tiles->SetLocked(false);
  });
  CharacterChat& chat = *CharacterChat::Instance;
  auto turn =
      chat.SendPostRequestGiftData(chat.CharacterName(), gift.text, gift.code, "quorbitchat", "default", "host1");
  co_await turn;
}

}  // namespace

void GiftButton::BindClick() {
  button->Bind(*this, [this] { IsChatBot ? SendRequest(*giftData) : GiftCharacter(); });
}

void GiftButton::Setup(const Item& gift, int quantity) {
  SetupChatPanel(gift, quantity);
  const Vec2 drawn = gift.splashArt.size();
  // The longer side decides: a drawing of 128 × 100 gets 6 * 900 / 128, about 42. The 1 keeps an
  // empty sprite from causing a division by zero.
  float side = size * kReferenceSide / std::max({drawn.x, drawn.y, 1.0f});
  // Outside the chat the prank's tile is made but hidden, so it cannot be tapped there.
  if (!IsChatBot && gift.itemID == kPrankGiftID) {
    LogInfo("FartBag gift init");
    side *= kPrankPictureShare;
    SetShown(false);
  }
  giftImage->SetSize({side, side});
}

void GiftButton::SetupChatPanel(const Item& gift, int quantity) {
  // Only the address is kept, so the item has to outlive the tile.
  giftData = &gift;
  giftImage->sprite = gift.splashArt;
  quantityCount->SetText(quantity > kMostShownCount ? "99+" : std::to_string(quantity));
}

void GiftButton::SetLocked(bool locked) {
  button->SetInteractable(!locked);
  node().Require<UIButton>().SetEnabled(!locked);
  blocker->SetShown(locked);
}

void GiftButton::GiftCharacter() {
  CharacterHandler& doll = *CharacterHandler::Instance;
  if (!doll.currentCharacter) return;
  if (Utils::Between(doll.node().scale().x, kLeastMovingScale, kMostMovingScale)) {
    return LogInfo("Cannot gift a character that is animating");
  }
  // Looks the entry up afresh on each call, so the calls after the removal see the new stock: 3
  // becomes 2, while 1 becomes 0 and brings up the blocker. A missing entry counts as 0.
  const auto held = [this] {
    const ObtainedItem* entry = LiveGameData().GetObtainedItem(giftData->itemID);
    return entry ? entry->quantity : 0;
  };
  if (held() <= 0) return LogInfo("Not enough item of ID: {}", giftData->itemID);
  doll.ReceiveGift(*giftData);
  SpawnGiftReceivedPopup(1);
  LiveGameData().RemoveItemObtained({giftData->itemID, giftData->itemType}, 1);
  quantityCount->SetText(std::to_string(held()));
  blocker->SetShown(held() <= 0);
  LogAppEvent("gift_button_clicked", 1, giftData->itemID, "Player gifted an item to character");
}

void GiftButton::GiftMoonpearl() {
  CharacterHandler& doll = *CharacterHandler::Instance;
  if (!doll.currentCharacter) return;
  if (!CanAffordMoonpearlGift()) return LogInfo("Not enough moonpearl to gift character");
  doll.ReceiveGift(*giftData);
  SpawnGiftReceivedPopup(kMoonpearlGiftPrice);
  MoneyManager::Instance->Consume({CurrencyType::Moonpearl, kMoonpearlGiftPrice});
}

void GiftButton::SendRequest(const Item& gift) {
  if (!CharacterChat::Instance) return;
  if (gift.itemID == kPrankGiftID) AudioManager::Instance->PlayOneShotRandomFart();
  // The chat owns the turn, because this tile goes whenever its list is rebuilt.
  CharacterChat::Instance->StartTask(TakeGiftTurn(node().GetInParents<GiftsPanel>(), ChatGiftOf(gift.itemID)));
}

void GiftButton::SpawnGiftReceivedPopup(int quantity) {
  Node& eye = CharacterHandler::Instance->EyeRect();
  Node& popup = eye.parent()->parent()->Spawn("GiftPopup", receiveGiftPopupTemplate);
  popup.GetInChildren<Image>()->sprite = giftData->splashArt;
  popup.GetInChildren<Label>()->SetText(fmt::format("+{}", quantity));
  popup.SetPosition(eye.position() + kPopupStart);
  tween::Move(popup, popup.position() + kPopupDrift, kPopupSeconds);
  // InCubic keeps the popup nearly opaque at first: halfway through, only an eighth of the fade is
  // done. The popup destroys itself at the end.
  tween::Fade(popup.Require<Group>(), 0, kPopupSeconds).SetEase(Ease::InCubic).OnComplete(popup, [&popup] {
    popup.Destroy();
  });
}

}  // namespace veyra
