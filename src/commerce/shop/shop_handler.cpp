/*
 * Runs the shop: it binds the fixed offers to their buttons, lists the packs sold for credits, and
 * plays the shopkeeper's words and music. An offer for Lumion or golden trash goes through Pay,
 * then grants the goods, sets the buttons again, shows the result in the popup and reports the
 * purchase. A pack for credits is only asked about here; the wallet carries out the purchase. The
 * inventory decides which one-time offers stay open, so InitializeShopItems has to follow a change
 * to it.
 */
#include "commerce/shop/shop_handler.h"

#include "collection/characters/character_panel.h"
#include "collection/reveal/gacha_animation_handler.h"
#include "commerce/credits/credit_manager.h"
#include "commerce/shop/shop_order_costume.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "platform/platform.h"
#include "services/referral/referral_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr float kFirstListDelay = 1;
constexpr float kFontSize = ShopProductPreviewPanel::kFontSize;

// These two name the offers in the analytics only; no inventory entry is made under them.
constexpr const char* kCostumeOfferID = "gacha_costume";
constexpr const char* kPullsOfferID = "ticket_exchange";

constexpr int kRedeemPulls = 100;
constexpr int kRedeemLumion = 10000;
constexpr const char* kRedeemPackID = "costume_pack_butler";
constexpr float kRedeemFontSize = 18;

// The price is a pointer to a member, so these constants can name a price whose value lives in
// each shop's own tuning. It is read as `tuning.*offer.price`.
struct TrashCanOffer {
  const char* packID;
  const char* ownedWith;  ///< The piece that marks the pack as bought.
  const char* word;       ///< What tells it from the other in the result.
  int ShopTuning::*price;
};
constexpr TrashCanOffer kTrashCan{"costume_pack_trash", "costume-body-trash", "",
                                  &ShopTuning::goldenTrashRequiredForTrashSkin};
constexpr TrashCanOffer kGoldenTrashCan{"costume_pack_goldentrash", "costume-body-goldentrash", "golden",
                                        &ShopTuning::goldenTrashRequiredForGoldenTrashSkin};

ShopProductPreviewPanel& Popup() { return *ShopProductPreviewPanel::Instance; }

// Called after the price is taken and the goods are granted, so a refused payment leaves no
// record. The app event carries the ID, while the analytics record also carries the amount and the
// currency.
void ReportPurchase(const std::string& id, Currency price) {
  LogAppEvent("item_purchased", 1, id, "Player purchased an item from the shop");
  Platform::Current().analytics().Record({"fb_mobile_spent_credits", static_cast<double>(price.amount), id,
                                          "Player spent ingame currency",
                                          price.currencyType == CurrencyType::Lumion ? "Moonpearl" : "Golden Trash"});
}

// The two tunes trade places by volume: one is at 1 while the other is at 0. Neither is stopped
// here.
void SetShopMusic(bool audible) {
  AudioManager::Instance->SetShopMusicParameter(kShopMusicVolume, audible ? 1 : 0);
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, audible ? 0 : 1);
}

// The tweens end at rotation 0, scale 1 and black, which are taken to be the label's resting
// state. A wallet label with another colour would stay black after its first shortage.
void ShowShortage(Label& wallet) {
  Node& node = wallet.node();
  Sequence(node).Append(tween::ShakeRotation(node, 0.25f, {.strength = 25})).Append(tween::Rotate(node, 0, 0.25f));
  Sequence(node).Scale(1.25f, 0.15f).Scale(1, 0.15f);
  Sequence(wallet).Append(tween::Tint(wallet, {1, 0, 0, 1}, 0.25f)).Append(tween::Tint(wallet, kBlack, 0.25f));
}

}  // namespace

void PreviewOffer(const Button& previewButton, std::string description, std::string fbAppEventID) {
  Popup().SetupDescription(std::move(description), previewButton.icon->sprite);
  LogAppEvent("shop_item_preview_open", 1, std::move(fbAppEventID),
              "Player opened the preview panel for an item in the shop");
}

void ShopHandler::OnFirstFrame() {
  ReferralManager::Instance->OnReferralCodeRedeemed.Subscribe(*this, &ShopHandler::ObtainedRedeemCodeReward);
  InitializeShopItems();
  // The packs come from the catalogue, so their list waits for it to load. The fixed offers above
  // need only the tuning and the inventory and are ready at once.
  StartRoutine([this]() -> Routine {
    co_await Seconds(kFirstListDelay);
    co_await AssetsManager::Loaded();
    SpawnShopItems();
  });
}

