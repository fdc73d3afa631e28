// What accounts own on the services: credits, the coins of published games, and the costume packs of the catalogue.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace veyra::backend {

struct Backend;

/// The game holds amounts in 32 bits.
inline constexpr int kMaxAmount = std::numeric_limits<std::int32_t>::max();
inline constexpr const char* kCredits = "credits";
inline constexpr const char* kCoins = "items_70";

struct Pack {
  std::string packId;
  /// The catalogue's `items_id`, under which the pack is owned.
  std::string itemId;
  std::string icon;
  /// 0 for a pack that is not sold for credits.
  int price = 0;
};

class Inventory {
 public:
  struct OwnedPack {
    const Pack& pack;
    int amount;
  };

  explicit Inventory(Backend& backend) : backend_(backend) {}
  void SetUp();

  /// By either of its two ids; null when the catalogue has none.
  const Pack* FindPack(const std::string& id) const;
  std::vector<OwnedPack> PacksOf(const std::string& accountId);

  int Amount(const std::string& accountId, const std::string& itemId);
  /// Saturates at kMaxAmount.
  void Give(const std::string& accountId, const std::string& itemId, int amount);
  /// Takes credits or coins, and refuses the request when there are too few.
  void Spend(const std::string& accountId, const std::string& itemId, std::int64_t amount);

 private:
  Backend& backend_;
  std::vector<Pack> packs_;
};

}  // namespace veyra::backend
