// The hub's gacha: takes the price of a pull, rolls its items, writes them into the save and announces them.
#pragma once

#include <string_view>
#include <vector>

#include "collection/gacha/gacha_rates.h"
#include "engine/widgets/graphic.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

class BannerButton;
class BannerHandler;
class GachaRewardUI;
class SkyloopPassConverter;
class WatchAdsPanel;

class GachaManager : public Component, public IDataPersistence {
 public:
  static constexpr int kMultiPull = 10;
  static inline Ref<GachaManager> Instance;

  /// Once for each pull, with its items in the order they were rolled.
  Event<const std::vector<const Item*>&> OnGachaPulled;

  RateCurve fiveStarRateCurve;  ///< Over the five-star pity counter.
  float fourStarRate = 0;
  Ref<BannerHandler> bannerUI;
  Ref<GachaRewardUI> rewardUI;
  Ref<WatchAdsPanel> watchAdsPanel;
  Ref<SkyloopPassConverter> skyloopPassConverter;
  Ref<Node> bannerHolder;
  Template bannerButtonTemplate;
  Sprite SelectedBtnSprite;
  Sprite NormalBtnSprite;

  BannerProgress bannerProgress;
  int totalPulls = 0;
  int fiveStarsPulled = 0;
  int fourStarsPulled = 0;
  int threeStarsPulled = 0;
  int numberOfWins = 0;  ///< Five-star 50/50s that were won.

  const BannerData* currentSelectedBanner = nullptr;
  std::vector<const BannerData*> allBanners;
  std::vector<Ref<BannerButton>> bannerButtons;

  void Rollx1() { RollGacha(1); }
  void Rollx10() { RollGacha(kMultiPull); }
  /// A paid pull on the current banner. A player who is short is offered a way to more passes instead.
  void RollGacha(int rolls);
  /// Moves the counters and statistics, but neither costs nor records anything.
  const Item* Roll(const BannerData& banner);

  void SetCurrentBanner(const BannerData& banner);
  /// Gives the clicked banner button the selected frame and size, and takes them from the one before.
  void ChangeBtnSprite(Image& btnFrame, BannerButton& bannerButton);

  void ObtainAllCharactersIfEmailIsTester();
  /// One more copy of each. Does not save.
  void ObtainAllCharacters();

  void LoadData(const GameData& data) override;
  void SaveData(GameData& data) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine SetUpBanners();
  Task<> SaveScreenshot();
  void DestroyPlaceHolderBanners();
  std::vector<Ref<BannerButton>> SpawnBanners(const std::vector<const BannerData*>& banners);
  void InitializeBanners(std::vector<const BannerData*> banners, std::vector<Ref<BannerButton>> buttons);
  void SetBannerSelected(const BannerData& banner);

  const Item* AquireFiveStarItem(const BannerData& banner);
  const Item* AquireFourStarItem(const BannerData& banner);
  const Item* AquireThreeStarItem(const BannerData& banner);
  void OfferMorePasses(CurrencyType currency);

  Ref<Image> PreviousBtn;
  Ref<BannerButton> previousBannerButton;
};

}  // namespace veyra
