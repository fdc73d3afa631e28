// The client of the user-made-game service: coins, publishing, the public list, paid sessions and reward claims.
// It outlives the hub. Start its calls as tasks of its own, so that closing a panel loses no answer. Every call uses
// the current token; while signed out it sends nothing, and one that has a result throws.
#pragma once

#include "engine/widgets/controls.h"
#include "minigames/user_games/reward_claim.h"
#include "minigames/user_games/ugc_records.h"
#include "platform/http.h"
#include "shell/hub/panel_switcher.h"
#include "shell/ui/amount_labels.h"

namespace veyra {

class MinigameSelector;
class UGCAbstract;

class UGCControllers : public Component {
 public:
  static inline Ref<UGCControllers> Instance;

  std::string game_id = "veyra-tides";
  /// The signed-in player's coins and packs; empty until they have arrived.
  std::vector<UserUGCCreditItem> UserItems;
  Event<> onItemsFetched;
  /// A readable answer to publishing has come; the creator panel closes its design view.
  Event<> onPublishAnswered;

  /// Each new hub hands over its picker and its labels.
  void Attach(MinigameSelector& selector);
  void AddCoinLabel(Label& label) { Coin.Add(label); }

  // --- Items and coins
  void RefreshItems() { StartTask(GetItemsCoroutine()); }
  Task<> GetItemsCoroutine();
  /// The panel is hidden when the answer comes, whatever it is.
  Task<> BuyCoins(int amount, Ref<Node> panel);
  Task<> SellCoins(int amount, Ref<Node> panel);

  // --- Published games
  /// The new game's id; none when the service refused, which the player is told. Throws for an unreadable answer.
  Task<std::optional<std::string>> CreateUGCContent(UGCContentForm model, std::string miniGameID);
  /// Rebuilds the picker's public list.
  Task<> GetContent(std::string minigame, std::string gameId);
  Task<UGCMetaDataModel> GetMetaData(std::string id);
  Task<std::vector<UGCContentModel>> GetListRankedUGCContent();
  Task<> FetchAndProcessRankedUGCContent();
  /// The service's message; throws it when the service reports an error.
  Task<std::string> Tracking(UGCTrackingModel model);

  // --- Sessions. No session is paid for while a claim is still unanswered: that is sent again first.
  /// Opens a session for `game`, enters the minigame with it, and gives the button back.
  Task<> PlayGame(std::string minigame, PublicGameSession game, Ref<Button> playButton);
  Task<> RefreshSessionID(std::string shortenId, Ref<UGCAbstract> game, Action ReplayAction);
  Task<> LeaveContent(std::string shortenId, std::string sessionId);
  /// The claim is kept for the account that paid for the session, and is sent only in that account's name.
  Task<> SendRewardClaimRequest(RewardClaim claim);

  void OnCreate() override;
  void OnFirstFrame() override { BeginStartStep(); }

 private:
  /// The address of a path under the content base.
  static std::string Address(std::string_view path);
  static HttpRequest Get(std::string_view path);
  /// With the current token.
  static Task<HttpResponse> Send(HttpRequest request);
  /// Likewise, behind the busy overlay.
  static Task<HttpResponse> SendBusy(HttpRequest request);
  static Task<HttpResponse> SendOrThrow(HttpRequest request, std::string_view logPrefix = {});

  void BeginStartStep();
  Task<> StartStep();
  void ForgetAccount();
  Task<> TradeCoins(bool buying, int amount, Ref<Node> panel);
  void OpenPublicList();
  void AddPublicSlot(const UGCContentModel& content);
  Task<std::optional<std::string>> OpenSession(std::string shortenId);
  Task<> SendKeptClaim(std::string userId, RewardClaim claim);
  void ShowReward(const RewardClaim& claim, const std::string& message);
  void RefreshBalances();

  Ref<MinigameSelector> minigameSelector;
  AmountLabels Coin;
  std::string sessionOwner_;  ///< Who paid for the last session.
  RoutineHandle startStep_;
};

}  // namespace veyra