void ShopHandler::OpenShop() {
  AudioManager& audio = *AudioManager::Instance;
  // The last visit's tune is still playing, unheard.
  audio.shopMusicEventInstance.Release();
  audio.InitializeShopMusic(SoundEvents::Instance->shopTheme);
  SetShopMusic(true);
  refreshShop();
  Say(SignedIn() ? tuning.keeper.greeting : tuning.keeper.guestGreeting);
  LogAppEvent("shop_open");
}

void ShopHandler::Say(std::string words) {
  keeperWords->SetText(std::move(words));
  // The bubble around the words gives a short bounce, so a new line is noticed even when the words
  // are the same as before.
  Sequence(*keeperWords->node().parent()).Scale(1.08f, 0.1f).Scale(1, 0.15f);
}

void ShopHandler::CloseShop() {
  // The shop tune is only silenced; the next OpenShop releases it.
  SetShopMusic(false);
  shopPanel->Hide();
}

void ShopHandler::refreshShop() {
  shopPanel->Show();
  // A cloud save may have replaced the inventory.
  InitializeShopItems();
  // The tiles are rebuilt on each opening, because a tile reads whether its pack is owned only
  // when it is set up.
  SpawnShopItems();
  CreditManager::Instance->CheckBalance();
  CreditManager::Instance->DeliverMissedPacks();
}

// --- The fixed offers

void ShopHandler::InitializeShopItems() {
  InitializeCostumeGachaButton();
  InitializeExchangeForTicketsButton();
  InitializeTrashSkinsButtons();
}

void ShopHandler::InitializeCostumeGachaButton() {
  gachaCostumePurchaseButton->label->SetText(std::to_string(tuning.LumionRequired));
  BindOffer(*gachaCostumePreviewButton, *gachaCostumePurchaseButton,
            fmt::format("Consume {0} <sprite name=moonpearl> lumion to get {1} random costumes", tuning.LumionRequired,
                        tuning.costumesAmount),
            kCostumeOfferID, [this] { GachaCostume(tuning.costumesAmount); });
}

void ShopHandler::InitializeExchangeForTicketsButton() {
  exchangeTicketPurchaseButton->label->SetText(std::to_string(tuning.goldenTrashRequiredForTickets));
  BindOffer(
      *exchangeTicketPreviewButton, *exchangeTicketPurchaseButton,
      fmt::format("Consume {0} Korrit to get {1} pulls", tuning.goldenTrashRequiredForTickets, tuning.pullsAmount),
      kPullsOfferID, [this] { ExchangeGoldenTrashForTickets(); });
}

void ShopHandler::InitializeTrashSkinsButtons() {
  InitializeOneTimePurchaseItem(*trashSkinPreviewButton, *trashSkinPurchaseButton,
                                fmt::format("Consume {0} Korrit to get the trash can skin!", tuning.*kTrashCan.price),
                                kTrashCan.ownedWith, "Trash can skin",
                                [this] { PurchaseTrashCanSkin(kTrashCan.packID); });
  InitializeOneTimePurchaseItem(
      *goldenTrashSkinPreviewButton, *goldenTrashSkinPurchaseButton,
      fmt::format("Consume {0} Korrit to get the golden trash can skin!", tuning.*kGoldenTrashCan.price),
      kGoldenTrashCan.ownedWith, "Golden Trash can skin", [this] { PurchaseTrashCanSkin(kGoldenTrashCan.packID); });
}

// Offers a piece that can be bought once. When it is owned, the picture's button is disabled, the
// purchase button is hidden and the mark "ObtainedText" appears.
void ShopHandler::InitializeOneTimePurchaseItem(Button& previewButton, Button& purchaseButton, std::string description,
                                                std::string_view itemObtainedID, std::string fbAppEventID,
                                                Action OnPurchase) {
  const bool owned = LiveGameData().HasObtainedItem(itemObtainedID);
  previewButton.SetInteractable(!owned);
  purchaseButton.SetShown(!owned);
  Utils::FindDeepChild(previewButton, "ObtainedText")->SetShown(owned);
  // No new handlers are bound for an owned piece. PurchaseTrashCanSkin checks the inventory itself
  // as well, so it does not rely on the hidden button.
  if (owned) return;
  BindOffer(previewButton, purchaseButton, std::move(description), std::move(fbAppEventID), std::move(OnPurchase));
}

