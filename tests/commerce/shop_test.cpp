/*
 * Plays through the shop, the tailor and the reward popup with scripted taps, and compares what
 * was paid with what was granted, saved and reported. Some offers cost in-game currency and are
 * settled on the device, while packs cost credits and go through the server. A pack that the
 * account owns but the save lacks is granted when the shop next opens, and several tests break a
 * purchase halfway to reach that state. Plain TestGame tests play as a guest; Shopper tests are
 * signed in.
 */
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "commerce_support.h"
#include "services/referral/referral_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

ShopHandler& Shop() { return *ShopHandler::Instance; }
MoneyManager& Money() { return *MoneyManager::Instance; }
int TilesInPopup() { return ShopProductPreviewPanel::Instance->productsPreviewHolder->childCount(); }

TEST(Shop, EverythingBoughtCanBeWornAndSurvivesAMinigameAndARestart) {
  // The first sign-in's gift makes the 15 golden trash that the offers cost together.
  Shopper game(R"({"goldenTrash": 12})");
  const std::size_t winnable = AssetsManager::Instance->GetAllValidNonDefaultClothes().size();
  // The steps depend on each other: a popup must be closed before the next offer can be tapped,
  // and buying a character leaves the shop for the reveal, so it is opened again. The closing 1840
  // is 3000 credits less 10 for the converter and 1150 for the two packs.
  game.Run(R"(
      tap OpenShop
      tap gachaCostumePurchaseButton
      tap ClosePreview
      tap exchangeTicketPurchaseButton
      expect You obtained 100 pulls!
      tap ClosePreview
      tap avrenaPurchaseButton
      wait 2
      tap gachaContinueButton
      tap OpenShop
      tap doriakPurchaseButton
      wait 2
      tap gachaContinueButton
      tap OpenShop
      tap OpenLumionConverter
      tap MoreCredits
      tap Convert
      tap confirmButton
      tap CloseLumionConverter
      tap trashSkinPurchaseButton
      tap ClosePreview
      tap goldenTrashSkinPurchaseButton
      expect You've obtained the golden stately trash can skin!
      tap ClosePreview
      tap purchaseButton
      tap confirmButton
      tap ClosePreview
      tap OpenTailorShop
      tap purchaseButton
      tap confirmButton
      tap ClosePreview
      expect Obtained
      tap CloseTailorShop
      tap CloseShop
      tap OpenCharactersPanel
      tap SlotAvrena
      tap openCostumeButton
      tap FilterBody
      tap costume-body-baker
      tap FilterHead
      tap costume-head-reindeer
      tap exitButton
      wait 1
      tap exitButton
      tap OpenPlayModeSelectPanel
      tap plinkoButton
      tap EnterMinigame
      tap PauseGame
      tap ExitPlinkoGame
      tap OpenShop
      expect 1840)");
  // Everything read from the game data below has been through the save file, so a purchase kept
  // only in memory would fail here.
  game.Restart();

  for (const char* id : {"Avrena", "Doriak", "costume-leg-trash", "costume-head-goldentrash", "costume-body-fir",
                         "costume-body-baker"}) {
    EXPECT_TRUE(Owns(id)) << id;
  }
  const auto* worn =
      FindBy(LiveGameData().characterEquippedClothings, &CharacterEquippedClothing::characterID, "Avrena");
  for (const char* id : {"costume-body-baker", "costume-head-reindeer"}) {
    // Exactly one, so a piece is neither lost nor worn twice after loading.
    EXPECT_EQ(std::ranges::count(worn->clotheIDs, id), 1) << id;
  }
  EXPECT_EQ(AssetsManager::Instance->GetAllValidNonDefaultClothes().size(), winnable - 10);
  EXPECT_EQ(Money().goldenTrash.amount, 0);
  EXPECT_EQ(Money().silverflow.amount, 200);
  EXPECT_EQ(Money().lumion.amount, 1000);

  const auto spent = game.Events("fb_mobile_spent_credits");
  // One event for each purchase in game currency: the random costumes, the tickets, two characters
  // and two trash skins. The two credit packs are reported under another name.
  ASSERT_EQ(spent.size(), 6u);
  // The name and description are copied from the event itself, so this compares just the amount,
  // the content id and the currency.
  EXPECT_EQ(spent.front(), (AppEvent{spent[0].name, 10000, "gacha_costume", spent[0].description, "Moonpearl"}));
  EXPECT_EQ(spent.back(),
            (AppEvent{spent[0].name, 5, "costume_pack_goldentrash", spent[0].description, "Golden Trash"}));
  const auto packs = game.Events("order_costume_purchased");
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].contentId, "items_94");
  EXPECT_EQ(packs[1].contentId, "costume_pack_baker");
}

