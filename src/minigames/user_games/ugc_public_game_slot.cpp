/*
 * Fills one list entry from a published game's record: ids and texts are copied, the picture comes
 * from the MainObject skin, and the reward tiles are built anew.
 */
#include "minigames/user_games/ugc_public_game_slot.h"

#include "engine/log.h"
#include "minigames/user_games/changeable_reward.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {

void UGCPublicGameSlot::Init(std::string name, std::string authorId, const PublicGameSession& game,
                             std::string description) {
  gameId = std::move(name);
  shorten_id = game.shorten_id;
  author_id = std::move(authorId);
  cost = game.cost;
  ListChangableSkins = game.skins;

  const auto* counter =
      FindBy(game.skins, &ChangableSkinObject::skinType, GetNameOfEnum(ChangeableObjectType::MainObject));
  // With no MainObject skin, or one that the catalogue does not find, gameImage keeps the sprite
  // it already has.
  if (const Item* skin = counter ? AssetsManager::Instance->FindSkin(counter->SkinId) : nullptr) {
    gameImage->sprite = skin->splashArt;
  }
  DescriptionTMP->SetText(std::move(description));
  gameIdText->SetText(gameId);
  costText->SetText(fmt::format("cost: {}", cost)).Show();
  PlayButton->SetInteractable(true);
  // Old tiles go first, so that a second Init on the same slot does not add to them.
  RewardContent->DestroyChildren();
  for (const RewardData& reward : game.rewards) {
    LogInfo("reward id: {}", reward.rewardId);
    auto& tile = RewardContent->Spawn("Reward", RewardPrefab).Require<ChangeableReward>();
    if (reward.rewardId == kCoinItemId) {
      tile.SetupV2("", tile.CoinSprite, reward.rewardAmount);
      continue;
    }
    LogInfo("ugc {}", reward.rewardId);
    // A reward whose pack is not found keeps its tile as it was spawned.
    if (const ClothingGroup* pack = FindRewardPack(reward.rewardId)) tile.SetupV2("", pack->icon, reward.rewardAmount);
  }
}

}  // namespace veyra
