// The wallet's client of the credit service, which keeps the account's credits and the packs it owns. It has no state,
// so any number of calls may run at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/json.h"
#include "engine/task.h"

namespace veyra {

/// The service's public configuration, as it was sent.
using CreditConfiguration = Json;

/// Something that the account owns on the service.
struct UserItem {
  std::string id;  ///< A pack's `packID`.
  int amount = 0;

  std::string ToString() const;
};

/// `timeout` is in seconds. Every call but GetTailorConfiguration logs its failure and answers its failure value.
class CreditAPIHandler {
 public:
  static constexpr int kNoBalance = -1;

  struct PurchaseBody {
    std::string item_id;
    int amount = 0;

    std::string Write() const;
  };

  /// kNoBalance on failure.
  Task<int> GetBalance(float timeout, Action OnTimedOut = {}) const;
  /// The service's message. Shows the busy overlay meanwhile.
  Task<std::optional<std::string>> BuyItem(std::string itemID, int amount, float timeout, Action OnTimedOut = {}) const;
  Task<std::optional<std::vector<UserItem>>> GetUserItems(float timeout, Action OnTimedOut = {}) const;
  /// Lumion for a credit; 0 on failure.
  Task<int> GetConversionRate(float timeout, Action OnTimedOut = {}) const;
  /// Throws a JsonError when the reply cannot be read.
  Task<CreditConfiguration> GetTailorConfiguration() const;
  /// Spends so many credits on Lumion, pays it in, saves and tells the player. Start it on a long-lived component.
  Task<> BuyLumion(int amount) const;
};

}  // namespace veyra
