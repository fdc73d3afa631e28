/*
 * Keeps the score of a fruit game and carries it through to the end. The first frame sets up the
 * chart, the music and the list of high scores; after that, IncreaseScore adds points until
 * GameOver freezes time, pays out and opens the result panel. RestartGame and ExitSuikaGame set
 * time running again before they load a scene.
 */
#include "minigames/fruit_merge/suika_game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "minigames/fruit_merge/fruit.h"
#include "minigames/fruit_merge/fruit_selector.h"
#include "shell/audio/audio_manager.h"
#include "shell/hub/scene_loader.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kSmallestChartScale = 0.8f;
constexpr float kChartScaleStep = 0.03f;
constexpr float kBobSeconds = 2;
constexpr float kPreviewBob = 8;
constexpr float kScoreBob = 10;

void Bob(Node& node, float depth) { tween::BackAndForth(tween::MoveY(node, node.position().y - depth, kBobSeconds)); }

}  // namespace

void SuikaGameManager::OnFirstFrame() {
  scoreText->SetText("0");
  for (int level = 0; level < fruitChart->childCount(); ++level) {
    // Higher levels are drawn larger: level 0 at 0.8, level 10 at 0.8 + 0.03 * 10 = 1.1.
    Node& entry = fruitChart->child(level).SetScale(kSmallestChartScale + kChartScaleStep * level);
    entry.Require<Image>().sprite = FruitSelector::Instance->GetNormalSprite(level);
  }
  if (AudioManager::Instance) {
    AudioManager::Instance->InitializeSuikaMusic(SoundEvents::Instance->suikaTheme);
    AudioManager::Instance->SetSuikaMusicParameter(kSuikaMusicVolume, 1);
  }
  // The shorter list sets the limit, so labels without a score keep their text.
  for (std::size_t place = 0; place < std::min(highscoresText.size(), highscores.size()); ++place) {
    highscoresText[place]->SetText(std::to_string(highscores[place]));
  }
  Bob(*nextFruitHolder, kPreviewBob);
  Bob(*scoreBubble, kScoreBob);
}

void SuikaGameManager::IncreaseScore(int amount) {
  // The product is cut to a whole number before it is added: a multiplier of 1.5 and an amount of
  // 3 give 4. The total stops at the limit of int instead of wrapping round.
  currentScore = SaturatingAdd(currentScore, static_cast<int>(scoreMultiplier * amount));
  scoreText->SetText(std::to_string(currentScore));
}

void SuikaGameManager::UpdateNextFruitUI(Sprite face, float scale) {
  nextFruitImage->sprite = std::move(face);
  nextFruitImage->node().SetScale(scale);
}

void SuikaGameManager::GameOver() {
  if (gameOver) return;
  // Set before the listeners run, so a further call returns at once and cannot pay twice.
  gameOver = true;
  GameTime().scale = 0;
  OnGameOver.Invoke();
  LogInfo("Suika Game Over!");
  // The picture is taken before the fruits start to shake, and after OnGameOver, on which the aim
  // line hides.
  gameOverPanel->TakeScreenshot();
  PlayFruitGameOverAnimation();

  // Score and payout must be in place before SaveToLocal, or the save would lack them. Show comes
  // last because it reads the best score.
  InsertSuikaScore(currentScore);
  MoneyManager::Instance->lumion.Add(currentScore);
  DataPersistenceManager::instance->SaveToLocal();
  gameOverPanel->Show();
}

void SuikaGameManager::PlayFruitGameOverAnimation() {
  for (Node* fruit : Engine::Current().FindTagged(kFruitTag)) {
    // With combining off, the shaking fruits cannot merge and change a score that is about to be
    // paid.
    fruit->Require<FruitCombiner>().SetEnabled(false);
    auto& body = fruit->Require<RigidBody>();
    body.SetKind(BodyKind::Kinematic);
    body.SetTrigger(true);
    fruit->Require<FruitAnimation>().ShakeGameOver();
  }
}

void SuikaGameManager::InsertSuikaScore(int score) {
  // Equal scores each keep a place. Adding 60 to 90, 70, 50, 30, 10 gives 90, 70, 60, 50, 30, and
  // the 10 drops out.
  highscores.push_back(score);
  std::ranges::sort(highscores, std::greater());
  if (std::ssize(highscores) > kHighScoreCount) highscores.resize(kHighScoreCount);
}

bool SuikaGameManager::AdsForDoubleMoonpearlAvailable() const {
  return AdMobManager::instance->AdAvailable(adUnitName);
}

void SuikaGameManager::CheckAdsAvailability() const {
  if (!AdsForDoubleMoonpearlAvailable()) AdMobManager::instance->ReloadRewardedAd(adUnitName);
}

void SuikaGameManager::WatchAdsForDoubleMoonpearl() {
  AdMobManager::instance->ShowAds(adUnitName);
  gameOverPanel->HideAdsButton();
}

void SuikaGameManager::RestartGame() {
  GameTime().scale = 1;
  SceneLoader::Instance->LoadScene(kSuikaScene);
}

void SuikaGameManager::ExitSuikaGame() {
  GameTime().scale = 1;
  SceneLoader::Instance->LoadScene(kHubScene);
}

}  // namespace veyra
