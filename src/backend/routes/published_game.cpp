/*
 * Finds a published game by either of its ids, sets what a win pays, and puts an error's text
 * under a second key beside the plain form.
 */
#include "backend/routes/published_game.h"

#include "backend/core/router.h"

namespace veyra::backend {
namespace {

constexpr int kWinsPerCoinReward = 10;

}  // namespace

Json ContentError(const Refusal& refusal) {
  Json error = PlainError(refusal);
  error.Set("messge", refusal.what());
  return error;
}

Json RequireGame(Database& db, const std::string& id) {
  Json game = db.Row("SELECT * FROM games WHERE id = ?1 OR shorten_id = ?1", id);
  if (game.IsNull()) throw Refusal(kNotFound, "That game does not exist");
  return game;
}

int PrizeOf(const Json& reward) {
  // Integer division: 59 coins put up pay 5 and 9 pay nothing. Any other item pays 1, whatever its
  // amount.
  return reward["item_id"].String() == kCoins ? reward["amount"].Int() / kWinsPerCoinReward : 1;
}

}  // namespace veyra::backend
