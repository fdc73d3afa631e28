// The client's calls about a paid session: opening it, leaving it, and claiming what it won.
#include "commerce/credits/credit_manager.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "engine/log.h"
#include "minigames/picker/minigame_selector.h"
#include "minigames/user_games/ugc_abstract.h"
#include "minigames/user_games/ugc_controllers.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

// The first two end in a slash because ids are appended to them; ClaimUrl is posted to as it
// stands.
constexpr const char* PlayUrl = "play/";
constexpr const char* LEAVE_URL = "leave/";
constexpr const char* ClaimUrl = "claim-reward";
constexpr const char* kClaimKept =
    "Your prize could not be collected just now. It is safe, and is sent for again before your next play.";
constexpr const char* kClaimAwaitsOwner =
    "Your prize is kept for the account that paid for this play. Sign in to it, and the prize is collected before "
    "your next play.";

/// Whether the service has judged a claim, so that sending it again could change nothing.
bool IsVerdict(const HttpResponse& response) {
  // A 400 or 404 settles a claim. A 401, 408 or 429, and any other failure outside 400 to 499,
  // leaves it open for another try.
  constexpr int kBadRequest = 400, kUnauthorized = 401, kTimedOut = 408, kTooMany = 429, kServerError = 500;
  const int status = response.status;
  return response.ok() || (status >= kBadRequest && status < kServerError && status != kUnauthorized &&
                           status != kTimedOut && status != kTooMany);
}

}  // namespace

// Settles a claim still kept for this account, then asks the service for a session and returns its
// id. An empty result means that no play may start.
Task<std::optional<std::string>> UGCControllers::OpenSession(std::string shortenId) {
  if (!SignedIn()) co_return std::nullopt;
  // The account is copied before the first wait, so the kept claim and sessionOwner_ belong to the
  // same one even if the sign-in changes meanwhile.
  const std::string userId = SupabaseManager::Instance->UserId();
  if (const auto unanswered = KeptClaim(userId)) {
    co_await SendKeptClaim(userId, *unanswered);
    // SendKeptClaim forgets a claim once it is judged. One that is still there had no verdict, and
    // no new session is opened over it.
    if (KeptClaim(userId)) co_return std::nullopt;
  }

  const HttpRequest request = Get(PlayUrl + PercentEncode(shortenId));
  const HttpResponse response = co_await SendBusy(request);
  // The body is not logged: the session's id is part of the claim's key.
  const auto reply = ReadPlain<ResponseData>(response.body);
  // The body is parsed before this test because a failed reply may still bring a message for the
  // player.
  if (!response.ok()) {
    LogError("Request failed: {}", response.error);
    if (reply && !reply->message.empty()) UIPopup::Instance->OpenPopup(reply->message);
    co_return std::nullopt;
  }
  // An ok response alone is not enough: leaving and claiming both need the session's id.
  if (!reply || !reply->succeeded() || reply->data.session_id.empty()) {
    LogError("Invalid response or request failed.");
    co_return std::nullopt;
  }
  // SendRewardClaimRequest keeps the prize for this account, even if another has signed in by
  // then.
  sessionOwner_ = userId;
  RefreshItems();
  co_return reply->data.session_id;
}

Task<> UGCControllers::PlayGame(std::string minigame, PublicGameSession game, Ref<Button> playButton) {
  const auto session = co_await OpenSession(game.shorten_id);
  // The button is released after a failure too, so that the player can try again. It is tested
  // because it may be gone after the wait.
  if (playButton) playButton->SetInteractable(true);
  if (!session || !minigameSelector) co_return;
  game.session_id = *session;
  minigameSelector->EnterMinigameFromPublicGame(minigame, game);
}

Task<> UGCControllers::RefreshSessionID(std::string shortenId, Ref<UGCAbstract> game, Action ReplayAction) {
  const auto session = co_await OpenSession(shortenId);
  if (!session) co_return;
  // Nobody is left to play it.
  if (!game || !game->active()) co_return co_await LeaveContent(shortenId, *session);
  // The id is set before ReplayAction, since the play that it starts will claim with it.
  game->SetSessionId(*session);
  // Drops the handler that asked for this replay, so that it cannot open another session once the
  // play has begun.
  game->_startButton->onClick.Clear();
  ReplayAction();
}

