// What the tests of the shop, the wallet and the tailor share.
#pragma once

#include "commerce/credits/credit_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/ui/loading_overlay.h"
#include "support/test_game.h"

namespace veyra {

inline constexpr const char* kBalance = "/v1/credit/get-balance";
inline constexpr const char* kBuy = "/v1/credit/buy-item";
inline constexpr const char* kItems = "/v1/items/get-user-items/com.orvelnest.veyra";
/// Long enough for the refresh that follows a sign-in, and for the fetch that follows the start.
inline constexpr float kSettleSeconds = 6;

inline bool Owns(std::string_view itemID) { return LiveGameData().HasObtainedItem(itemID); }
inline bool Busy() { return LoadingOverlayHolder::instance->LoadingOverlay->shown(); }

/// A signed-in game whose wallet has done all that it does unasked.
class Shopper : public TestGame {
 public:
  explicit Shopper(std::string save = {}) : TestGame({.signedIn = true, .save = std::move(save)}) {
    Wait(kSettleSeconds);
    server().ClearRequests();
  }

  /// Charges the account past the game, as another device would.
  void BuyElsewhere(const std::string& itemID) {
    const Json body = Json::Object({{"item_id", itemID}, {"amount", 1}});
    ASSERT_EQ(Call("POST", kBuy, TokenOf(TestOptions::kEmail), body).status, 200);
  }
};

}  // namespace veyra
