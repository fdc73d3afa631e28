/*
 * Fills and animates the two panels of the card view, one for a single reward and one for the
 * summary. Both entry points first clear the black cover and the five-star flourish, so that
 * nothing left over from the last card can finish over the new one, and then swap the panels and
 * fill them in. A single card's entrance may have to wait for the flourish, while summary cards
 * slide to the places remembered in OnCreate. Hide goes the other way round: the cover turns black
 * first, and the panels go when it is done.
 */
#include "collection/reveal/gacha_reward_ui.h"

#include "collection/reveal/rarity.h"
#include "engine/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr float kInfoCardPadding = 100;
constexpr float kNarrowestInfoCard = 150;
constexpr float kWidestInfoCard = 350;
constexpr float kSlideFromX = 850;
constexpr float kFiveStarCardScale = 1.05f;
/// A summary card crops a large picture to a face; what has none is shrunk to be seen whole.
constexpr float kFaceScale = 0.74f;
constexpr float kFacelessScale = 0.27f;

// Null for an item that is not a Character, so callers use the result both as the test and as the
// way to the character's own fields.
const Character* AsCharacter(const Item& item) { return dynamic_cast<const Character*>(&item); }
bool IsGoldenTrash(const Item& item) { return item.itemType == ItemType::GoldenTrash; }

// The range is checked first because ByRarity hands its three-star choice to a rarity it does not
// know: a 2 would pass for a three-star. Here it logs a warning and gets an empty sprite.
Sprite ForRarity(int rarity, const Sprite& threeStar, const Sprite& fourStar, const Sprite& fiveStar) {
  if (IsBannerRarity(rarity)) return ByRarity(rarity, threeStar, fourStar, fiveStar);
  LogWarning("Invalid rarity: {}", rarity);
  return {};
}

}  // namespace

void GachaRewardUI::OnCreate() {
  for (Image* image : auraAnimator->node().GetAllInChildren<Image>()) auraImages.emplace_back(image);
  for (const auto& card : rewardCardRects) {
    rewardCardImages.emplace_back(card->Find("Sprite")->Require<Image>());
    // Read before any slide has moved the card, since this is where SlideInSummaryCard must bring
    // it back to. The pictures and places share the index of rewardCardRects.
    restingPlaces_.push_back(card->position());
  }
}

void GachaRewardUI::ClearCover() {
  // The kill comes first: a fade still running would write over the alpha, and a Hide's completion
  // would take the panels away.
  tween::Kill(*blackCover);
  blackCover->SetAlpha(0);
}

void GachaRewardUI::Hide() {
  // Without this the flourish could complete during the fade and start the card's entrance, which
  // kills the tweens of the cover and so would leave the panels up.
  fiveStarIndicator->StopAllRoutines();
  tween::Kill(*blackCover);
  // The panels stay until the cover is fully black. It is still black afterwards, and OnShow
  // clears it when the view is shown again.
  tween::Fade(*blackCover, 1, 0.2f).OnComplete(*this, [this] {
    singleRewardPanel->Hide();
    allRewardsPanel->Hide();
    SetShown(false);
  });
}

// --- One card

void GachaRewardUI::ShowSingleReward(const Item& reward) {
  ClearCover();
  fiveStarIndicator->Hide();
  DarkBG->Hide();
  SetBackground(reward.rarity);
  SetAuraColor(reward.rarity);
  singleRewardPanel->Show();
  allRewardsPanel->Hide();
  confetti->Clear();
  // PlayAnimationSingleReward tests this visibility later, so the burst waits for the flourish and
  // lower rarities get none.
  confetti->SetShown(reward.rarity == kMostStars);
  PlayAnimation(reward);
  SetRewardElementalType(reward);
  SetRewardSprite(reward);
  SetRewardName(reward);
  SetStars(reward);
}

