/*
 * Loads the shipped catalogue with one extra record slipped in, and checks how references are
 * resolved, how bad records are reported and what a failed load leaves usable. CatalogueStore is
 * tested alone where the parsing matters, and AssetsManager inside a game where progress and the
 * gate matter. Errors gather in a shared list that TakeUnhandledErrors hands over. The last test
 * uses the unchanged catalogue to grant costumes.
 */
#include <algorithm>

#include "engine/strings.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/game_data.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// A complete banner that loads without errors; the refusal cases change one key of it at a time.
constexpr const char* kBanner = R"({
  "rateUpFiveStar": "Selune", "rateUpFourStar": ["Ondra", "Marlow", "Corvel"], "limitedBanner": true,
  "fiveStarPool": {"pool": ["Selune", "GoldenTrash"]}, "fourStarPool": {"pool": ["Ondra", "costume-leg-fox"]},
  "threeStarPool": {"pool": ["Banana"]}, "bannerName": "Test", "bannerCharacterIcon": "ui/star",
  "rateUpFiveStarImageScale": 1, "warpType": "RegularWarp", "bannerColorTheme": "#102030", "pullCurrency": "Lumion"})";

/// The shipped catalogue, with one more file that holds one record.
CatalogueFiles With(const std::string& label, const Json& record) {
  const std::string folder = "catalogue/" + label;
  const std::string path = folder + "/zz.json";
  // Both functions copy the path and the record, since they are called after With has returned.
  // Requests for other folders and files go to the shipped assets.
  return {[=](std::string_view asked) {
            auto paths = ListAssets(asked);
            if (asked == folder) paths.push_back(path);
            return paths;
          },
          [=](std::string_view asked) { return asked == path ? Json::Array({record}).Dump() : ReadAsset(asked); }};
}

// Gives back the new manager once twelve frames have let its loads finish or fail.
AssetsManager& Reload(TestGame& game, CatalogueFiles files) {
  // The old manager stays, since the hub holds its records.
  AssetsManager::Instance = nullptr;
  game.NewNode().Spawn("Catalogue", [&](Node& node) { node.Add<AssetsManager>(files); });
  game.Frames(12);
  return *AssetsManager::Instance;
}

TEST(Catalogue, ReferencesPointAtTheSharedRecordsWhicheverLabelComesFirst) {
  CatalogueStore store(With("banners", *Json::Parse(kBanner)));
  // The added file is listed last, so its banner is the last record.
  const BannerData& banner = *store.Banners().records.back();
  // Pointers are compared, not ids: the banner must refer to the very record that the character
  // list holds, not to a copy.
  EXPECT_EQ(banner.rateUpFiveStar, store.Characters().records.front());
  EXPECT_EQ(std::ranges::count(store.Items().records, banner.threeStarPool.pool.at(0)), 1);
  // A cast to a reference throws if the pool entry is not clothing, so a wrong type fails the test
  // here.
  const auto& fox = dynamic_cast<const CharacterClothing&>(*banner.fourStarPool.pool.at(1));
  EXPECT_EQ(fox.sideClothings.at(0)->type, ClotheType::LegBack);
  EXPECT_EQ(fox.GetClothingSizeSettings(BodyType::MaleTall, ClotheType::Leg).rotation, 2);
  // A body and clothing type without settings of their own give a zero offset.
  EXPECT_EQ(fox.GetClothingSizeSettings(BodyType::FemaleShort, ClotheType::Face).offset, Vec2());
  // A side piece is found in the group by its id but not by its pointer, because the group itself
  // lists just the main piece.
  EXPECT_TRUE(ClothingGroup{.clothes = {&fox}}.HasClothe(fox.sideClothings[0]->itemID));
  EXPECT_FALSE(ClothingGroup{.clothes = {&fox}}.HasClothe(fox.sideClothings[0]));
  EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>());
}

