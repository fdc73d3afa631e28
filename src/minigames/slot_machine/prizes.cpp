/*
 * Gives the prize for a slot machine tier and shows it. The two better tiers have a fallback: a
 * golden trash when the top pack is owned already, and a random character when no costume piece is
 * left to give. Each prize is granted before it is shown, so it counts even when there is no popup
 * or reveal to show it in.
 */
#include "minigames/slot_machine/prizes.h"

#include "collection/reveal/gacha_animation_handler.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr std::array<const char*, 3> tier3Rewards{"Banana", "Flower", "Trash"};
constexpr const char* kTopPack = "costume_pack_nurse";
// Owning this one piece counts as owning the whole pack.
constexpr const char* kTopPackPiece = "costume-body-nurse";
constexpr const char* kCostumeWon = "You've obtained a costume!";
constexpr int kSpareCharacterRarity = 4;

// A roll is also settled while the hub is taken down, when there is nothing left to show its prize in.
void ShowPopup(const char* text, const std::vector<const CharacterClothing*>& clothes) {
  using Popup = ShopProductPreviewPanel;
  if (Popup::Instance) Popup::Instance->SetupRewards(text, clothes, Popup::kFontSize, true);
}

void ShowCard(const Item* item) {
  if (item && GachaAnimationHandler::Instance) GachaAnimationHandler::Instance->ShowSingleReward(*item);
}

void GiveTopPrize() {
  if (LiveGameData().HasObtainedItem(kTopPackPiece)) {
    MoneyManager::Instance->goldenTrash.Add(1);
    ShowPopup("You've obtained a golden trash <sprite name=golden-trash>!", {});
  } else if (const ClothingGroup* pack = AssetsManager::Instance->GetClothingGroupByID(kTopPack)) {
    AssetsManager::Instance->AquireCostumes(*pack);
    ShowPopup(kCostumeWon, pack->clothes);
  }
}

void GiveSpareCharacter() {
  LogInfo("Out of costumes, give random character instead");
  // A copy, so that the filtering below leaves the manager's own list whole.
  auto candidates = AssetsManager::Instance->characters;
  std::erase_if(candidates, [](const Character* character) { return character->rarity != kSpareCharacterRarity; });
  if (const Character* character = Utils::GetRandomElement(candidates)) {
    LiveGameData().AddItemObtained({character->itemID, ItemType::Character});
    ShowCard(character);
  }
}

void GiveCostumePiece() {
  const auto candidates = AssetsManager::Instance->GetAllValidNonDefaultClothes();
  // With no piece to draw from, the tier pays a character of kSpareCharacterRarity instead.
  if (candidates.empty()) return GiveSpareCharacter();
  const CharacterClothing* piece = Utils::GetRandomElement(candidates);
  LogInfo("Obtained: {}", piece->itemName);
  LiveGameData().AddItemObtained({piece->itemID, ItemType::Costume});
  ShowPopup(kCostumeWon, {piece});
}

}  // namespace

void GiveRandomTrinket() {
  const char* itemID = Utils::GetRandomElement(tier3Rewards);
  LiveGameData().AddItemObtained({itemID, ItemType::Item});
  // ShowCard accepts a null lookup result and shows nothing; the item has been recorded by then.
  ShowCard(AssetsManager::Instance->GetItemByID(itemID));
}

// A tier outside 1 to 3 gives nothing.
void GetRewardForTier(int tier) {
  if (tier == 1) GiveTopPrize();
  if (tier == 2) GiveCostumePiece();
  if (tier == 3) GiveRandomTrinket();
}

}  // namespace veyra
