/*
 * Answers questions about gifts from the wallet, the response tables and a fixed list of chat
 * codes, and keeps no state of its own.
 */
#include "collection/gifts/gift_rules.h"

#include "shell/util/lists.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr int kLeastLumionReward = 200;
constexpr int kMostLumionReward = 499;

}  // namespace

// Exactly 100 Lumion is not enough, while 101 is.
bool CanAffordMoonpearlGift() { return MoneyManager::Instance->lumion.amount > kMoonpearlGiftPrice; }

void PayForFullHeart() { MoneyManager::Instance->lumion.Add(Rng().Int(kLeastLumionReward, kMostLumionReward + 1)); }

std::string GetRandomResponse(const ItemPreference& preference) {
  return Utils::GetRandomElement(preference.responseDialogues);
}

int GetGiftMaximumGiftThreshold(const OverloadGiftResponsesDialogue& overload, const Item& gift) {
  // Entries are matched by the item's address, not its ID, so a copy of a catalogue item finds
  // nothing and gets the fallback.
  if (const auto* entry = FindBy(overload.reponses, &ItemResponseTooMuch::item, &gift)) return entry->threshold;
  LogWarning("Can't find gift threshold for: {}", gift.itemID);
  return 0;
}

std::string GetRandomResponse(const OverloadGiftResponsesDialogue& overload, const Item& gift) {
  if (const auto* entry = FindBy(overload.reponses, &ItemResponseTooMuch::item, &gift)) {
    return Utils::GetRandomElement(entry->responses);
  }
  LogWarning("Can't find reponse for: {}", gift.itemID);
  return {};
}

ChatGift ChatGiftOf(const std::string& itemID) {
  if (itemID == "Trash") return {"gift trash", "trash"};
  if (itemID == "Banana") return {"gift banana", "banana"};
  if (itemID == "Flower") return {"gift flower", "flower"};
  if (itemID == kPrankGiftID) return {"prank fat bag", "fart-bag"};
  if (itemID == kMoonpearlGiftID) return {"gift precious moonpearl", "coral-moonpearl"};
  // Any other ID serves as both the name and the code: "Shell" gives "gift Shell" and "Shell". The
  // comparisons above are case-sensitive.
  return {"gift " + itemID, itemID};
}

}  // namespace veyra