void ShopHandler::BindOffer(Button& previewButton, Button& purchaseButton, std::string description,
                            std::string fbAppEventID, Action OnPurchase) {
  // Binding is repeated at each opening and after purchases. Without the clearing, handlers would
  // pile up and one press would pay several times.
  previewButton.onClick.Clear();
  // The texts are captured by value, as the arguments are gone by the time of the press. The
  // button is captured by reference, so its picture is read at the press, and the button must live
  // as long as the binding.
  previewButton.Bind(*this, [=, &previewButton] { PreviewOffer(previewButton, description, fbAppEventID); });
  purchaseButton.onClick.Clear();
  purchaseButton.Bind(*this, std::move(OnPurchase));
}

// On true the price is already gone, and nothing here gives it back. Callers therefore make the
// checks that can refuse a purchase before they call this.
bool ShopHandler::Pay(Currency price) {
  if (MoneyManager::Instance->Consume(price)) return true;
  if (price.currencyType == CurrencyType::Lumion) {
    NotEnoughMoonpearlNotification();
  } else {
    NotEnoughGoldenTrashNotification();
  }
  return false;
}

void ShopHandler::NotEnoughMoonpearlNotification() {
  ShowShortage(*moonpearlCount);
  Say(tuning.keeper.shortOfLumion);
}

void ShopHandler::NotEnoughGoldenTrashNotification() {
  ShowShortage(*goldenTrashCount);
  Say(tuning.keeper.shortOfGoldenTrash);
}

void ShopHandler::GachaCostume(int amount) {
  const auto candidates = AssetsManager::Instance->GetAllValidNonDefaultClothes();
  // With 5 asked for and 2 costumes left, 2 are drawn. The price does not depend on the number
  // drawn.
  amount = std::min(amount, static_cast<int>(candidates.size()));
  // Stops before Pay, so a player who has them all loses no Lumion.
  if (amount <= 0) {
    LogInfo("Player already has all costumes!!!");
    return Popup().SetupDescription("There's no costumes left to buy!", {});
  }
  const Currency price(CurrencyType::Lumion, tuning.LumionRequired);
  if (!Pay(price)) return;

  // The limits above keep the amount between 1 and the number of candidates, which is what makes
  // it fair to take the value unchecked.
  const auto drawn = Utils::GetRandomElements(candidates, amount).value();
  for (const CharacterClothing* piece : drawn) {
    LogInfo("Obtained: {}", piece->itemID);
    LiveGameData().AddItemObtained({piece->itemID, ItemType::Costume});
  }
  // Announced once, after the whole draw is in the inventory, so a listener sees all the pieces
  // together.
  AssetsManager::OnClothePurchased.Invoke();
  // If the draw included the piece of a one-time offer, that offer closes here.
  InitializeShopItems();
  Popup().ShowObtained(drawn);
  ReportPurchase(kCostumeOfferID, price);
}

void ShopHandler::ExchangeGoldenTrashForTickets() {
  const Currency price(CurrencyType::GoldenTrash, tuning.goldenTrashRequiredForTickets);
  if (!Pay(price)) return;
  MoneyManager::Instance->silverflow.Add(tuning.pullsAmount);
  // Saved after both sides of the exchange are booked, so the save holds the lower golden trash
  // and the added pulls together.
  DataPersistenceManager::instance->SaveToLocal();
  InitializeShopItems();
  Popup().SetUpRewardsNoCostume(fmt::format("You obtained {0} pulls!", tuning.pullsAmount), kFontSize, true);
  ReportPurchase(kPullsOfferID, price);
}

void ShopHandler::PurchaseTrashCanSkin(const std::string& costumePackID) {
  // An ID that is not the first pack's selects the golden offer for now. The comparison below then
  // rejects an unknown ID: "abc" picks the golden offer, differs from its packID, and ends in the
  // log with nothing paid.
  const TrashCanOffer& offer = costumePackID == kTrashCan.packID ? kTrashCan : kGoldenTrashCan;
  const ClothingGroup* pack = AssetsManager::Instance->GetClothingGroupByID(offer.packID);
  if (costumePackID != offer.packID || !pack) return LogError("Invalid costume pack ID: {}", costumePackID);
  // A press on a stale button costs nothing and only brings the buttons up to date.
  if (LiveGameData().HasObtainedItem(offer.ownedWith)) return InitializeShopItems();

  const Currency price(CurrencyType::GoldenTrash, tuning.*offer.price);
  if (!Pay(price)) return;
  AssetsManager::Instance->AquireCostumes(*pack);
  InitializeShopItems();
  Popup().SetupRewards(fmt::format("You've obtained the {} stately trash can skin!", offer.word), pack->clothes,
                       kFontSize, true);
  ReportPurchase(costumePackID, price);
}

