// What a character says to a gift, when it has had too many, and what the chat calls each gift.
#pragma once

#include <string>

#include "shell/catalogue/records.h"

namespace veyra {

inline constexpr const char* kMoonpearlGiftID = "MoonpearlGift";
inline constexpr const char* kPrankGiftID = "FartBag";
/// In Lumion.
inline constexpr int kMoonpearlGiftPrice = 100;
/// It takes more than the price.
bool CanAffordMoonpearlGift();
/// The Lumion that a character gives back when its heart is full.
void PayForFullHeart();

std::string GetRandomResponse(const ItemPreference& preference);
/// For a gift that the table lacks, both warn, and answer 0 and no text.
int GetGiftMaximumGiftThreshold(const OverloadGiftResponsesDialogue& overload, const Item& gift);
std::string GetRandomResponse(const OverloadGiftResponsesDialogue& overload, const Item& gift);

struct ChatGift {
  std::string text;  ///< The player's message.
  std::string code;
};
ChatGift ChatGiftOf(const std::string& itemID);

}  // namespace veyra
