// The tailor's order records, and the queries that fetch them from the credit service. It has no state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/task.h"

namespace veyra {

/// What anyone may know of a completed order.
struct CostumeOrderPublicInfo {
  std::string userName;
  std::string orderID;
  std::string inGameID;  ///< The design's `packID`.
  std::string creationDate;
  int totalSold = 0;
  std::string completionDate;
  int price = 0;  ///< In credits.
};

class TailorAPIHandler {
 public:
  struct CreditPackInfo {
    std::string id;  ///< The pack's `items_id`.
    int price = 0;
  };
  struct ClotheInfo {
    std::string in_game_id;
    std::string image_url;
  };
  struct CompletedOrder {
    std::string id;
    std::vector<ClotheInfo> items;
  };

  /// None, with the reason in the log, on failure.
  Task<std::optional<std::vector<CostumeOrderPublicInfo>>> GetAllCompletedOrders(float timeout,
                                                                                 Action OnTimedOut = {}) const;
  /// Asks with the game's own token, not the player's. Throws a JsonError when the reply is no list of orders.
  Task<std::optional<std::vector<CompletedOrder>>> GetCompletedOrders() const;
};

}  // namespace veyra
