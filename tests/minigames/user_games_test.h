// What the tests of user-made games share: a signed-in player at the play panel, and replies of the service.
#pragma once

#include <fmt/core.h>

#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/vezazov10.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "support/test_game.h"

namespace veyra {

// The server double matches these as prefixes: the play and leave paths end in a slash because ids
// follow, yet Count and Last find the full targets by them.
inline constexpr const char* kItemsPath = "/v1/content/get-items";
inline constexpr const char* kListPath = "/v1/content/get-contents";
inline constexpr const char* kPublishPath = "/v1/content/create-content";
inline constexpr const char* kPlayPath = "/v1/content/play/";
inline constexpr const char* kLeavePath = "/v1/content/leave/";
inline constexpr const char* kClaimPath = "/v1/content/claim-reward";

class UserGamesTest : public testing::Test {
 protected:
  explicit UserGamesTest(bool signedIn = true) : game({.signedIn = signedIn}) {
    game.Run("wait 3\n tap OpenPlayModeSelectPanel\n wait 0.5");
  }

  static UGCControllers& client() { return *UGCControllers::Instance; }
  static Vezazov10& booth() { return *Vezazov10::Instance; }
  // Needs a signed-in player, as the optional token is read without a check.
  static std::string token() { return *SupabaseManager::Instance->GetAccessToken(); }
  // Takes the first item to be the coins. The list is empty after a sign-out, so call this only
  // while signed in.
  static int coins() { return client().UserItems.at(0).amount; }

  /// Whether the booth shows that skin on one of its objects.
  static bool Wears(std::string_view skinId) {
    // The skin has to exist in the catalogue, since the lookup is dereferenced at once.
    return std::ranges::any_of(booth().changeableObjects, [&](const auto& object) {
      return object.gameObject->sprite == AssetsManager::Instance->FindSkin(skinId)->splashArt;
    });
  }

  void BuyCoins(int amount) {
    game.Await(client().BuyCoins(amount, nullptr));
    // Lets the interface catch up with the new balance before a test reads or taps it.
    game.Frames(3);
  }

  // One list entry as the service sends it. The texts are passed through unchecked, so tests can
  // make malformed ones.
  static Json Listed(std::string shortId, std::vector<std::string> texts) {
    return Json::Object({{"shorten_id", shortId},
                         {"minigame", "vezazov10"},
                         {"cost", 7},
                         {"metadata", Json::Object({{"contents", Json::ArrayOf(texts)}})}});
  }

  void ServeList(std::vector<Json> games) {
    const Json data = Json::Object({{"contents", Json::Array(std::move(games))}});
    game.server().Answer(kListPath, 200, Json::Object({{"data", data}}).Dump());
  }

  TestGame game;
};

}  // namespace veyra
