/*
 * Checks spending, gifts and pass conversion against the amounts in the save and on screen. Prices
 * are checked before anything is taken, so a refused call leaves the wallets as they were.
 */
#include "shell/wallet/money_manager.h"
#include "shell/wallet/skyloop_pass_converter.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(Wallets, EachCurrencySpendsFromItsOwnSavedField) {
  TestGame game({.save = R"({"skyloopPass": 100, "skyloopSpecialPass": 100, "Lumion": 100, "goldenTrash": 100})"});
  MoneyManager& money = *MoneyManager::Instance;
  // The prices are 1, 2, 4, 8, 16 and 32, so each remainder tells which types drew on a field: 100
  // - 2 - 32 means types 1 and 5 share one.
  for (int type = 0; type < 6; ++type) EXPECT_TRUE(money.Consume({static_cast<CurrencyType>(type), 1 << type}));
  EXPECT_FALSE(money.Consume({static_cast<CurrencyType>(6), 0}));
  // One more than the 100 - 4 - 16 = 80 left.
  EXPECT_FALSE(money.Consume({CurrencyType::Moonpearl, 81}));
  EXPECT_EQ(game.Logged("Not enough Moonpearl"), 1);
  money.GiftFirstTimeLogin();
  // The second call must pay nothing: the saved sum contains 3 once.
  money.GiftFirstTimeLogin();

  game.Quit();
  const Json saved = game.SavedJson();
  EXPECT_EQ(saved["skyloopPass"].Int(), 100 - 1);
  EXPECT_EQ(saved["skyloopSpecialPass"].Int(), 100 - 2 - 32);
  EXPECT_EQ(saved["Lumion"].Int(), 100 - 4 - 16);
  EXPECT_EQ(saved["goldenTrash"].Int(), 100 - 8 + 3);
}

TEST(Wallets, SumsSaturateAndNoConversionMintsMoney) {
  TestGame game({.save = R"({"Lumion": 429})"});
  MoneyManager& money = *MoneyManager::Instance;
  // A negative price pays in: 429 + 50 = 479.
  EXPECT_TRUE(money.Consume({CurrencyType::Lumion, -50}));
  // A pass costs 160, so 3 need 480, one too many. 26843546 passes cost 2^32 + 64, which would
  // shrink to an affordable 64 in 32 bits.
  for (const int passes : {3, -1, INT32_MAX, 26843546}) EXPECT_FALSE(money.ConvertMoonpearlToSpecialPass(passes));
  EXPECT_EQ(money.lumion.amount, 479);
  EXPECT_EQ(money.silverflow.amount, 100);

  // INT32_MIN has no positive counterpart in an int, so the sum must be formed in a wider type or
  // capped beforehand.
  EXPECT_TRUE(money.Consume({CurrencyType::Lumion, INT32_MIN}));
  EXPECT_EQ(money.lumion.amount, INT32_MAX);
  EXPECT_FALSE(money.ConvertMoonpearlToSpecialPass(INT32_MAX));
}

TEST(Wallets, TheConverterBuysAsManyPassesAsThePlayerCanAfford) {
  TestGame game({.save = R"({"Lumion": 959})"});
  // Two taps raise the count to 3 passes for 480. Of 959 that leaves 479, and 5 passes at 800 are
  // the most it can buy.
  game.Run("tap OpenPassConverter\n tap MorePasses\n tap MorePasses\n await 480");
  EXPECT_EQ(game.Find<SkyloopPassConverter>().slider->maxValue(), 5);
  game.Run("tap Convert\n await 103\n expect 479");
  EXPECT_FALSE(game.Find<SkyloopPassConverter>().node().shown());
}

}  // namespace
}  // namespace veyra
