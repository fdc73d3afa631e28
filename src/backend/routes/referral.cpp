// Referral codes. An account redeems one code, once, and never its own.
#include "backend/routes/routes.h"

namespace veyra::backend {
namespace {

// The reply is a list holding one object, not the bare object.
Reply OwnCode(Call& call) {
  const std::string code = call.backend.accounts.CodeOf(call.user.id);
  return Json::Array().Push(Json::Object({{"app_id", call.backend.appId}, {"referral_code", code}}));
}

Reply Redeem(Call& call) {
  const Json body = call.Body();
  const auto presenter = call.backend.accounts.FindByCode(body["referral_code"].String());
  // A code for another app gets the same answer as an unknown one.
  if (!presenter || body["app_id"].String() != call.backend.appId)
    throw Refusal(kBadRequest, "That code does not exist");
  if (*presenter == call.user.id) throw Refusal(kBadRequest, "You cannot redeem your own code");
  // The presentee is the primary key, so a second insert for the same account is ignored,
  // whichever code it names. No row is then added, and that is reported as a conflict.
  if (!call.db.Run("INSERT OR IGNORE INTO referrals VALUES (?, ?)", call.user.id, *presenter)) {
    throw Refusal(kConflict, "You have already redeemed a code");
  }
  return Success({{"message", "Code redeemed"}});
}

}  // namespace

void AddReferralRoutes(Router& router, Backend& backend) {
  // Only the presentee is unique: an account redeems once, but its own code can be redeemed by
  // many others.
  backend.db.Script(R"(
    CREATE TABLE IF NOT EXISTS referrals (
      presentee TEXT PRIMARY KEY REFERENCES accounts, presenter TEXT NOT NULL REFERENCES accounts))");
  const auto referral = router.Serve("/v1/referral");
  referral.Get("/get-referral-code", SignedIn, OwnCode);
  referral.Post("/add-presentee", SignedIn, Redeem);
}

}  // namespace veyra::backend
