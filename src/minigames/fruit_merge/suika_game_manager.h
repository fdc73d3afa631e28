// Runs one game of Fruit Merge: the score, the pause, the game over with its payout, and the high scores.
#pragma once

#include <string>
#include <vector>

#include "minigames/fruit_merge/game_over_panel.h"
#include "minigames/stage/stage.h"
#include "services/adverts/admob_manager_quorbit.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

using SuikaPauseMenu = PauseMenu;

class SuikaGameManager : public Component, public IDataPersistence, public DoubledScoreSource {
 public:
  static constexpr int kHighScoreCount = 5;
  static inline Ref<SuikaGameManager> Instance;
  static inline Event<> OnGameOver;

  Ref<Node> fruitChart;  ///< Child i shows level i.
  Ref<Label> scoreText;
  std::vector<Ref<Label>> highscoresText;
  Ref<Image> nextFruitImage;
  Ref<Node> nextFruitHolder;
  Ref<Node> scoreBubble;
  Ref<SuikaGameOverPanel> gameOverPanel;
  Ref<SuikaPauseMenu> pausePanel;

  int currentScore = 0;
  float timeUntilLose = 0;  ///< Seconds that one fruit may stay in the lose zone.
  float scoreMultiplier = 3;
  bool gameOver = false;
  std::vector<int> highscores;  ///< Best first.
  std::string adUnitName = kDoubleScoreAdUnit;

  int HighScore() const { return highscores.empty() ? 0 : highscores.front(); }
  void IncreaseScore(int amount);
  void UpdateNextFruitUI(Sprite face, float scale);
  /// Acts once: stops time, pays the score and saves.
  void GameOver();
  void InsertSuikaScore(int score);

  bool AdsForDoubleMoonpearlAvailable() const;
  void CheckAdsAvailability() const;
  void WatchAdsForDoubleMoonpearl();
  int ScoreToDouble() const override { return currentScore; }

  void PauseGame() { pausePanel->Open(); }
  void ResumeGame() { pausePanel->Close(); }
  void RestartGame();
  void ExitSuikaGame();

  void LoadData(const GameData& data) override { highscores = data.suikaHighscores; }
  void SaveData(GameData& data) override { data.suikaHighscores = highscores; }
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

 private:
  void PlayFruitGameOverAnimation();
};

}  // namespace veyra