TEST(Shop, NothingIsSpentOrGrantedWhenShortUnknownOrOwned) {
  // The random costumes cost 10000, so this balance is a single lumion short.
  TestGame game({.save = R"({"Lumion": 9999})"});
  const std::size_t owned = LiveGameData().obtainedItems.size();
  game.Run("tap OpenShop");
  for (const char* offer : {"gachaCostume", "exchangeTicket", "trashSkin", "goldenTrashSkin", "avrena"}) {
    game.Run(std::string("tap ") + offer + "PurchaseButton\n wait 0.1");
  }
  // The count turns red for a moment when golden trash is lacking, and must be black again a
  // second later.
  EXPECT_GT(Shop().goldenTrashCount->color.r, 0);
  EXPECT_TRUE(game.Shows("Short of Korrit?"));
  game.Wait(1);
  EXPECT_EQ(Shop().goldenTrashCount->color, kBlack);
  EXPECT_EQ(Money().lumion.amount, 9999);

  // Twenty would pay for both trash skins, so the next two calls are refused for their ids and not
  // for the money.
  Money().goldenTrash.amount = 20;
  Shop().PurchaseTrashCanSkin("costume_pack_butler");
  Shop().BuyMainCharacter("Nobody");
  EXPECT_EQ(LiveGameData().obtainedItems.size(), owned);
  // As after a cloud load, behind the open shop's back.
  LiveGameData().AddItemObtained({"costume-body-trash", ItemType::Costume});
  // Owning one piece of the skin is enough to mark the offer as obtained, and the tap then takes
  // none of the 20.
  game.Run("tap trashSkinPurchaseButton\n expect Obtained");
  EXPECT_EQ(Money().goldenTrash.amount, 20);
  EXPECT_TRUE(game.Events("item_purchased").empty());
}

TEST(Shop, TheLastRandomCostumesCostTheFullPriceAndNoneCostNothing) {
  TestGame game({.save = R"({"Lumion": 25000})"});
  const auto winnable = AssetsManager::Instance->GetAllValidNonDefaultClothes();
  // Leaves just the first four winnable costumes unowned.
  for (std::size_t i = 4; i < winnable.size(); ++i)
    LiveGameData().AddItemObtained({winnable[i]->itemID, ItemType::Costume});
  game.Run("tap OpenShop\n tap gachaCostumePurchaseButton");
  // Four costumes still cost the full 10000, taking 25000 to 15000. The second try finds none and
  // costs nothing, and its message comes with a single tile.
  EXPECT_EQ(TilesInPopup(), 4);
  game.Run("tap ClosePreview\n tap gachaCostumePurchaseButton\n expect There's no costumes left to buy!");
  EXPECT_EQ(TilesInPopup(), 1);
  EXPECT_EQ(Money().lumion.amount, 15000);
}

TEST(Shop, ItListsOnlyPricedPacksAndPlaysItsTuneWhileOpen) {
  Shopper game;
  const auto tune = [&] { return game.engine().audio().Volume(SoundEvents::Instance->shopTheme); };
  game.Run("tap OpenShop\n tap CloseShop\n tap OpenShop\n wait 2");
  // Opening the shop twice in quick succession asks for the balance only once.
  EXPECT_EQ(game.server().Count(kBalance), 1);
  EXPECT_EQ(tune(), 1);
  Node& holder = *Shop().shopContentHolder;
  ASSERT_EQ(holder.childCount(), 4);
  // Each tile is named after its clothing group, which is how its price is found.
  for (Node* tile : holder.children()) EXPECT_GT(AssetsManager::Instance->GetClothingGroupByID(tile->name)->price, 0);
  game.Run("tap CloseShop\n wait 2");
  EXPECT_EQ(tune(), 0);
}

