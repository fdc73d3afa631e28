/*
 * Runs the tailor shop's sorting, order list, purchase and order form against a test server.
 * Answers are set by path before the script that triggers the request, and scripts of taps and
 * expected texts then drive the screens. The checks read what the server recorded, the state of
 * the widgets and the events that were reported. The sorting test needs no game at all.
 */
#include "commerce/tailor/tailor_form.h"
#include "commerce/tailor/tailor_shop_handler.h"
#include "commerce_support.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

constexpr const char* kOrders = "/v1/tailor/query-public-orders/";

TEST(Tailor, SortsAreStableAndPutUnreadableDatesLast) {
  std::vector<ShopItem> items = {
      {nullptr, {.orderID = "a", .totalSold = 5, .completionDate = "soon"}},
      {nullptr, {.orderID = "b", .totalSold = 5, .completionDate = "2024-07-09T23:00:00Z"}},
      {nullptr, {.orderID = "c", .totalSold = 9, .completionDate = "2024-07-10T01:00:00+05:00"}},
      {nullptr, {.orderID = "d", .totalSold = 1, .completionDate = "2023-01-01T00:00:00Z"}},
  };
  // The list is not reset between steps, so each sort starts from the order the last one left, and
  // ties keep it. The designs a and b both sold 5: they stand as "ab" after the first step, but as
  // "ba" once Latest has put the unreadable a last. The dates of b and c tie as well: 01:00 at
  // +05:00 is 20:00 UTC on the day before, the same UTC day as b, so c stays ahead of b under both
  // Latest and Oldest.
  const std::pair<FilterOption, const char*> steps[] = {{FilterOption::BestSeller, "cabd"},
                                                        {FilterOption::Latest, "cbda"},
                                                        {FilterOption::BestSeller, "cbad"},
                                                        {FilterOption::Oldest, "dcba"}};
  for (const auto& [filter, expected] : steps) {
    SortShopItems(items, filter);
    std::string order;
    for (const ShopItem& item : items) order += item.publicInfo.orderID;
    EXPECT_EQ(order, expected);
  }
}

TEST(Tailor, AFailedQueryIsAskedAgainAndOnlyListedDesignsGetATile) {
  Shopper game;
  auto& tailor = game.Find<TailorShopHandler>();
  game.server().Answer(kOrders, 500);
  game.Run("tap OpenShop\n tap OpenTailorShop\n await could not be loaded\n tap confirmButton");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(game.server().Last(kOrders).body, R"({"app_id": "com.orvelnest.brimfall"})");

  game.server().Answer(kOrders, 200, R"([{"in_game_id": "costume_pack_baker", "price": 11},
      {"in_game_id": "costume_pack_baker", "price": 22}, {"in_game_id": "elsewhere", "price": 33},
      {"in_game_id": "costume_pack_knight", "price": 44, "total_buy": 1}])");
  game.Run("tap OpenTailorShop\n tap filterButtonOldest\n tap CloseTailorShop\n tap OpenTailorShop");
  // One failed query and one good one: opening the shop again after a success asks nothing more.
  EXPECT_EQ(game.server().Count(kOrders), 2);
  // The disabled button marks the filter in force. Opening the shop again has gone back to
  // BestSeller, although Oldest was tapped before closing.
  EXPECT_FALSE(tailor.filterButtonBestSeller->interactable());
  EXPECT_TRUE(tailor.filterButtonOldest->interactable());
  std::vector<std::string> tiles;
  for (Node* tile : tailor.costumesHolder->children()) tiles.push_back(tile->name);
  // The repeated baker entry gives one tile, and "elsewhere" gives none. The price of 11 expected
  // below shows that the first of the two entries counts.
  EXPECT_EQ(tiles, (std::vector<std::string>{"OrderTile", "costume_pack_knight", "costume_pack_baker"}));

  game.server().Answer(kBuy, 402, R"({"message": "Too few credits"})");
  game.Run("tap purchaseButton#2\n expect for 11\n tap confirmButton\n await Failed to purchase item");
  EXPECT_EQ(game.server().Last(kBuy).json()["item_id"].String(), "costume_pack_baker");
  EXPECT_FALSE(Owns("costume-body-baker") || Busy());
  const auto purchased = game.Events("order_costume_purchased");
  // This has to be an ASSERT, as the next line indexes the first event.
  ASSERT_EQ(purchased.size(), 1u) << "a refused purchase is reported too";
  EXPECT_EQ(purchased[0].contentId, "costume_pack_baker");

  tailor.SpawnOrderPacks();
  EXPECT_EQ(tailor.costumesHolder->childCount(), 3 + 4) << "it lists both packs again, and keeps the old tiles";
}

TEST(Tailor, TheCompletedOrdersAreFetchedWithTheGamesOwnToken) {
  TestGame game;
  const TailorAPIHandler api;
  const auto orders = game.Await(api.GetCompletedOrders()).value();
  // No answer was set, so these four orders are what the test server gives by itself. The ASSERT
  // guards the index below.
  ASSERT_EQ(orders.size(), 4u);
  EXPECT_FALSE(orders[0].items.at(0).in_game_id.empty());
  game.server().Answer("/v1/tailor/query-orders", 401, R"({"message": "no"})");
  EXPECT_THROW(game.Await(api.GetCompletedOrders()), JsonError);
}

TEST(Tailor, TheOrderFormWantsSixCharactersAndSendsNothing) {
  Shopper game;
  game.Run("tap OpenShop\n tap OpenTailorShop\n tap OpenOrderForm");
  // Opening the shop has already sent a query, which would spoil the count of zero at the end.
  game.server().ClearRequests();
  auto& slot = game.Find<TailorReferenceImageHandler>();
  EXPECT_FALSE(slot.uploadButton->interactable()) << "there is nothing to upload with";
  // The picture is set by hand, after which the same button serves to remove it.
  slot.imageDisplay->sprite = "shop/dress_form";
  slot.SetButtonToClear();
  EXPECT_TRUE(slot.uploadButton->interactable());
  // "écrus" is five characters but six bytes in UTF-8, so a check that counted bytes would let it
  // pass. The "!" makes six characters, and the form then raises no complaint although the picture
  // was removed: a long enough description is enough alone.
  game.Run(R"(
      tap message
      type écrus
      tap sendRequestButton
      expect Description must not be empty!
      tap confirmButton
      tap "Remove"
      expect Reference picture
      expect Upload
      tap sendRequestButton
      expect Description and reference image must not both be empty!
      tap confirmButton
      tap message
      type !
      tap sendRequestButton)");
  EXPECT_FALSE(UIPopup::Instance->isOpen());
  EXPECT_EQ(game.server().Count("/v1/"), 0);
  EXPECT_FALSE(slot.uploadButton->interactable());
}

}  // namespace
}  // namespace veyra
