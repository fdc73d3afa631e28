// The tailor's completed orders: who ordered each design, when, and how well it sells.
#include "backend/core/crypto.h"
#include "backend/routes/routes.h"

namespace veyra::backend {
namespace {

struct Design {
  // Points at the pack that FindPack returned and does not own it, so that pack must stay in place
  // as long as the handlers that hold the designs.
  const Pack* pack;
  std::string id;
  std::string owner;
  std::string createdAt;
  std::string completedAt;
  int earlierSales;
};

std::vector<Design> LoadDesigns(const Backend& backend) {
  std::vector<Design> designs;
  for (const DataEntry& entry : backend.Data("tailor_designs.json").List()) {
    const Pack* pack = backend.inventory.FindPack(entry["in_game_id"].Text());
    // Price 0 means not for sale, as in BuyPack, so a design for such a pack is reported when the
    // routes are added and not when a player asks.
    if (!pack || pack->price == 0) entry["in_game_id"].Fail("must name a pack that has a price");
    designs.push_back({pack, entry["id"].Text(), entry["owner"].Text(), entry["created_at"].Text(),
                       entry["completed_at"].Text(), entry["total_buy"].Number()});
  }
  return designs;
}

// Takes the place that SignedIn has on other routes. It compares the bearer token with the
// tailor's key and sets no user, so a handler behind it must not rely on call.user.
void WithTailorToken(Call& call) {
  if (!SameSecret(call.BearerToken(), call.backend.keys.tailorToken)) throw Refusal(kUnauthorized, "Invalid token");
}

Json PublicInfo(Call& call, const Design& design) {
  // Counted anew for each request, so a purchase shows up in the next answer. With 120 earlier
  // sales and 3 rows in holdings, total_buy is 123.
  const Json owners = call.db.Value("SELECT COUNT(*) FROM holdings WHERE item = ?", design.pack->itemId);
  return Json::Object({{"owner", design.owner},
                       {"id", design.id},
                       {"in_game_id", design.pack->packId},
                       {"created_at", design.createdAt},
                       {"total_buy", design.earlierSales + owners.Int64()},
                       {"completed_at", design.completedAt},
                       {"price", design.pack->price}});
}

Json CompletedOrder(Call& call, const Design& design) {
  const Json item = Json::Object(
      {{"in_game_id", design.pack->packId}, {"image_url", call.backend.PictureAddress(design.pack->icon)}});
  return Json::Object({{"id", design.id}, {"items", Json::Array().Push(item)}});
}

// Builds a handler that answers with one entry per design, in the order of the data file. The
// handler owns its copy of the designs, so it does not depend on the local list in
// AddTailorRoutes. As describe runs for each design, PublicInfo makes one query per design.
Router::Handler ListOf(std::vector<Design> designs, Json (*describe)(Call&, const Design&)) {
  return [designs = std::move(designs), describe](Call& call) {
    // The maker's apps share their designs, so any app id gets them all.
    RequireText(call.Body(), "app_id");
    Json orders = Json::Array();
    for (const Design& design : designs) orders.Push(describe(call, design));
    return orders;
  };
}

}  // namespace

void AddTailorRoutes(Router& router, Backend& backend) {
  const auto designs = LoadDesigns(backend);
  const auto tailor = router.Serve("/v1/tailor");
  tailor.Post("/query-public-orders", SignedIn, ListOf(designs, PublicInfo));
  tailor.Post("/query-orders", WithTailorToken, ListOf(designs, CompletedOrder));
}

}  // namespace veyra::backend
