// A new player's first minutes, by taps alone, and what is left of them after a restart.
#include "collection/doll/character_handler.h"
#include "collection/gacha/gacha_history_panel.h"
#include "collection/gacha/gacha_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(FirstSession, TheCharacterItsOutfitThePityAndTheHistorySurviveARestart) {
  TestGame game;
  // A lucky player: every three-star is a shirt or a flower, so that there is something to wear and to give.
  const CharacterClothing* shirt = AssetsManager::Instance->FindClothing("costume-body-stripes");
  BannerData banner = *GachaManager::Instance->currentSelectedBanner;
  banner.threeStarPool.pool = {shirt, AssetsManager::Instance->GetItemByID("Flower")};
  GachaManager::Instance->SetCurrentBanner(banner);

  game.Run("tap Rollx10\n await Tap to continue");
  for (int step = 0; step < 11; ++step) game.Run("wait 1\n tap gachaContinueButton");
  const int flowers = LiveGameData().GetObtainedItem("Flower")->quantity;
  game.Run("tap OpenCharactersPanel\n tap openCostumeButton\n tap costume-body-stripes\n tap GiftFlower\n wait 3");
  const std::string character = CharacterHandler::Instance->currentCharacter->itemID;
  const BannerProgress pity = GachaManager::Instance->bannerProgress;
  const std::string newest = LiveGameData().gachaHistory.back().itemName;

  game.Restart();
  game.Run("tap OpenGachaHistory\n wait 0.5");
  const auto& history = game.Find<GachaHistoryPanel>();
  EXPECT_EQ(history.items.size(), 10u);
  EXPECT_EQ(history.itemNames[0]->text(), newest);
  EXPECT_EQ(history.fiveStarPityCounter->text(), std::to_string(pity.fiveStarPityCounter));
  EXPECT_EQ(history.fourStarPityCounter->text(), std::to_string(pity.fourStarPityCounter));

  game.Run("tap CloseGachaHistoryPanel\n tap OpenCharactersPanel\n tap Slot" + character + "\n wait 1");
  const CharacterHandler& doll = *CharacterHandler::Instance;
  EXPECT_EQ(doll.currentCharacter->itemID, character);
  EXPECT_EQ(doll.GetEquippedClotheOfType(ClotheType::Body)->itemID, "costume-body-stripes");
  const ObtainedItem* left = LiveGameData().GetObtainedItem("Flower");
  EXPECT_EQ(left ? left->quantity : 0, flowers - 1);
}

}  // namespace
}  // namespace veyra
