/*
 * Fills the large banner view and keeps its counters current. SetBanner writes what depends on the
 * chosen banner, once per choice, while the wallet's amounts and the pity count are read afresh on
 * each late frame, so nobody has to report a change. FadeTo opens or closes the view, and the flag
 * it sets also stops the pity display while the view fades out.
 */
#include "collection/gacha/banner_handler.h"

#include <fmt/format.h>

#include "collection/gacha/gacha_manager.h"
#include "collection/reveal/gacha_reward_ui.h"
#include "engine/tween.h"
#include "shell/kit/theme.h"
#include "shell/ui/device_handler.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTabletScale = 1.3f;
constexpr float kPhoneScale = 0.9f;

}  // namespace

void BannerHandler::SetBanner(const BannerData& bannerData) {
  const Item& star = *bannerData.rateUpFiveStar;
  const float deviceScale = DeviceHandler::IsAndroidTabletOrIPad() ? kTabletScale : kPhoneScale;
  fiveStarCharacter->sprite = star.splashArt;
  // The banner's own factor enlarges the picture but not its parent. On a phone, a picture 500
  // wide with a factor of 1.2 is drawn at 540, in a parent of 450.
  Node& picture = fiveStarCharacter->node().SetScale(bannerData.rateUpFiveStarImageScale * deviceScale);
  // The parent shrinks to keep this much inside the card.
  picture.parent()->SetSize(picture.size() * deviceScale);

  // The banner must feature at least as many four-stars as the view has slots, or at() throws. Any
  // beyond that are not shown.
  for (std::size_t i = 0; i < fourStarCharacters.size(); ++i) {
    const Item& featured = *bannerData.rateUpFourStar.at(i);
    fourStarCharacters[i]->SetSpriteAroundPivot(featured.splashArt);
    fourStarNames[i]->SetText(featured.itemName);
  }

  fiveStarName->SetText(star.itemName);
  GachaManager::Instance->rewardUI->ShowElement(*fiveStarElement, star);
  bannerName->SetText(bannerData.bannerName);
  const Color colour = bannerData.bannerColorTheme;
  warpTypeCard->color = colour;
  sky->SetGradient(Lerp(colour, theme::kNight, 0.62f), Lerp(colour, kWhite, 0.2f));
  warpTypeText->SetText(bannerData.limitedBanner ? "Limited banner" : "Standard banner");
  featuredText->SetText(bannerData.limitedBanner ? "Also more likely" : "Among those you may meet");
  // At most one tag shows; a banner paid for in another currency shows neither.
  skyloopPassTag->SetShown(bannerData.pullCurrency == CurrencyType::SkyloopPass);
  skyloopSpecialPassTag->SetShown(bannerData.pullCurrency == CurrencyType::Silverflow);
  entrance->Play(entrance->defaultClip);
}

void BannerHandler::FadeTo(bool open) {
  // Input changes at once, not at the end of the fade, so a closing view takes no more clicks.
  bannerCanvasGroup->interactable = bannerCanvasGroup->blocksInput = open;
  // A fade still running the other way would fight the new one over the opacity.
  tween::Kill(*bannerCanvasGroup);
  tween::Fade(*bannerCanvasGroup, open ? 1 : 0, kFadeSeconds);
}

// Two labels are named differently from what they show: the special pass text has the silverflow
// amount, and the moonpearl text the lumion amount.
void BannerHandler::SetCurrencyText() {
  const MoneyManager& money = *MoneyManager::Instance;
  skyloopPassText->SetText(std::to_string(money.skyloopPass.amount));
  skyloopSpecialPassText->SetText(std::to_string(money.silverflow.amount));
  moonpearlText->SetText(std::to_string(money.lumion.amount));
}

void BannerHandler::OnLateFrame() {
  SetCurrencyText();
  // While the view fades out, the counter would give the pull away.
  if (bannerCanvasGroup->interactable) ShowPity();
}

void BannerHandler::ShowPity() {
  const GachaManager& gacha = *GachaManager::Instance;
  // At least 1, which keeps the clamp's range valid and the division below away from zero.
  const int certainAt = std::max(gacha.fiveStarRateCurve.CertainAt(), 1);
  // Held below the certain pull, so at least one pull is always left. If the certain pull were the
  // 90th, a counter of 30 would give "within 60 pulls" and a bar one third full, and 89 or more
  // the next-pull text.
  const int rolled = std::clamp(gacha.bannerProgress.fiveStarPityCounter, 0, certainAt - 1);
  const int left = certainAt - rolled;
  pityText->SetText(left == 1 ? "Your next pull is a 5-star!" : fmt::format("A 5-star within {} pulls", left));
  pityBar->fillAmount = static_cast<float>(rolled) / static_cast<float>(certainAt);
}

}  // namespace veyra