void GachaRewardUI::SetBackground(int rarity) {
  // A rarity outside the banner range keeps the last backdrop and lines, unlike the card sprites,
  // which turn empty.
  if (!IsBannerRarity(rarity)) return;
  BackGround->sprite = ByRarity(rarity, BlueBackGround, PurpleBackground, GoldBackGround);
  LeftLine->sprite = rarity == kFewestStars ? threeStarLeftLine : fiveStarLeftLine;
  RightLine->sprite = rarity == kFewestStars ? threeStarRightLine : fiveStarRightLine;
}

void GachaRewardUI::SetAuraColor(int rarity) {
  const Color colour = ByRarity(rarity, threeStarAuraColor, fourStarAuraColor, fiveStarAuraColor);
  for (const auto& image : auraImages) image->color = colour;
}

// Only a reward of kMostStars that is a character or golden trash gets the flourish, the latter
// under the Trash path. A four-star character, or a top-rarity item of another kind, goes straight
// to its entrance.
void GachaRewardUI::PlayAnimation(const Item& reward) {
  const Character* character = AsCharacter(reward);
  if (reward.rarity != kMostStars || !(character || IsGoldenTrash(reward))) return PlayAnimationSingleReward();
  fiveStarIndicator->Show(character ? character->path : AeonPath::Trash, [this] { PlayAnimationSingleReward(); });
}

void GachaRewardUI::PlayAnimationSingleReward() {
  PlaySound(&SoundEvents::gachaRewardAppear);
  // Hiding and showing the node starts its clip over, even when the aura is still up from the card
  // before.
  auraAnimator->node().Hide().Show();
  if (confetti->active()) confetti->Play();

  // Earlier tweens are killed for each target, because the next card can come before they end: the
  // controller's default cooldown is 0.6 seconds, and the picture alone takes 0.8.
  tween::Kill(*blackCover);
  blackCover->SetAlpha(1);
  tween::Fade(*blackCover, 0, 0.6f);

  Node& picture = rewardSprite->node();
  tween::Kill(picture);
  tween::Scale(picture.SetScale(2), 1, 0.8f).SetEase(Ease::InOutExpo);

  tween::Kill(*infoCardCanvasGroup);
  tween::Kill(*infoCardRect);
  infoCardCanvasGroup->alpha = 0;
  // With the default times the info card slides from -150 to -200 between 0.2 and 0.7 seconds and
  // fades in between 0.4 and 0.9, so it is already moving when it appears.
  tween::Fade(*infoCardCanvasGroup, 1, fadeTime).SetEase(Ease::InCubic).SetDelay(0.4f);
  tween::MoveX(infoCardRect->SetX(startX), endX, moveTime).SetEase(Ease::OutQuint).SetDelay(0.2f);
}

void GachaRewardUI::SetRewardSprite(const Item& reward) {
  // Golden trash stays small at any rarity: with five stars it still gets 200 by 200.
  const bool small = reward.rarity == kFewestStars || IsGoldenTrash(reward);
  rewardSprite->SetSize(small ? Vec2{200, 200} : Vec2{350, 350}).sprite = reward.splashArt;
}

void GachaRewardUI::SetRewardName(const Item& reward) {
  const Character* character = AsCharacter(reward);
  rewardName->SetText(reward.itemName);
  rewardDescription->SetText(character ? character->characterDescription : reward.itemDescription);
  rewardDescription->SetShown(!rewardDescription->text().empty());
  // Lays the new name out before its box is measured, so that the shift below does not rest on a
  // stale layout.
  rewardName->node().UpdateLayout();
  const float nameWidth = rewardName->PreferredSize().x;
  // Moves the description by half of what the name's text differs from its box: a text 300 wide in
  // a box of 200 gives 50, and one of 100 gives -50.
  rewardDescription->node().SetX((nameWidth - rewardName->node().rect().size().x) / 2);
  // A name 120 wide gives a card of 220. One of 20 is held at 150, and one of 300 at 350, so
  // beyond 250 the padding shrinks.
  infoCardRect->SetWidth(std::clamp(nameWidth + kInfoCardPadding, kNarrowestInfoCard, kWidestInfoCard));
}

void GachaRewardUI::SetStars(const Item& reward) { ShowStars(*starsToShow, reward.rarity); }