void ShopHandler::BuyMainCharacter(const std::string& characterID) {
  const Character* character = AssetsManager::Instance->FindCharacter(characterID);
  if (!character) return LogError("Invalid character ID: {}", characterID);

  const Currency price(CurrencyType::GoldenTrash, tuning.goldenTrashRequiredForMC);
  if (!Pay(price)) return;
  LiveGameData().AddItemObtained({characterID, ItemType::Character});
  // Saved before the reveal starts, so leaving during the animation does not lose the character.
  DataPersistenceManager::instance->SaveToLocal();
  GachaAnimationHandler::Instance->ShowSingleReward(*character);
  InitializeShopItems();
  CloseShop();
  // The shop may have been opened over the collection.
  if (CharacterPanel::Instance->active()) CharacterPanel::Instance->Refresh();
  ReportPurchase(characterID, price);
}

// Runs when a referral code is redeemed, whether or not the shop is open. It takes no price, so it
// neither calls Pay nor reports a purchase.
void ShopHandler::ObtainedRedeemCodeReward() {
  MoneyManager::Instance->silverflow.Add(kRedeemPulls);
  MoneyManager::Instance->lumion.Add(kRedeemLumion);
  const ClothingGroup* found = AssetsManager::Instance->GetClothingGroupByID(kRedeemPackID);
  // A pack that the catalogue lacks becomes an empty one, so the pulls and the Lumion are still
  // granted and saved.
  const ClothingGroup pack = found ? *found : ClothingGroup();
  AssetsManager::Instance->AquireCostumes(pack);
  DataPersistenceManager::instance->SaveToLocal();
  // If the rewarded pack is on sale too, its tile now has to show it as obtained.
  SpawnShopItems();
  Popup().SetupRewards(
      fmt::format("You've obtained {} <sprite name=ticket> pulls and {} <sprite name=moonpearl> and a costume!",
                  kRedeemPulls, kRedeemLumion),
      pack.clothes, kRedeemFontSize, true);
}

// --- The packs for credits

void ShopHandler::DestroyShopProducts() {
  // Each entry is dropped along with its node, so the list never keeps a destroyed tile and the
  // next spawn starts from an empty one.
  for (; !shopProductsList.empty(); shopProductsList.pop_back()) shopProductsList.back()->Destroy();
}

void ShopHandler::SpawnShopItems() {
  DestroyShopProducts();
  for (const ClothingGroup* pack : AssetsManager::Instance->shopClothingGroups) {
    // Packs named in the tuning's exception list are left out, though they stay in the catalogue.
    if (std::ranges::count(tuning.expectionShopItem, pack->packID) > 0) continue;
    Node& tile = shopContentHolder->Spawn(pack->packID, packTile);
    // The handler keeps a pointer to the catalogue's pack, so that pack must outlive the tile. The
    // tile receives the items_id for the service, while its node is named by the packID.
    tile.Require<ShopOrderCostume>().SetupVeyra(*pack, {pack->items_id, pack->price},
                                                [this, pack] { PurchaseItem(*pack, pack->price); });
    // The Christmas pack goes to the front wherever the catalogue lists it. The order in
    // shopProductsList does not follow, which is harmless as that list serves only to destroy the
    // tiles.
    if (pack->packID == kChristmasPackID) tile.SetSiblingIndex(0);
    shopProductsList.emplace_back(tile);
  }
  shopContentHolder->UpdateLayout();
}

void ShopHandler::PurchaseItem(const ClothingGroup& clothingGroup, int price) {
  // Credits belong to an account, so a guest is stopped before the question is asked. The fixed
  // offers have no such check.
  if (!SignedIn()) {
    return UIPopup::Instance->OpenPopup("You must login and have internet connection to buy this item");
  }
  AskToBuyForCredits(CreditPackQuestion(clothingGroup, "Purchase this item for {0}<sprite name=veyo-coin2> ?", price),
                     clothingGroup.items_id);
}

}  // namespace veyra
