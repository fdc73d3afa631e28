// The tile of one reward: a slot of the design view with its amount and chance, a pack to choose, or a picture in the
// public list.
#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/text_field.h"
#include "minigames/user_games/ugc_records.h"

namespace veyra {

struct ClothingGroup;

class ChangeableReward : public Component {
 public:
  Ref<Button> SelectBtn;
  Ref<Image> RewardImage;
  Ref<Label> RemainAmount;
  Ref<TextField> amountInputField;  ///< Only a slot has the two inputs.
  Ref<TextField> chanceInputField;
  Ref<Label> outcomeText;  ///< Under the inputs: what a win pays, or what is still missing.
  Sprite CoinSprite = kCoinSprite;

  std::string rewardId;
  int amount = 0;
  float chance = 0;  ///< 0 to 1.

  /// As the coin's slot, which offers nothing while the player has no coins.
  void SetupV1(const std::string& GameID);
  /// Takes in the coins that the player has now, and keeps what has been typed.
  void RefreshCoins();
  /// For display; `owned` is the number beside the picture.
  void SetupV2(std::string GameID, Sprite sprite, int owned);
  /// As a slot that holds a pack. Its amount and chance stay.
  void SetupRewardObj(std::string GameID, Sprite sprite, int owned);
  void SetupSkin(Sprite sprite, bool IsFound);
  void SetSelected(bool selected);
  void Empty();

  void OnAmountInputFieldChange(const std::string& text);
  void OnChanceInputFieldChange(const std::string& text);

 private:
  void ShowInputs(bool shown);
  void SetTerms(int newAmount, float newChance);
  void ShowOutcome();
};

/// The shop's pack with exactly this product key, or null.
const ClothingGroup* FindRewardPack(std::string_view itemId);

}  // namespace veyra