TEST(Shop, APackThatWasPaidForAndNotDeliveredArrivesAtTheNextOpening) {
  Shopper game;
  // The piece must be missing before the shop is reopened, or its arrival would prove nothing. The
  // overlay must also be gone after the failed purchase.
  const auto reopenAndReceive = [&](const char* piece) {
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(Owns(piece));
    game.Run("tap CloseShop\n tap OpenShop\n tap ClosePreview");
    EXPECT_TRUE(Owns(piece));
  };
  // The purchase gets no answer, so the shop gives up and says that it failed.
  game.server().Hold(kBuy);
  game.Run("tap OpenShop\n tap purchaseButton\n tap confirmButton\n await Failed to purchase item\n tap confirmButton");
  EXPECT_EQ(game.Events("order_costume_purchased").size(), 1u) << "an unanswered purchase is reported too";
  // Puts the pack on the account while the game still takes the purchase for a failure.
  game.BuyElsewhere("items_94");
  game.server().Release();
  reopenAndReceive("costume-body-fir");

  // This time the purchase itself goes through, but the list of owned items cannot be fetched, so
  // nothing is granted. With the fir pack owned, the first purchase button now belongs to the
  // sailor pack.
  game.server().Fail(kItems);
  game.Run("tap purchaseButton\n tap confirmButton\n wait 1");
  game.server().Pass(kItems);
  reopenAndReceive("costume-body-sailor");

  game.server().ClearRequests();
  game.Run("tap CloseShop\n tap OpenShop\n wait 0.2");
  // With nothing left to deliver, opening the shop no longer asks for the owned items.
  EXPECT_EQ(game.server().Count(kItems), 0);
}

TEST(Shop, PacksThatALoadedSaveLacksComeBackAtTheNextOpening) {
  Shopper game;
  game.Run("tap OpenShop\n tap purchaseButton\n tap confirmButton\n tap ClosePreview\n tap CloseShop");
  // Loading an empty save removes the pack from the device while the account still owns it.
  DataPersistenceManager::instance->ApplyLoaded(std::nullopt);
  game.Run("tap OpenShop\n tap ClosePreview");
  EXPECT_TRUE(Owns("costume-body-fir"));
}

TEST(Shop, ANewAccountCanAffordEveryPackThatIsSoldForCredits) {
  Shopper game;
  // One account pays for them all, so its credits must cover the sum of the prices. The assertion
  // in BuyElsewhere leaves only that helper, so the loop carries on and reports each pack that
  // fails.
  for (const ClothingGroup* pack : AssetsManager::Instance->shopClothingGroups) {
    if (pack->price > 0) game.BuyElsewhere(pack->items_id);
  }
}

TEST(Shop, ACharacterBoughtOverTheCollectionJoinsItAtOnce) {
  Shopper game;
  game.Run("tap OpenCharactersPanel\n tap shopButton\n tap avrenaPurchaseButton\n wait 2\n tap gachaContinueButton");
  game.Wait(1);
  // The collection was open and empty beneath the shop, so it has to refresh without being opened
  // again.
  EXPECT_FALSE(game.Shows("Nobody here yet"));
}

TEST(Shop, ARedeemedCodesRewardIsSavedAtOnce) {
  Shopper game;
  ReferralManager::Instance->RedeemCode("KELPIE");
  game.Run("await and a costume!");
  // Read from the file while the game is still running, with no restart or quit to trigger a save.
  EXPECT_EQ(game.SavedJson()["Lumion"].Int(), 20000);
  EXPECT_EQ(game.SavedJson()["skyloopSpecialPass"].Int(), 200);
  EXPECT_NE(game.File("save.json").find("costume-body-butler"), std::string::npos);
}

TEST(RewardPopup, EachUseReplacesTheTilesAndOnlyADescriptionClearsTheTitle) {
  TestGame game;
  ShopProductPreviewPanel& popup = *ShopProductPreviewPanel::Instance;
  popup.SetupDescriptionWithTitle("Pocket Change", "A game", {});
  // Empties the sounds made so far, so that the check below hears only the reward that follows.
  game.engine().audio().TakeOneShots();
  popup.SetUpRewardsNoCostume("You won", 24, false);
  EXPECT_EQ(TilesInPopup(), 0);
  // A reward leaves the earlier title standing, whereas SetupDescription empties it.
  EXPECT_EQ(popup.TitleTMP->text(), "Pocket Change");
  EXPECT_TRUE(game.engine().audio().TakeOneShots().empty());
  popup.SetupDescription("An offer", {});
  EXPECT_EQ(popup.TitleTMP->text(), "");
  popup.SetupDescriptionWithTitle("Pocket Change", "A game", {});
  game.Run("tap ClosePreview");
  EXPECT_FALSE(popup.previewPanel->shown());
  popup.SetUpRewardsNoCostume("You won", 24, false);
  game.Frames(1);
  EXPECT_TRUE(game.Shows("Pocket Change")) << "closing leaves the title to the next reward";
}

}  // namespace
}  // namespace veyra