// --- The summary

void GachaRewardUI::ShowAllRewards(const std::vector<const Item*>& rewards) {
  ClearCover();
  fiveStarIndicator->Hide();
  singleRewardPanel->Hide();
  allRewardsPanel->Show();
  DarkBG->Show();
  // Walks the cards, not the rewards: at() throws if there are fewer rewards than cards, which
  // also covers the unchecked index on the next line.
  for (int i = 0; i < std::ssize(rewardCardRects); ++i) {
    FillSummaryCard(i, *rewards.at(i));
    SlideInSummaryCard(i, rewards[i]->rarity == kMostStars);
  }
}

void GachaRewardUI::FillSummaryCard(int index, const Item& reward) {
  Node& card = *rewardCardRects[index];
  ShowElement(card.Find("Sigil")->Require<Image>(), reward);
  card.Require<Image>().sprite = GetCardSprite(reward.rarity);
  card.Find("Back")->Require<Image>().sprite = GetbgSprite(reward.rarity);
  card.Find("Name")->Require<Label>().SetText(reward.itemName);
  ShowStars(*card.Find("Stars"), reward.rarity);

  const bool small = reward.rarity <= kFewestStars || IsGoldenTrash(reward);
  Image& picture = rewardCardImages[index]->SetSize(small ? Vec2{80, 80} : Vec2{300, 300});
  picture.SetSpriteAroundPivot(reward.splashArt);
  // The 300 box comes to 222 for a character and 81 for any other large picture, about the 80 of a
  // small one.
  picture.node().SetScale(small ? 1 : AsCharacter(reward) ? kFaceScale : kFacelessScale);

  const bool fiveStar = reward.rarity == kMostStars;
  // Cards are used again for the next summary, so the scale of 1 and the hidden glow have to be
  // written too, or a former five-star would keep its look.
  card.SetScale(fiveStar ? kFiveStarCardScale : 1);
  card.Find("Glow")->SetShown(fiveStar);
  card.Find("FiveStarSpecialCover")->SetShown(fiveStar);
}

void GachaRewardUI::SlideInSummaryCard(int index, bool shakes) {
  Node& card = *rewardCardRects[index];
  const bool middleRow = Utils::Between(index, 3, 6);
  // Stops an earlier slide or shake before the card is placed, as either would go on moving it.
  tween::Kill(card);
  // The middle row enters from the right and the others from the left. Each card starts at height
  // 0 and reaches its own row on the way.
  card.SetPosition({middleRow ? kSlideFromX : -kSlideFromX, 0});
  const Tween slide = tween::Move(card, restingPlaces_[index], 1.25f).SetEase(Ease::InOutExpo);
  // The shake waits for the slide to end, because both drive the card's position.
  if (shakes) slide.OnComplete(card, [&card] { tween::ShakePosition(card, 0.7f, {.strength = 7, .vibrato = 25}); });
}

// --- Pictures

void GachaRewardUI::ShowElement(Image& image, const Item& reward) const {
  const Character* character = AsCharacter(reward);
  image.SetShown(character != nullptr);
  if (character) image.sprite = GetElementalSprite(character->elementalType);
}

Sprite GachaRewardUI::GetElementalSprite(ElementalType type) const {
  switch (type) {
    case ElementalType::Aero:
      return aeroSprite;
    case ElementalType::Electro:
      return electroSprite;
    case ElementalType::Fusion:
      return fusionSprite;
    case ElementalType::Frostel:
      return frostelSprite;
    case ElementalType::Havoc:
      return havocSprite;
    case ElementalType::Lumenar:
      return lumenarSprite;
    default:
      return {};
  }
}

Sprite GachaRewardUI::GetCardSprite(int rarity) const {
  return ForRarity(rarity, threeStarCard, fourStarCard, fiveStarCard);
}

Sprite GachaRewardUI::GetbgSprite(int rarity) const {
  return ForRarity(rarity, threeStarBackCard, fourStarBackCard, fiveStarBackCard);
}

}  // namespace veyra
