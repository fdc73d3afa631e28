/*
 * Runs a reward tile and keeps the terms of its offer, an amount and a chance. Typed text is
 * parsed and limited by the two input handlers, which pass the result to SetTerms; that stores it,
 * renews the placeholders and has ShowOutcome reword the line below. What the player owns is
 * looked up anew in the shared UserItems list each time, so the limit follows the current balance.
 */
#include "minigames/user_games/changeable_reward.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/vezazov10_rules.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

constexpr float kPercent = 100;
constexpr float kFirstCoinChance = 0.1f;

// Null when the player has no entry for the item. Use the pointer at once and do not store it,
// since it refers to an entry of a list that can change.
const UserUGCCreditItem* FindOwned(const std::string& itemId) {
  return FindBy(UGCControllers::Instance->UserItems, &UserUGCCreditItem::item_id, itemId);
}

}  // namespace

const ClothingGroup* FindRewardPack(std::string_view itemId) {
  return FindBy(AssetsManager::Instance->shopClothingGroups, &ClothingGroup::items_id, itemId);
}

void ChangeableReward::SetupV1(const std::string& GameID) {
  const UserUGCCreditItem* coins = FindOwned(GameID);
  const bool found = coins && coins->amount > 0;
  Log(LogLevel::Info, found ? "foudn item" : "not found item");
  RewardImage->Show().sprite = CoinSprite;
  RemainAmount->SetText(std::to_string(found ? coins->amount : 0)).Show();
  // Without coins rewardId is left alone. On an emptied tile it stays empty, which tells
  // RefreshCoins to try the whole set-up again later.
  if (!found) return;
  rewardId = GameID;
  SetTerms(1, kFirstCoinChance);
  ShowInputs(true);
}

void ChangeableReward::RefreshCoins() {
  if (rewardId.empty()) return SetupV1(kCoinItemId);
  const UserUGCCreditItem* coins = FindOwned(rewardId);
  RemainAmount->SetText(std::to_string(coins ? coins->amount : 0));
}

void ChangeableReward::SetupV2(std::string GameID, Sprite sprite, int owned) {
  rewardId = std::move(GameID);
  RewardImage->Show().sprite = std::move(sprite);
  // With none owned the label is not touched, so a tile that is used again keeps its old number
  // unless Empty has hidden it.
  if (owned > 0) RemainAmount->SetText(std::to_string(owned)).Show();
}

void ChangeableReward::SetupRewardObj(std::string GameID, Sprite sprite, int owned) {
  SetupV2(std::move(GameID), std::move(sprite), owned);
  if (owned > 0) ShowInputs(true);
}

void ChangeableReward::SetupSkin(Sprite sprite, bool IsFound) {
  RewardImage->sprite = std::move(sprite);
  SetSelected(IsFound);
}

void ChangeableReward::SetSelected(bool selected) { kit::SetSelected(*SelectBtn, selected); }

void ChangeableReward::Empty() {
  RemainAmount->Hide();
  RewardImage->Hide();
  rewardId.clear();
  amountInputField->SetText("", false);
  chanceInputField->SetText("", false);
  // Clears the terms as well as the texts, because an emptied input alone would leave the old
  // amount and chance in force.
  SetTerms(0, 0);
  ShowInputs(false);
}

void ChangeableReward::ShowInputs(bool shown) {
  amountInputField->SetShown(shown);
  chanceInputField->SetShown(shown);
  outcomeText->SetShown(shown);
  ShowOutcome();
}

void ChangeableReward::ShowOutcome() {
  const auto say = [this](std::string words, Color color) { outcomeText->SetText(std::move(words)).SetColor(color); };
  // The order matters: missing terms come first for any reward, then outfits leave, so that
  // CoinsWon is asked about coins only.
  if (amount == 0 || chance == 0) return say("Needs an amount and a chance", theme::kAlert);
  if (!IsCoin(rewardId)) return say("A win pays this outfit", theme::kSuccess);
  if (CoinsWon(amount) == 0) return say("Offer 10 or more, or a win pays nothing", theme::kAlert);
  say(fmt::format("A win pays {} <sprite name=silverflow>", CoinsWon(amount)), theme::kSuccess);
}

// An emptied input leaves its value as it was, so the placeholder tells what that is.
void ChangeableReward::SetTerms(int newAmount, float newChance) {
  amount = newAmount;
  chance = newChance;
  amountInputField->placeholder->SetText(std::to_string(amount));
  // The chance is kept as a fraction but shown as a percentage: 0.125 reads "12.5".
  chanceInputField->placeholder->SetText(fmt::format("{:g}", chance * kPercent));
  ShowOutcome();
}

void ChangeableReward::OnAmountInputFieldChange(const std::string& text) {
  const auto number = ParseNumber<int>(text);
  if (!number) return;
  const UserUGCCreditItem* item = FindOwned(rewardId);
  if (item) LogInfo("found item {}", rewardId);
  const int owned = item ? item->amount : 0;
  // Too much is refused, not cut down to the maximum: with 5 owned, typing 8 warns, clears the
  // input and sets the amount to 0. The chance is kept. A negative number such as -3 passes this
  // test and becomes 0 further down.
  if (*number > owned) {
    UIPopup::Instance->OpenPopupWarning(fmt::format("you don't have enough item, max: {}", owned), {});
    amountInputField->SetText("", false);
    return SetTerms(0, chance);
  }
  if (*number < 0) amountInputField->SetText("0", false);
  SetTerms(std::max(*number, 0), chance);
}

void ChangeableReward::OnChanceInputFieldChange(const std::string& text) {
  const auto number = ParseNumber<float>(text);
  if (!number) return;
  const float percent = std::clamp(*number, 0.0f, kPercent);
  // Rewritten only when the limit changed the number, so that valid text is left as typed. 150
  // becomes "100" and a chance of 1.
  if (percent != *number) chanceInputField->SetText(fmt::format("{:g}", percent), false);
  SetTerms(amount, percent / kPercent);
}

}  // namespace veyra
