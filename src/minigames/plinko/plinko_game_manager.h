// Runs Plinko: lays out the baskets and pegs, takes the bet, and readies the board again after each drop.
#pragma once

#include <optional>
#include <vector>

#include "minigames/plinko/pieces.h"
#include "minigames/stage/stage.h"
#include "minigames/user_games/ugc_abstract.h"

namespace veyra {

using PlinkoPauseMenu = PauseMenu;

class PlinkoGameManager : public UGCAbstract {
 public:
  // In the units of the holder that they apply to.
  static constexpr float PIXEl = 1.95f;             ///< From basket to basket.
  static constexpr float PIXELPEG = 0.825f;         ///< From peg to peg, and from row to row.
  static constexpr float INITPOSY = -4.3f;          ///< The lowest row of pegs.
  static constexpr float BORDER_2_BASKET = 3.825f;  ///< From an outer basket to its border.
  static constexpr float SCALE = 0.136f;            ///< The floor's scale for each basket.
  /// The basket holder's first children are the floor and the two borders.
  static constexpr int kFirstBasket = 3;
  static inline Ref<PlinkoGameManager> Instance;

  Template _basketPrefab;
  Template _pegPrefab;
  Ref<Node> _basketHolder;
  Ref<Node> _pegHolder;
  Ref<Node> _borderLeft;
  Ref<Node> _borderRight;
  Ref<BallScript> _ball;
  Ref<TextField> _betAmountTMP;
  Ref<Label> _moonPearlRemaining;
  Ref<PlinkoPauseMenu> pausePanel;
  struct BorderPeg {
    int row;
    Ref<Node> peg;
  };
  /// The pegs on the borders that close the short rows; only those of rows on the board are shown.
  std::vector<BorderPeg> borderPegs;

  int _width = 5;
  int _height = 5;
  float _rateIncrase = 0;  ///< How much less each basket pays than its neighbour towards the middle.
  float _highestRate = 0;
  int _betAmount = 0;
  /// What this drop has paid; none until the ball reaches a basket.
  std::optional<int> winnings;

  void SetWidthBoard(float width);
  void SetHeightBoard(float height);

  /// Pays the typed bet, unless a ball is in play.
  void StartGame();
  void Pay(int amount);
  void UpdateCurrency();
  /// Acts once for each drop.
  void RestartSoon();
  void RestartGame();

  void PauseGame() { pausePanel->Open(); }
  void ResumeGame() { pausePanel->Close(); }
  void OpenShop() { GameTime().scale = 0; }
  void CloseShop() { GameTime().scale = 1; }
  void ExitPlinkoGame();

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnQuit() override;

 private:
  void SpawnBasket(int width);
  void SpawnPeg(int width, int height);
  Routine RestartCoroutine();
  /// For a player who leaves: a ball that is still held gives its bet back, and one that falls lands at once.
  void SettleBet();

  Vec2 _ballIniPos;
  RoutineHandle restart_;
};

}  // namespace veyra