Task<> UGCControllers::LeaveContent(std::string shortenId, std::string sessionId) {
  // Vezazov10::Exit passes an empty id when a claim has already taken the session, and then
  // nothing is sent.
  if (shortenId.empty() || sessionId.empty() || !SignedIn()) co_return;
  const HttpRequest request = Get(LEAVE_URL + PercentEncode(shortenId) + "/" + PercentEncode(sessionId));
  const HttpResponse response = co_await Send(request);
  if (!response.ok()) co_return LogError("Request failed: {}", response.error);
  Log(LogLevel::Info, response.body);
}

Task<> UGCControllers::SendRewardClaimRequest(RewardClaim claim) {
  const std::string userId = SupabaseManager::Instance->UserId();
  // sessionOwner_ is empty until a session has been opened; the current account stands in for it.
  const std::string owner = sessionOwner_.empty() ? userId : sessionOwner_;
  // Kept before any check or request, so that a lost connection or a changed account does not lose
  // the prize.
  KeepClaim(owner, claim);
  // If A paid and B is signed in now, the claim waits under A and is not sent as B.
  if (!SignedIn() || owner != userId) co_return UIPopup::Instance->OpenPopup(kClaimAwaitsOwner);
  co_await SendKeptClaim(owner, claim);
}

// Serves both a fresh claim and an older one that OpenSession found. The claim stays kept until
// the service has judged it.
Task<> UGCControllers::SendKeptClaim(std::string userId, RewardClaim claim) {
  const auto request = HttpRequest::Post(
      Address(ClaimUrl),
      Json::Object({{"session_id", claim.session_id}, {"shorten_id", claim.shorten_id}, {"data", claim.data}}));
  const HttpResponse response = co_await SendBusy(request);
  const auto reply = ReadPlain<ClaimRewardResponse>(response.body);
  if (!response.ok()) LogError("Error: {}", response.error);
  // An ok response whose body is no JSON object tells nothing about the prize, so it counts as
  // unanswered.
  if (!IsVerdict(response) || (response.ok() && !reply)) co_return UIPopup::Instance->OpenPopup(kClaimKept);

  // Past the test above an ok response has a reply, so it can be dereferenced here.
  if (response.ok() && reply->succeeded()) {
    Log(LogLevel::Info, response.body);
    ShowReward(claim, reply->message);
  } else {
    const std::string message = reply && !reply->message.empty() ? reply->message : "Your prize was refused.";
    LogError("Error: {}", message);
    UIPopup::Instance->OpenPopup(message);
    // An earlier try may have been paid with its answer lost.
    if (!claim.clotheIDs.empty()) CreditManager::Instance->AddUserObtainedItems();
  }
  // Payment and refusal are both final. A claim left here would be sent again before the next
  // play.
  ForgetClaim(userId);
  RefreshBalances();
}

void UGCControllers::ShowReward(const RewardClaim& claim, const std::string& message) {
  std::vector<const CharacterClothing*> clothes;
  for (const std::string& id : claim.clotheIDs) {
    // Recorded before the catalogue lookup, so a piece that the popup cannot picture is still
    // obtained.
    LiveGameData().AddItemObtained({id, ItemType::Costume});
    if (const CharacterClothing* piece = AssetsManager::Instance->FindClothing(id)) clothes.push_back(piece);
  }
  // Saved before the popup is looked for, as its absence ends the method.
  if (!claim.clotheIDs.empty()) DataPersistenceManager::instance->SaveToLocal();

  const Ref<ShopProductPreviewPanel> popup = ShopProductPreviewPanel::Instance;
  if (!popup) return;
  if (claim.clotheIDs.empty()) {
    popup->SetUpRewardsNoCostume(fmt::format("you win {} <sprite name=silverflow>", claim.coins),
                                 ShopProductPreviewPanel::kFontSize, true);
  } else {
    popup->SetupRewards(message, clothes, ShopProductPreviewPanel::kFontSize, true);
  }
}

}  // namespace veyra
