/*
 * Takes a pull from its opening scene through the cards and back to the banner. PlayGachaAnimation
 * stores the rewards and puts the index before the first card; taps, skips and the end of a
 * cut-scene then move on through ShowNext or ShowAllRewards, both held back by the cooldown in
 * BeginStep. Subclasses supply the opening and what the skip button does. The continue button
 * holds one action at a time, which OnContinue replaces.
 */
#include "collection/reveal/reveal_controller.h"

#include "collection/gacha/banner_handler.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/reveal/gacha_reward_ui.h"
#include "collection/reveal/rarity.h"
#include "collection/reveal/reveal_stage.h"
#include "engine/log.h"
#include "shell/audio/audio_manager.h"

namespace veyra {
namespace {

// Needs the manager's instance and its rewardUI to be set before any step is taken.
GachaRewardUI& CardView() { return *GachaManager::Instance->rewardUI; }

}  // namespace

void RevealController::OnCreate() {
  fourStarDirector->Pause();
  fiveStarDirector->Pause();
}

void RevealController::OnFirstFrame() {
  GachaManager::Instance->OnGachaPulled.Subscribe(*this, &RevealController::PlayGachaAnimation);
  skipButton->Bind(*this, &RevealController::SkipButtonPressed);
}

void RevealController::OnFrame() { showNextElapsed += GameTime().delta; }

// Decided afresh each frame: the button stays for a whole pull, even while the card view is
// hidden, and for a lone prize until the view's fade to black has ended.
void RevealController::OnLateFrame() { gachaContinueButton->SetShown(revealing_ || CardView().node().shown()); }

void RevealController::OnContinue(Action action) {
  // Without the clear, actions would pile up and one tap would take several steps.
  gachaContinueButton->onClick.Clear();
  gachaContinueButton->Show().Bind(*this, std::move(action));
}

// Leaves the rewards and the index alone, so a pull under way goes on where it was. With the index
// at 3 in a ten-pull, the first tap puts the prize away and the next shows card 4.
void RevealController::ShowSingleReward(const Item& reward) {
  OnContinue([this] {
    CardView().Hide();
    // A prize that arrived during a pull must not leave the banner hidden for good.
    if (revealing_) OnContinue([this] { ShowNext(); });
  });
  CardView().SetShown(true);
  CardView().ShowSingleReward(reward);
}

void RevealController::PlayGachaAnimation(const std::vector<const Item*>& rewards) {
  ShowSkipButton();
  revealing_ = true;
  showedAllRewards = false;
  // Copies the pointers only, so the items must outlive the reveal.
  currentRewards = rewards;
  currentRewardIndex = -1;
  ResetDirector();
  PlayOpening(GetHighestRarity(rewards));
  OnContinue([this] { ShowNext(); });
}

// A refused step changes nothing. With a cooldown of 0.6, taps at 0, 0.4 and 0.7 seconds make two
// steps. This also keeps a tap at the very end of a cut-scene from passing over a card, since both
// call ShowNext.
bool RevealController::BeginStep() {
  if (showNextElapsed < showNextCooldown) return false;
  showNextElapsed = 0;
  CloseOpening();
  CardView().SetShown(true);
  return true;
}

void RevealController::ShowNext() {
  if (!BeginStep()) return;
  // The summary test has to come before the ten-card test, which stays true once the index is 9
  // and would show the summary again at each tap. A single pull shows index 0 at the first step
  // and returns to the banner at the second.
  if (FinishedShowingSingleReward() || IsShowingRewardsSummary()) return GoBackToBannerPanel();
  if (FinishedShowing10Rewards()) return ShowSummary();
  CardView().ShowSingleReward(*currentRewards.at(++currentRewardIndex));
}

void RevealController::ShowAllRewards() {
  HideSkipButton();
  if (BeginStep()) ShowSummary();
}

void RevealController::ShowSummary() {
  HideSkipButton();
  CardView().ShowAllRewards(currentRewards);
  showedAllRewards = true;
}

void RevealController::Skip() {
  ResetDirector();
  // A ten-pull jumps to its summary, after which the next step leads to the banner. Any other pull
  // just takes its next step.
  IsTenPull() ? ShowAllRewards() : ShowNext();
}

void RevealController::GoBackToBannerPanel() {
  revealing_ = false;
  HideSkipButton();
  CardView().Hide();
  GachaManager::Instance->bannerUI->ShowBanner();
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, 1);
  AudioManager::Instance->SetGachaMusicParameter(kGachaMusicVolume, 0);
}

void RevealController::PlayGachaTheme() {
  AudioManager& audio = *AudioManager::Instance;
  // The last pull's tune would otherwise play on in silence, and keep its channel.
  audio.gachaMusicEventInstance.Release();
  audio.InitializeGachaMusic(SoundEvents::Instance->gachaTheme);
  audio.SetGachaMusicParameter(kGachaMusicVolume, 1);
}

void RevealController::ResetDirector() {
  fourStarDirector->Stop();
  fiveStarDirector->Stop();
  ResetAnimatingObjects();
}

// Puts back what a cut-scene may have changed by the time it is stopped, so that the next one
// starts from the same picture.
void RevealController::ResetAnimatingObjects() {
  stageCamera->SetOrthographicSize(RevealStage::kRestingCameraSize);
  stageCamera->SetPosition({0, 0});
  uiBlocker->SetOpen(false);
  pufflo->Play("Standing");
}

int RevealController::GetHighestRarity(const std::vector<const Item*>& rewards) {
  int highest = kFewestStars;
  for (const Item* reward : rewards) highest = std::max(highest, reward->rarity);
  SetGlowingColor(highest);
  return highest;
}

void RevealController::SetGlowingColor(int highestRarity) {
  if (!IsBannerRarity(highestRarity)) return LogError("Invalid rarity: {}", highestRarity);
  glowingLight->color = ByRarity(highestRarity, threeStarGlowColor, fourStarGlowColor, fiveStarGlowColor);
}

bool RevealController::IsTenPull() const { return std::ssize(currentRewards) == GachaManager::kMultiPull; }

bool RevealController::FinishedShowingSingleReward() const {
  // Any count but ten is treated this way: three rewards would show three cards and no summary,
  // and an empty list goes straight back to the banner.
  return !IsTenPull() && currentRewardIndex + 1 >= std::ssize(currentRewards);
}

bool RevealController::FinishedShowing10Rewards() const {
  return IsTenPull() && currentRewardIndex + 1 >= GachaManager::kMultiPull;
}

bool RevealController::IsShowingRewardsSummary() const { return IsTenPull() && showedAllRewards; }

}  // namespace veyra
