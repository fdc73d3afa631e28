/*
 * Sets up the banners and carries out the pulls made on them. Once the catalogue has loaded,
 * SetUpBanners spawns a button for each banner and selects the first; while no banner is selected,
 * RollGacha does nothing. A pull goes from RollGacha through Roll to one of the three Aquire
 * methods, which pick the item and move the counters, and Record then puts the items into the live
 * GameData. The counters live in this object, and LoadData and SaveData copy them from and to a
 * GameData.
 */
#include "collection/gacha/gacha_manager.h"

#include "collection/gacha/banner_button.h"
#include "collection/gacha/banner_handler.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "platform/files.h"
#include "platform/jwt.h"
#include "platform/picture_files.h"
#include "platform/platform.h"
#include "services/adverts/watch_ads_panel.h"
#include "services/session/supabase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"
#include "shell/wallet/skyloop_pass_converter.h"

namespace veyra {
namespace {

constexpr float kFiveStarChanceAtPity = 0.08f;
constexpr float kRateUpChance = 0.5f;
constexpr int kLeastKeptRarity = 3;
constexpr int kFewestCatchItems = 2;
constexpr int kMostCatchItems = 3;
constexpr float kCurrentButtonScale = 1.125f;
constexpr int kFramesPerSecond = 60;

/// A loaded counter may be anything.
void Count(int& counter) { counter = SaturatingAdd(counter, 1); }

void Record(const Item& item) {
  GameData& data = LiveGameData();
  data.AddItemToGachaHistory({item.itemName, item.rarity});
  // Returns before the rarity check, so GoldenTrash is paid into its wallet whatever its rarity
  // and is not added as an obtained item. It is in the history by now, like every other item.
  if (item.itemType == ItemType::GoldenTrash) return MoneyManager::Instance->goldenTrash.Add(1);
  if (item.rarity < kLeastKeptRarity) return;
  const ObtainedItem obtained(item.itemID, item.itemType);
  if (item.itemType == ItemType::CatchItem) {
    // The upper bound is given as one above the most, 3 + 1 = 4, for a result of 2 or 3.
    data.AddItemObtained(obtained, Rng().Int(kFewestCatchItems, kMostCatchItems + 1));
  } else {
    data.AddItemObtained(obtained);
  }
}

}  // namespace

void GachaManager::OnCreate() {
  Instance = this;
  Engine::Current().SetTargetFrameRate(kFramesPerSecond);
}

void GachaManager::OnFirstFrame() {
  StartRoutine(SetUpBanners());
  SessionListener::Instance->OnSignedIn.Subscribe(*this, &GachaManager::ObtainAllCharactersIfEmailIsTester);
}

void GachaManager::OnFrame() {
  if (GameInput().KeyPressed(Key::Space)) StartTask(SaveScreenshot());
}

Task<> GachaManager::SaveScreenshot() {
  const auto path = DataPath("screenshot.png");
  const auto picture = std::make_shared<const Picture>(co_await Engine::Current().CaptureScreenGradually());
  try {
    co_await SavePicture(path, picture);
  } catch (const FileError& error) {
    LogError("The screenshot could not be written: {}", error.what());
  }
}

// --- Banners

Routine GachaManager::SetUpBanners() {
  co_await AssetsManager::Loaded();
  const auto& banners = AssetsManager::Instance->banners;
  // Empties bannerHolder before SpawnBanners fills it. The other way round, the new buttons would
  // be destroyed with the placeholders.
  DestroyPlaceHolderBanners();
  InitializeBanners(banners, SpawnBanners(banners));
}

void GachaManager::DestroyPlaceHolderBanners() { bannerHolder->DestroyChildren(); }

std::vector<Ref<BannerButton>> GachaManager::SpawnBanners(const std::vector<const BannerData*>& banners) {
  std::vector<Ref<BannerButton>> buttons;
  for (const BannerData* banner : banners) {
    Node& copy = bannerHolder->Spawn(fmt::format("BannerButton{}", buttons.size() + 1), bannerButtonTemplate);
    buttons.emplace_back(copy.Require<BannerButton>())->Setup(*banner);
  }
  return buttons;
}

void GachaManager::InitializeBanners(std::vector<const BannerData*> banners, std::vector<Ref<BannerButton>> buttons) {
  allBanners = std::move(banners);
  bannerButtons = std::move(buttons);
  // Needs at least one banner in the catalogue, as at(0) throws on an empty list.
  SetCurrentBanner(*allBanners.at(0));
}

void GachaManager::SetCurrentBanner(const BannerData& banner) {
  // Only the address is kept, so the record must outlive its selection. SetBannerSelected also
  // compares addresses, so a copy of a BannerData would mark none of the buttons as current.
  currentSelectedBanner = &banner;
  bannerUI->SetBanner(banner);
  SetBannerSelected(banner);
}

void GachaManager::SetBannerSelected(const BannerData& banner) {
  for (const auto& button : bannerButtons) {
    const bool current = button->bannerData == &banner;
    button->node().SetScale(current ? kCurrentButtonScale : button->bannerData->rateUpFiveStarImageScale);
    button->currentMark->SetShown(current);
  }
}

void GachaManager::ChangeBtnSprite(Image& btnFrame, BannerButton& bannerButton) {
  // The old button is reset before the new one is marked, so a second click on the same button
  // still leaves it enlarged and with the selected sprite. previousBannerButton and PreviousBtn
  // are set together, so testing one covers both.
  if (previousBannerButton) {
    PreviousBtn->sprite = NormalBtnSprite;
    previousBannerButton->SetEnlarged(false);
  }
  bannerButton.SetEnlarged(true);
  btnFrame.sprite = SelectedBtnSprite;
  previousBannerButton = bannerButton;
  PreviousBtn = btnFrame;
}

// --- Pulls

void GachaManager::RollGacha(int rolls) {
  if (!currentSelectedBanner) return;
  const BannerData& banner = *currentSelectedBanner;
  // Payment for all the rolls comes first. If it is refused, nothing is rolled and no counter
  // moves.
  if (!MoneyManager::Instance->Consume(Currency(banner.pullCurrency, rolls))) {
    return OfferMorePasses(banner.pullCurrency);
  }
  bannerUI->HideBanner();
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, 0);
  PlaySound(&SoundEvents::GachaRoll);

