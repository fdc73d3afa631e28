#include "backend/core/inventory.h"

#include <algorithm>
#include <set>

#include "backend/core/backend.h"
#include "backend/core/http_message.h"

namespace veyra::backend {

void Inventory::SetUp() {
  backend_.db.Script(R"(
    CREATE TABLE IF NOT EXISTS holdings (
      account TEXT NOT NULL REFERENCES accounts, item TEXT NOT NULL, amount INTEGER NOT NULL CHECK (amount >= 0),
      PRIMARY KEY (account, item)))");

  std::set<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(backend_.options.assetsDir / "catalogue" / "packs")) {
    if (file.path().extension() == ".json") files.insert(file);
  }
  for (const auto& file : files) {
    for (const DataEntry& pack : DataEntry::Load(file).List()) {
      const DataEntry price = pack["price"];
      packs_.push_back({pack["packID"].Text(), pack["items_id"].Text(), pack["icon"].Value().String(),
                        price.Value().IsNull() ? 0 : price.Number()});
    }
  }
}

const Pack* Inventory::FindPack(const std::string& id) const {
  const auto found = std::ranges::find_if(packs_, [&](auto& pack) { return pack.itemId == id || pack.packId == id; });
  return found == packs_.end() ? nullptr : &*found;
}

std::vector<Inventory::OwnedPack> Inventory::PacksOf(const std::string& accountId) {
  std::vector<OwnedPack> owned;
  for (const Pack& pack : packs_) {
    if (const int amount = Amount(accountId, pack.itemId); amount > 0) owned.push_back({pack, amount});
  }
  return owned;
}

int Inventory::Amount(const std::string& accountId, const std::string& itemId) {
  return backend_.db.Value("SELECT amount FROM holdings WHERE account = ? AND item = ?", accountId, itemId).Int();
}

void Inventory::Give(const std::string& accountId, const std::string& itemId, int amount) {
  backend_.db.Run("INSERT INTO holdings VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = MIN(amount + ?3, ?4)",
                  accountId, itemId, amount, kMaxAmount);
}

void Inventory::Spend(const std::string& accountId, const std::string& itemId, std::int64_t amount) {
  if (!backend_.db.Run("UPDATE holdings SET amount = amount - ?3 WHERE account = ?1 AND item = ?2 AND amount >= ?3",
                       accountId, itemId, amount)) {
    throw Refusal(kPaymentRequired,
                  itemId == kCredits ? "You don't have enough credits" : "You don't have enough coins");
  }
}

}  // namespace veyra::backend