TEST(Catalogue, ABadBannerIsRefusedByFileAndKey) {
  // Each case holds the key to replace, its new value and the start of the report. Two pools fail
  // although their ids exist: Selune twice, or Corvel and Ondra, leaves nothing in the pool that
  // is not a rate-up.
  const std::array<const char*, 3> cases[] = {
      {"rateUpFiveStar", R"("Nobody")", "rateUpFiveStar: nothing has the id"},
      {"rateUpFourStar", R"(["Ondra", "Marlow"])", "rateUpFourStar: needs at least 3"},
      {"threeStarPool", R"({"pool": []})", "threeStarPool.pool: needs at least 1"},
      {"fiveStarPool", R"({"pool": ["Selune", "Selune"]})", "fiveStarPool: holds nothing but rate-ups"},
      {"fourStarPool", R"({"pool": ["Corvel", "Ondra"]})", "fourStarPool: holds nothing but rate-ups"},
      {"bannerCharacterIcon", R"("ui/nothing")", "bannerCharacterIcon: there is no picture"},
      {"bannerColorTheme", R"("blue")", "bannerColorTheme: must be a colour"},
      {"pullCurrency", R"("Gold")", "pullCurrency: is not one of"},
      {"rateUpFiveStarImageScale", "-1", "rateUpFiveStarImageScale: must lie between"},
      {"limitedBanner", "null", "limitedBanner: is missing"},
  };
  for (const auto& [key, value, report] : cases) {
    CatalogueStore store(With("banners", Json::Parse(kBanner)->Set(key, *Json::Parse(value))));
    EXPECT_TRUE(store.Banners().failed) << key;
    // The refused banner is left out, while the file's failure is noted for the label as a whole.
    for (const BannerData* banner : store.Banners().records) EXPECT_NE(banner->bannerName, "Test");
    const auto errors = TakeUnhandledErrors();
    // One fault must give one report, starting with the file, the index in it and the key.
    ASSERT_EQ(errors.size(), 1u) << key;
    EXPECT_TRUE(errors[0].starts_with(std::string("catalogue/banners/zz.json: [0].") + report)) << errors[0];
  }
}

TEST(Catalogue, ALevelsDropTableNeedsAsManyValuesAsKeys) {
  // A shipped level is taken as the base, so the uneven table, four keys to three values, is what
  // is wrong with it.
  Json level = CatalogueValue::Open("expedition/levels.json").json().At(0);
  level.Set("EchoDropRateByRarity", *Json::Parse(R"({"keys": [2, 3, 4, 5], "values": [1, 2, 3]})"));
  ReadDataBankLevels(CatalogueValue::Parse("levels.json", Json::Array({level}).Dump()));
  EXPECT_TRUE(Contains(TakeUnhandledErrors().at(0), "there are 4 keys and 3 values after deserialization"));
}

TEST(Catalogue, TheGateOpensOnlyWhenEveryLoadHasSucceeded) {
  TestGame game;
  const AssetsManager& whole = Reload(game, With("banners", *Json::Parse(kBanner)));
  EXPECT_TRUE(whole.allAssetsLoaded);
  EXPECT_EQ(whole.loadingProgress, 1);
  EXPECT_EQ(whole.banners.front()->bannerName, "Test");

  // The name is already used by a shipped echo, which makes the whole label fail.
  const AssetsManager& broken = Reload(game, With("echoes", Json::Object({{"EchoName", "Urchip"}})));
  EXPECT_EQ(TakeUnhandledErrors().at(0), "catalogue/echoes/zz.json: [0].EchoName: is used twice");
  EXPECT_FALSE(broken.allAssetsLoaded);
  // One of seven loads failed, so progress stops at 6 / 7, about 0.857, and the gate stays shut.
  // Items come from another label and can still be looked up.
  EXPECT_FLOAT_EQ(broken.loadingProgress, 6.0f / 7);
  EXPECT_EQ(game.Logged("Failed to load echoes"), 1);
  EXPECT_TRUE(broken.GetItemByID("Banana"));
}

TEST(CostumeGrants, APackIsGrantedWholeAndNeverAtRandom) {
  TestGame game;
  AssetsManager& assets = *AssetsManager::Instance;
  const ClothingGroup& pack = *assets.GetClothingGroupByItemID("_111");
  EXPECT_EQ(&pack, assets.GetClothingGroupByID("costume_pack_sailor"));
  int announced = 0;
  AssetsManager::OnClothePurchased.Subscribe(game.NewNode(), [&] { ++announced; });
  // One piece is owned in advance. That does not make the pack count as obtained, and granting the
  // pack adds to this piece as well, which brings its quantity to 2.
  LiveGameData().AddItemObtained({pack.clothes[0]->itemID, ItemType::Costume});
  EXPECT_FALSE(assets.AlreadyObtainedClothingGroup(pack));
  assets.AquireCostumes(pack);
  EXPECT_TRUE(assets.AlreadyObtainedClothingGroup(pack));
  EXPECT_EQ(LiveGameData().GetObtainedItem(pack.clothes[0]->itemID)->quantity, 2);
  // Subscribers hear of the pack once, not once for each piece.
  EXPECT_EQ(announced, 1);

  const auto offered = [&](const char* id) {
    return std::ranges::count(assets.GetAllValidNonDefaultClothes(), assets.characterClothingDict.at(id)) > 0;
  };
  // The fox costume is on offer until it is owned; the other three ids below are not offered
  // although this test never grants them.
  EXPECT_TRUE(offered("costume-leg-fox"));
  LiveGameData().AddItemObtained({"costume-leg-fox", ItemType::Costume});
  for (const char* id : {"costume-leg-fox", "costume-head-nurse", "costume-head-toothless", "selune-body"}) {
    EXPECT_FALSE(offered(id)) << id;
  }
}

}  // namespace
}  // namespace veyra