  std::vector<const Item*> items;
  // Each roll starts from the counters that the last one left. From a four-star counter of 0, and
  // with no four-star or five-star on the way, the tenth roll brings it to 10 and meets the pity
  // rule in Roll.
  for (int roll = 0; roll < rolls; ++roll) LogInfo("Pulled {}", items.emplace_back(Roll(banner))->itemName);
  for (const Item* item : items) Record(*item);
  // Comes after the last Record, so that the save has every item, and before the event, so that
  // listeners run once the save has been requested.
  DataPersistenceManager::instance->SaveToLocal();
  OnGachaPulled.Invoke(items);
  LogAppEvent("banner_pulled", rolls, banner.rateUpFiveStar->itemID, "Player pulled on a banner");
}

void GachaManager::OfferMorePasses(CurrencyType currency) {
  LogInfo("Not enough {} to pull", Utils::SplitStringByUpperCase(GetNameOfEnum(currency)));
  if (MoneyManager::Instance->CanConvertMoonpearlToSpecialPass()) {
    skyloopPassConverter->SetShown(true);
  } else {
    watchAdsPanel->SetShown(true);
  }
}

// The counters rise before the chance is read, so the first roll after a five-star evaluates the
// curve at 1, not 0. The five-star chance is tried first, so a five-star that is due is not lost
// to four-star pity on the same roll.
const Item* GachaManager::Roll(const BannerData& banner) {
  Count(bannerProgress.fiveStarPityCounter);
  Count(bannerProgress.fourStarPityCounter);
  Count(totalPulls);
  if (Utils::RollChance(fiveStarRateCurve.Evaluate(static_cast<float>(bannerProgress.fiveStarPityCounter)))) {
    return AquireFiveStarItem(banner);
  }
  // Here a five-star gets a second chance of 8%: after a curve chance of 0.5, the total is 0.5 +
  // 0.5 * 0.08 = 0.54. Otherwise a four-star is given, so this roll cannot end in a three-star.
  if (bannerProgress.fourStarPityCounter == BannerProgress::kFourStarPity) {
    return Utils::RollChance(kFiveStarChanceAtPity) ? AquireFiveStarItem(banner) : AquireFourStarItem(banner);
  }
  // fourStarRate applies only to rolls that missed the five-star. A rate of 0.1 after a curve
  // chance of 0.5 comes to 0.05 overall.
  return Utils::RollChance(fourStarRate) ? AquireFourStarItem(banner) : AquireThreeStarItem(banner);
}

