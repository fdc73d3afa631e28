/*
 * Runs two games on one panel, sharing its digits and buttons. Offline, StartGame takes the price,
 * OnFrame races the counter, StopGame judges it, and RestartGame clears the play after a pause. In
 * a published game a roulette task spins the digits until isStopPressed is set, then
 * HandleEarnedReward draws a prize and hands the claim to UGCControllers. Both openings go through
 * ResetPanel, and published_ keeps an unfinished offline play from touching the panel meanwhile.
 */
#include "minigames/vezazov10/vezazov10.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "minigames/slot_machine/prizes.h"
#include "minigames/slot_machine/pufflo_slot_machine.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/vezazov10_rules.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kRestartSeconds = 2;
constexpr float kReactionSeconds = 0.4f;
constexpr int kTrashTier = 2;
constexpr int kJackpot = 999;

/// The lookup is by a part of the key, which an empty id would be of any.
const ClothingGroup* PackOf(const std::string& rewardId) {
  const ClothingGroup* pack = rewardId.empty() ? nullptr : AssetsManager::Instance->GetClothingGroupByItemID(rewardId);
  if (!pack) LogInfo("group is null {}", rewardId);
  return pack;
}

}  // namespace

void RewardHolder::Show(const Sprite& picture) const {
  RewardSlot->Show();
  for (const Ref<Image>& image : RewardSprites) image->sprite = picture;
}

void Vezazov10::OnCreate() {
  if (!Instance) Instance = this;
  exitBtn->Bind(*this, &Vezazov10::Exit);
}

void Vezazov10::Exit() {
  // A stop that the roulette has not yet seen has won all the same.
  if (roulette_.running() && isStopPressed) HandleEarnedReward();
  // Ending the task after the prize was handled above keeps it from handling the same stop again.
  roulette_.Stop();
  PanelSwitcher::Instance->OpenPlayModeSelectPanel();
  UGCControllers& client = *UGCControllers::Instance;
  // The id is emptied as it is passed on. If a claim has just taken it, it is empty already and
  // LeaveContent sends nothing.
  client.StartTask(client.LeaveContent(shorten_id, std::exchange(SessionId, {})));
}

// An offline play that was paid for is not undone by leaving the panel: it goes on at the next offline opening, and
// its restart still follows a stop. A published opening only sets it aside.
void Vezazov10::ResetPanel(bool published) {
  published_ = published;
  roulette_.Stop();
  const bool resumed = !published && started;
  ShowRunning(resumed);
  // Must follow ShowRunning, which enables the button: a play that was stopped and still awaits
  // its restart may not be stopped again.
  StopButton->SetInteractable(!(resumed && stopped));
  ShowNumber(resumed ? counter : 0);
  if (resumed) {
    DimCovers(rewardTierCovers, tierPrize);
  } else {
    LightUpAll();
  }
  StopButton->onClick.Clear();
  // A published game can start at once, while the offline one first needs a chosen tier.
  _startButton->SetInteractable(published || tierPrize != kNoTier);
  tierButtons->blocksInput = !published;
  lumionWallet->SetShown(!published);
  coinWallet->SetShown(published);
}

void Vezazov10::ShowRunning(bool running) {
  _startButton->SetShown(!running);
  _startButton->node().InvalidateLayout();  // Its glyph follows the price label.
  StopButton->SetShown(running);
  StopButton->SetInteractable(true);
}

void Vezazov10::ShowNumber(int number) {
  // Fills the labels from the units leftwards: 42 on three labels writes 2, 4 and 0, and reads
  // 042. Digits beyond the labels are dropped.
  for (auto digit = textes.rbegin(); digit != textes.rend(); ++digit, number /= 10) {
    (*digit)->SetText(std::to_string(number % 10));
  }
}

