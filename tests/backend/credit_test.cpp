/*
 * Exercises the shop: purchases of single items and costume packs, refusals, the list of owned
 * packs and the tailor's orders. The tests note a player's credits, buy, and compare the balance
 * with the expected price. One test buys from many threads at once to show that checking and
 * charging happen as one step.
 */
#include <thread>

#include "services_test.h"

namespace veyra::backend {
namespace {

using CreditTest = ServicesTest;

constexpr const char* kLumionPack = "com.orvelnest.veyra.lumionpack.1.items_71";
constexpr const char* kOwnedItems = "/v1/items/get-user-items/com.orvelnest.veyra";

TEST_F(CreditTest, EveryKindOfPurchaseIsChargedAndPacksAreKept) {
  const Player ada = SignUp("ada");
  const int start = Credits(ada);
  EXPECT_TRUE(Buy(ada, "items_111")["message"].IsString());
  EXPECT_EQ(Buy(ada, "costume_pack_baker").status, 200);
  EXPECT_EQ(Buy(ada, kLumionPack, 25).status, 200);
  // The amount may also come as a text holding a number.
  EXPECT_EQ(Buy(ada, "items_12", "1").status, 200);
  // The first two prices come from the goods, 300 and 250, while the last two purchases cost their
  // amounts, 25 and 1.
  EXPECT_EQ(Credits(ada), start - 300 - 250 - 25 - 1);
  // Only costume packs appear here. The sailor pack is present though ada did not buy it, whereas
  // bo, who has bought nothing, gets an empty list.
  EXPECT_EQ(Get(ada, kOwnedItems).body,
            R"([{"in_game_id":"costume_pack_sailor","amount":1},{"in_game_id":"costume_pack_baker","amount":1}])");

  const Player bo = SignUp("bo");
  EXPECT_EQ(Credits(bo), start);
  EXPECT_EQ(Get(bo, kOwnedItems).body, "[]");
  EXPECT_EQ(Send("GET", "/v1/credit/get-conversion-rate-ingame/com.orvelnest.veyra", {})["conversion_rate"], 100);
  EXPECT_TRUE(Send("GET", "/v1/credit/get-public-config", {}).json.IsObject());
}

TEST_F(CreditTest, ARefusedPurchaseCostsNothing) {
  const Player ada = SignUp("ada");
  Buy(ada, "items_111");
  const int credits = Credits(ada);
  // The amount 1 << 32 would become 0 if it were cut to 32 bits, so it must be refused before any
  // narrowing.
  const struct {
    const char* item;
    Json amount;
    int status;
  } refused[] = {
      {kLumionPack, 0, 400},   {kLumionPack, -5, 400},        {kLumionPack, "-5", 400},
      {kLumionPack, 1.5, 400}, {kLumionPack, 1LL << 32, 400}, {kLumionPack, credits + 1, 402},
      {"items_999", 1, 404},   {"credits", 1, 404},           {"costume_pack_butler", 1, 404},
      {"items_112", 2, 400},   {"items_111", 1, 409},         {"costume_pack_sailor", 1, 409},
  };
  for (const auto& [item, amount, status] : refused) {
    EXPECT_EQ(Buy(ada, item, amount).status, status) << item << " " << amount.Dump();
  }
  EXPECT_EQ(Credits(ada), credits);
}

TEST_F(CreditTest, SimultaneousPurchasesNeverOverdraw) {
  const Player ada = SignUp("ada");
  const int start = Credits(ada);
  // Four purchases fit and a fifth does not: with 1000 credits the price is 201, so four cost 804
  // and five would cost 1005.
  const int price = start / 5 + 1;
  std::atomic<int> sold = 0;
  {
    // The threads are joined when this vector goes out of scope, so the count and the balance are
    // read after the last purchase.
    std::vector<std::jthread> buyers;
    for (int i = 0; i < 16; ++i) buyers.emplace_back([&] { sold += Buy(ada, kLumionPack, price).status == 200; });
  }
  EXPECT_EQ(sold, 4);
  EXPECT_EQ(Credits(ada), start - 4 * price);
}

TEST_F(CreditTest, TheTailorListsEveryDesignAtItsPriceAndCountsSales) {
  const Player ada = SignUp("ada");
  const Json query = Json::Object({{"app_id", "com.orvelnest.brimfall"}});
  // Fetches the orders anew on each call, so the sales count is current. A design that is not
  // listed gives null.
  const auto orderOf = [&](const Json& packId) {
    const Response orders = Post(ada, "/v1/tailor/query-public-orders/", query);
    for (const Json& order : orders.json.Items()) {
      if (order["in_game_id"] == packId) return order;
    }
    return Json();
  };
  const Json packs = AssetJson("catalogue/packs/tailor.json");
  for (const Json& pack : packs.Items()) EXPECT_EQ(orderOf(pack["packID"])["price"], pack["price"]);
  const int sales = orderOf("costume_pack_knight")["total_buy"].Int();
  Buy(ada, "costume_pack_knight");
  EXPECT_EQ(orderOf("costume_pack_knight")["total_buy"], sales + 1);

  // A player's token is not enough for the completed orders; they need the token from the
  // settings.
  EXPECT_EQ(Post(ada, "/v1/tailor/query-orders", query).status, 401);
  const Response completed = Post({.token = Setting("TailorQueryOrdersToken")}, "/v1/tailor/query-orders", query);
  ASSERT_EQ(completed.json.Items().size(), packs.Items().size());
  const std::string picture = completed.json.At(0)["items"].At(0)["image_url"].String();
  EXPECT_EQ(Send("GET", picture.substr(services->Address().size()), {}).status, 200);
}

}  // namespace
}  // namespace veyra::backend
