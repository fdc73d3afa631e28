/*
 * Builds the node trees for the gift rows, the gift card and the speech box, and wires them to
 * their components. Both rows come from BuildGiftRow, whose panel spawns its tiles later from the
 * BuildGiftTile template. The Moonpearl tile on the card is built once from the same template, but
 * has its own tap action and belongs to no panel. Contents that depend on the catalogue or the
 * wallet are filled in on show or kept current by ShowWhile conditions.
 */
#include "collection/gifts/gift_screen.h"

#include "collection/doll/character_handler.h"
#include "collection/gifts/dialogue_manager.h"
#include "collection/gifts/gift_button.h"
#include "collection/gifts/gift_rules.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/ui/shown_while.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr Vec2 kTileSize{48, 56};

/// Runs an action each time its node is shown, after the components that were added before it.
class WhenShown : public Component {
 public:
  explicit WhenShown(Action action) : action_(std::move(action)) {}
  void OnShow() override { action_(); }

 private:
  Action action_;
};

void BuildGiftPopup(Node& popup) {
  // The Group is what the popup's fade acts on, so picture and amount vanish together.
  popup.Add<Group>();
  kit::Art(popup, "Gift", {}, {44, 44}).At(kCenter, {16, 8});
  kit::OnDark(kit::Heading(popup, "Amount")).SetOutline(2.5f, theme::kInk).At(kCenter, {16, 40});
}

void BuildGiftTile(Node& node) {
  auto& tile = node.SetSize(kTileSize).Add<GiftButton>();
  tile.button = kit::Pressable(node);
  tile.button->face = node.Add<Box>(kWhite, 12).SetBorder(1.5f, theme::kCardEdge);
  tile.giftImage = kit::Art(node, "giftImage", {}, {42, 42}).At(kCenter, {0, 4});
  tile.quantityCount = kit::OnDark(kit::Body(node, "quantityCount")).SetFontSize(13).Dock(kBottomRight, {-5, 1});
  tile.quantityCount->SetOutline(2, theme::kInk);
  // Starts hidden, and lies on layer 1, above the picture and the count.
  tile.blocker = kit::Panel(node, "blocker", theme::kDim.WithAlpha(0.45f), 12).Fill().Hide().node().SetLayer(1);
  tile.receiveGiftPopupTemplate = BuildGiftPopup;
}

GiftsPanel& BuildGiftRow(Node& parent, std::string name) {
  auto& gifts = parent.AddChild(std::move(name)).Add<GiftsPanel>();
  gifts.giftsHolder = kit::ScrollRow(gifts, "giftsHolder", 5, {.all = 4}).content();
  gifts.giftButtonTemplate = BuildGiftTile;
  return gifts;
}

void BuildMoonpearlTile(Node& card) {
  Node& node = card.AddChild("GiftMoonpearl").Dock(kRight, {-8, 2});
  BuildGiftTile(node);
  auto& tile = node.Require<GiftButton>();
  // Bound directly and not through BindClick, because this tap pays with currency and takes
  // nothing from the inventory.
  tile.button->Bind(tile, &GiftButton::GiftMoonpearl);
  tile.button->face->SetBorder(2, theme::kGold).SetGradient(kWhite, Color::Hex(0xFFE9B0));
  tile.quantityCount->SetText(std::to_string(kMoonpearlGiftPrice));
  kit::Art(node, "Currency", CurrencyIcon(CurrencyType::Lumion), {15, 15}).At(kBottomLeft, {11, 9});
  // Also dims the tile at exactly 100 Lumion, since the check asks for more than the price.
  ShowWhile(*tile.blocker, [] { return !CharacterHandler::Instance->currentCharacter || !CanAffordMoonpearlGift(); });
  // The item is looked up on each show and not while building, so giftData is null until the tile
  // is first shown.
  node.Add<WhenShown>([&tile] {
    tile.giftData = AssetsManager::Instance->GetItemByID(kMoonpearlGiftID);
    if (tile.giftData) tile.giftImage->sprite = tile.giftData->splashArt;
  });
}

}  // namespace

GiftsPanel& BuildChatGifts(Node& parent, std::string name) {
  GiftsPanel& gifts = BuildGiftRow(parent, std::move(name)).SetSize({310, kGiftRowHeight});
  // Has to be set before the first show, because each tile copies the flag when it is spawned.
  gifts.IsChatBot = true;
  // Added after the panel, so it runs after GiftsPanel::OnShow. That call refreshes the dictionary
  // and spawns the plain list, which this action then replaces with the one led by the premium
  // gift.
  gifts.node().Add<WhenShown>([&gifts] { gifts.SpawnGiftsChatBot(); });
  return gifts;
}

Node& BuildGiftCard(Node& parent, std::string name) {
  Node& card = kit::Card(parent, std::move(name));
  kit::Icon(card, "Icon", "gift", 20, theme::kCoral).At(kTopLeft, {25, -18});
  kit::Heading(card, "Title", "Gifts").At(kTopLeft, {62, -18});
  WalletChip(card, "GiftWallet", CurrencyType::Lumion, 94).root.Dock(kBottomLeft, {8, 9});

  Node& well = kit::Well(card, "Basket").Fill({.left = 107, .right = 61, .top = 4, .bottom = 8});
  GiftsPanel& gifts = BuildGiftRow(well, "GiftsPanel").Fill();
  // Counts visible tiles, not children: the prank gift's tile is hidden here, so a player who
  // holds nothing else still sees this hint. An empty row gives true as well.
  ShowWhile(kit::Caption(well, "NoGifts", "Pulls bring flowers,\nbananas and more").Fill({.all = 6}),
            [&gifts] { return std::ranges::none_of(gifts.giftsHolder->children(), &Node::shown); });
  BuildMoonpearlTile(card);
  return card;
}

void BuildSpeechBox(Node& parent) {
  constexpr Vec2 kSize{300, 64};
  constexpr float kGap = 8;
  // The tail points up at the character, who stands above and a little to the left.
  constexpr float kTailFromMiddle = -60;
  Node& box = kit::Panel(parent, "dialogueBox", kWhite, 16).SetShadow(10).SetSize(kSize).At(kBottomLeft, {-kGap, 0});
  // With the pivot at its bottom right corner, the box ends 8 units left of the parent's left edge
  // and grows away from it.
  box.SetPivot(kBottomRight);
  kit::SpeechTail(box, kWhite, 20).At(kTop, {kTailFromMiddle, -1});
  auto& speech = box.Add<DialogueManager>();
  speech.dialogueText = kit::Body(box, "dialogueText").Fill({.all = 4, .left = 16, .right = 16});
  speech.dialogueBoxCanvasGroup = box.Add<Group>();
  // The box starts out invisible, though its node is shown.
  speech.dialogueBoxCanvasGroup->alpha = 0;
}

}  // namespace veyra
