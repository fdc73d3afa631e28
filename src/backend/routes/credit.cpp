// The credit wallet and the items bought with it. Nothing here takes real money: an account starts with its credits.

#include "backend/routes/routes.h"
#include "engine/numbers.h"

namespace veyra::backend {
namespace {

/// Credits for one of each item that is used up, so can be bought again and again.
using Prices = std::map<std::string, int>;

/// The expedition's client sends the amount as a text.
int AmountOf(Json body) {
  // An amount sent as "3" is replaced by the number 3 in this function's own copy of the body.
  // When parsing fails, the field stays as it came and RequireInt decides about it.
  if (const auto amount = ParseNumber<int>(body["amount"].String())) body.Set("amount", *amount);
  return RequireInt(body, "amount", 1);
}

// Each check comes before Spend, so a refused purchase costs nothing. A pack with price 0 is not
// sold and gets the same answer as an unknown id.
void BuyPack(Call& call, const std::string& itemId, int amount) {
  Inventory& inventory = call.backend.inventory;
  const Pack* pack = inventory.FindPack(itemId);
  if (!pack || pack->price == 0) throw Refusal(kNotFound, "That item is not for sale");
  if (amount != 1) throw Refusal(kBadRequest, "A pack is bought once");
  // Ownership is looked up under pack->itemId, the key that Give uses below, and not under the id
  // from the request.
  if (inventory.Amount(call.user.id, pack->itemId) > 0) throw Refusal(kConflict, "You already own this pack");
  // Payment comes first: if Spend throws, the pack is not given.
  inventory.Spend(call.user.id, kCredits, pack->price);
  inventory.Give(call.user.id, pack->itemId, 1);
}

Reply BuyItem(const Prices& consumables, Call& call) {
  const Json body = call.Body();
  const std::string itemId = RequireText(body, "item_id");
  const int amount = AmountOf(body);
  // Consumables are looked up first, so an id found there never reaches BuyPack or its limit of
  // one.
  if (const auto price = consumables.find(itemId); price != consumables.end()) {
    // The price is widened before multiplying, as the product can outgrow an int: 50 credits times
    // 100,000,000 is 5,000,000,000. Only the credits change here; no item is added to the
    // inventory.
    call.backend.inventory.Spend(call.user.id, kCredits, std::int64_t{price->second} * amount);
  } else {
    BuyPack(call, itemId, amount);
  }
  return Json::Object({{"message", "Purchase successful"}});
}

Reply Balance(Call& call) { return Json::Object({{"balance", call.backend.inventory.Amount(call.user.id, kCredits)}}); }

Reply OwnedItems(Call& call) {
  Json items = Json::Array();
  for (const auto& [pack, amount] : call.backend.inventory.PacksOf(call.user.id)) {
    items.Push(Json::Object({{"in_game_id", pack.packId}, {"amount", amount}}));
  }
  return items;
}

}  // namespace

void AddCreditRoutes(Router& router, Backend& backend) {
  const DataEntry data = backend.Data("credit.json");
  const int startingCredits = data["startingCredits"].Number();
  const Json rate = Json::Object({{"conversion_rate", data["conversionRate"].Number(1)}});
  const Json config = Json::Object({{"starting_credits", startingCredits}, {"real_money", false}});
  Prices consumables;
  for (const auto& [itemId, price] : data["consumables"].Members()) consumables[itemId] = price.Number(1);
  // The hook outlives this function, so it copies the number of credits. It holds the backend by
  // reference, which must therefore live as long as accounts can be created.
  backend.accounts.OnCreated(
      [&backend, startingCredits](const std::string& id) { backend.inventory.Give(id, kCredits, startingCredits); });

  const auto credit = router.Serve("/v1/credit");
  credit.Get("/get-balance", SignedIn, Balance);
  // The handler keeps its own copy of the prices, because the local map is gone once this function
  // returns.
  credit.Post("/buy-item", SignedIn, [consumables](Call& call) { return BuyItem(consumables, call); });
  credit.Get("/get-conversion-rate-ingame/*", Anyone, [rate](Call&) { return rate; });
  credit.Get("/get-public-config", Anyone, [config](Call&) { return config; });
  router.Serve("/v1/items").Get("/get-user-items/*", SignedIn, OwnedItems);
}

}  // namespace veyra::backend
