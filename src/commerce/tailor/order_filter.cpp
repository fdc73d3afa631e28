/*
 * Sorts the tailor's designs in place by one key per filter, choosing keys that send unreadable
 * dates to the end.
 */
#include "commerce/tailor/order_filter.h"

#include <algorithm>

#include "platform/wall_clock.h"

namespace veyra {

bool SortShopItems(std::vector<ShopItem>& items, FilterOption filter) {
  switch (filter) {
    case FilterOption::BestSeller:
      std::ranges::stable_sort(items, std::greater(), [](const ShopItem& item) { return item.publicInfo.totalSold; });
      return true;
    case FilterOption::Latest:
      std::ranges::stable_sort(items, std::greater(), [](const ShopItem& item) {
        const std::string& date = item.publicInfo.completionDate;
        // An empty string is less than any date, so it comes last in descending order.
        return ParseIso(date) ? date : std::string();
      });
      return true;
    case FilterOption::Oldest:
      std::ranges::stable_sort(items, std::less(), [](const ShopItem& item) {
        // Oldest sorts upwards, so here an unreadable date needs the greatest moment to come last.
        return ParseIso(item.publicInfo.completionDate).value_or(Instant::max());
      });
      return true;
  }
  return false;
}

}  // namespace veyra