void Vezazov10::ShowStop(bool won) {
  if (!won) {
    tween::ShakePosition(*counterImage, kReactionSeconds, {.strength = 7, .vibrato = 24});
    return;
  }
  tween::PunchScale(*counterImage, 0.12f, kReactionSeconds);
  tween::PunchPosition(*quillyImage, {0, 30}, 2 * kReactionSeconds, 5, 0);
  pufflo->HandsUpYay();
}

void Vezazov10::SetAction(Button& button, Action action) {
  // Clearing first leaves the button with a single action, however often the panel is opened or
  // changes its game.
  button.onClick.Clear();
  button.Bind(*this, std::move(action));
}

// --- The offline game

void Vezazov10::InitOfflineGame() {
  LogInfo("init offline game");
  ResetPanel(false);
  moonPearlRequired = offlinePrice;
  CostTMP->SetText(fmt::format("{}<sprite name=moonpearl>", moonPearlRequired));
  for (int tier = 0; tier < std::ssize(rewardHolders); ++tier) {
    rewardHolders[tier].Show(tier == kTrashTier ? TrashDefaultSprite : SkinDefaultSprite);
  }
  SetAction(*StopButton, [this] { StopGame(); });
  SetAction(*_startButton, [this] { StartGame(); });
  ShowGoal();
}

void Vezazov10::ShowGoal() {
  hintText->SetText(tierPrize == kNoTier ? "Pick a prize to play for"
                                         : fmt::format("Stop on {:03} to win a gift", goal));
}

void Vezazov10::LightUpTier(int tierToLightUp) {
  // The tier is fixed from the payment until the restart.
  if (started) return;
  _startButton->SetInteractable(true);
  tierPrize = tierToLightUp;
  LightUpCover(rewardTierCovers, tierToLightUp, *pufflo);
  ShowGoal();
}

void Vezazov10::LightUpAll() {
  for (const Ref<Graphic>& cover : rewardTierCovers) cover->SetAlpha(0);
}

void Vezazov10::StartGame() {
  // A start during a paid play counts as a stop, so it cannot charge twice.
  if (started) return StopGame();
  if (tierPrize == kNoTier) return LogInfo("You need to choose your prize first");
  // A refused payment returns before started is set, and the player can simply try again.
  if (!MoneyManager::Instance->Consume(Currency(CurrencyType::Lumion, moonPearlRequired))) {
    hintText->SetText("You need more Lumion to play");
    return LogInfo("Not enough moonpearl for slot machine");
  }
  started = true;
  ShowRunning(true);
}

void Vezazov10::OnFrame() {
  // An offline play may still be started while a published game uses the same digits, so started
  // alone is not enough.
  if (published_ || !started || stopped) return;
  counter = NextCounter(counter, goal, GameTime().delta);
  ShowNumber(counter);
}

void Vezazov10::StopGame() {
  if (!started || stopped) return;
  // Turns away further stops until RestartGame clears it, so one play cannot win twice.
  stopped = true;
  StopButton->SetInteractable(false);
  hintText->SetText(counter == goal ? "Right on the number!" : "Not this time");
  ShowStop(counter == goal);
  if (counter == goal) GetRewardForTier();
  restart_ = StartTask(RestartGame());
}

void Vezazov10::GetRewardForTier() {
  LogInfo("Get reward");
  GiveRandomTrinket();
}

Task<> Vezazov10::RestartGame() {
  co_await Seconds(kRestartSeconds);
  // The flags are cleared under a published opening too, because the offline play is over. Only
  // the widgets are left alone then, as they show the other game.
  started = stopped = false;
  if (published_) co_return;
  ShowRunning(false);
  LightUpAll();
  ShowGoal();
}

// --- The published game