const Item* GachaManager::AquireFiveStarItem(const BannerData& banner) {
  bannerProgress.fiveStarPityCounter = 0;
  bannerProgress.fourStarPityCounter = 0;
  Count(fiveStarsPulled);
  if (!banner.limitedBanner) return banner.fiveStarPool.GetRandomFromPool();
  // exchange reads and clears the guarantee in one step, so it is spent on this item, which does
  // not count as a win. A banner that is not limited has returned above, so a guarantee waits
  // there for the next limited one.
  if (std::exchange(bannerProgress.guaranteedLimitedFiveStar, false)) return banner.rateUpFiveStar;
  if (Utils::RollChance(kRateUpChance)) {
    Count(numberOfWins);
    return banner.rateUpFiveStar;
  }
  bannerProgress.guaranteedLimitedFiveStar = true;
  return banner.fiveStarPool.GetRandomFromPool(banner.rateUpFiveStar);
}

const Item* GachaManager::AquireFourStarItem(const BannerData& banner) {
  bannerProgress.fourStarPityCounter = 0;
  Count(fourStarsPulled);
  if (!banner.limitedBanner) return banner.fourStarPool.GetRandomFromPool();
  // The || stops at a held guarantee, so no chance is rolled when one is spent. The five-star
  // counter and its guarantee are left alone here.
  if (std::exchange(bannerProgress.guaranteedLimitedFourStar, false) || Utils::RollChance(kRateUpChance)) {
    return Utils::GetRandomElement(banner.rateUpFourStar);
  }
  bannerProgress.guaranteedLimitedFourStar = true;
  return banner.fourStarPool.GetRandomFromPool(banner.rateUpFourStar);
}

const Item* GachaManager::AquireThreeStarItem(const BannerData& banner) {
  Count(threeStarsPulled);
  return banner.threeStarPool.GetRandomFromPool();
}

// --- The tester's grant

void GachaManager::ObtainAllCharactersIfEmailIsTester() {
  const std::string tester = Setting("TesterAccountEmail");
  const Json claims = ReadJwtClaims(SupabaseManager::Instance->GetAccessToken().value_or(""));
  if (tester.empty() || claims["email"].String() != tester) return LogInfo("Not a tester");
  LogInfo("tester obtained all characters");
  ObtainAllCharacters();
}

void GachaManager::ObtainAllCharacters() {
  for (const Character* character : AssetsManager::Instance->characters) {
    LiveGameData().AddItemObtained(ObtainedItem(character->itemID, ItemType::Character));
    LogInfo("{}", character->itemID);
  }
}

// --- Saved state

void GachaManager::LoadData(const GameData& data) {
  // The values go in by position, in the order in which BannerProgress declares its fields.
  // Swapping the two counters or the two flags would still compile.
  bannerProgress = {data.fiveStarPityCounter, data.fourStarPityCounter, data.guaranteedLimitedFiveStar,
                    data.guaranteedLimitedFourStar};
  totalPulls = data.totalPulls;
  fiveStarsPulled = data.fiveStarsPulled;
  fourStarsPulled = data.fourStarsPulled;
  threeStarsPulled = data.threeStarsPulled;
  numberOfWins = data.numberOfWins;
}

void GachaManager::SaveData(GameData& data) {
  // Has to cover the same values as LoadData. One missing here would not carry its changes over to
  // the next load.
  data.fiveStarPityCounter = bannerProgress.fiveStarPityCounter;
  data.fourStarPityCounter = bannerProgress.fourStarPityCounter;
  data.guaranteedLimitedFiveStar = bannerProgress.guaranteedLimitedFiveStar;
  data.guaranteedLimitedFourStar = bannerProgress.guaranteedLimitedFourStar;
  data.totalPulls = totalPulls;
  data.fiveStarsPulled = fiveStarsPulled;
  data.fourStarsPulled = fourStarsPulled;
  data.threeStarsPulled = threeStarsPulled;
  data.numberOfWins = numberOfWins;
}

}  // namespace veyra