void Vezazov10::InitializeStartButton(std::vector<RewardData> rewardDatas) {
  ResetPanel(true);
  rewards_ = std::move(rewardDatas);
  // Holder i shows reward i. With two rewards and three holders the third is hidden; rewards
  // beyond the holders have no slot but still take part in the draw.
  for (std::size_t i = 0; i < rewardHolders.size(); ++i) {
    rewardHolders[i].RewardSlot->SetShown(i < rewards_.size());
    if (i >= rewards_.size()) continue;
    if (rewards_[i].rewardId == kCoinItemId) {
      rewardHolders[i].Show(SilverflowSprite);
    } else if (const ClothingGroup* pack = PackOf(rewards_[i].rewardId)) {
      rewardHolders[i].Show(pack->icon);
    }
  }
  SetAction(*_startButton, [this] { OnStartButtonClick(); });
  ShowPromise();
}

void Vezazov10::ShowPromise() {
  hintText->SetText(rewards_.empty() ? "This game has no prizes" : "Every stop wins a prize");
}

void Vezazov10::OnStartButtonClick() {
  ShowRunning(true);
  ShowPromise();
  // Must come before the task starts, or its loop would end at once on the stop of the play
  // before.
  isStopPressed = false;
  SetAction(*StopButton, [this] { StopTheGame(); });
  roulette_ = StartTask(RandomizeNumbers());
}

// Only raises the flag; RandomizeNumbers sees it when its current step is over.
void Vezazov10::StopTheGame() {
  LogInfo("Stop the game");
  isStopPressed = true;
}

Task<> Vezazov10::RandomizeNumbers() {
  // With totalTime 2 and loops 20 the digits change every 0.1 seconds. The loop itself ends on a
  // stop, not after that many steps.
  const float delay = totalTime / loops;
  while (!isStopPressed) {
    for (const Ref<Label>& digit : textes) digit->SetText(std::to_string(Rng().Int(0, 10)));
    co_await Seconds(delay);
  }
  // The digits do not decide the prize: each stop shows 999, and the draw comes afterwards.
  ShowNumber(kJackpot);
  ShowStop(true);
  HandleEarnedReward();
}

void Vezazov10::HandleEarnedReward() {
  const RewardData* reward = GetRandomReward(rewards_, Rng());
  if (reward && IsCoin(reward->rewardId)) {
    // A coin reward of 50 claims 5 coins. A clothing pack is claimed as one, with the ids of its
    // clothes.
    ClaimReward(reward->rewardId, CoinsWon(reward->rewardAmount), {});
  } else if (const ClothingGroup* pack = reward ? PackOf(reward->rewardId) : nullptr) {
    ClaimReward(reward->rewardId, 1, IdsOf(pack->clothes));
  }
  UpdateStartButton();
}

void Vezazov10::ClaimReward(const std::string& rewardId, int amount, std::vector<std::string> clotheIDs) {
  // The session's id is part of the key, so the key must be made before the exchange below empties
  // SessionId.
  const std::string key = Setting("UgcClaimKeyPrefix") + SessionId + Setting("UgcClaimKeySuffix");
  const std::string data = CustomEncodeUri(CipherEncrypt(ConvertRewardsToJsonString({{rewardId, amount}}), key));
  UGCControllers& client = *UGCControllers::Instance;
  client.StartTask(
      client.SendRewardClaimRequest({std::exchange(SessionId, {}), shorten_id, data, std::move(clotheIDs), amount}));
}

void Vezazov10::UpdateStartButton() {
  ShowRunning(false);
  const std::string price = fmt::format("{} <sprite name=silverflow>", moonPearlRequired);
  CostTMP->SetText(price);
  hintText->SetText("Play again for " + price);
  // The first play uses the session that the panel was opened with; from here on, each start must
  // open a new one.
  SetAction(*_startButton, [this] { PlayAgain(); });
}

void Vezazov10::PlayAgain() {
  if (!SignedIn()) hintText->SetText("Sign in to play again");
  UGCControllers& client = *UGCControllers::Instance;
  // The play begins in the callback, once the new id is set. If no session opens, the button stays
  // bound for another try.
  client.StartTask(client.RefreshSessionID(shorten_id, this, [this] { OnStartButtonClick(); }));
}

}  // namespace veyra
