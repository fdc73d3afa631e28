// The client's life, the rules that its calls share, and the player's items and coins.
#include "minigames/user_games/ugc_controllers.h"

#include "commerce/credits/credit_manager.h"
#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/session_listener.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/loading_overlay.h"

namespace veyra {
namespace {

// Begins and ends with a slash, so Address takes paths such as "buy-coins" without one in front.
constexpr const char* BASE_PATH = "/v1/content/";
constexpr const char* GetUserItems = "get-items/com.orvelnest.veyra";
constexpr const char* BuyCoinUrl = "buy-coins";
constexpr const char* SellCoinUrl = "sell-coins";
constexpr float kStartDelay = 2;
constexpr float kTradeTimeLimit = 6;

}  // namespace

// The first instance stays the shared one. A later one returns before subscribing, so a sign-in is
// handled once.
void UGCControllers::OnCreate() {
  if (Instance) return;
  Instance = this;
  // The old account's coins are cleared first, since the start step waits before it fetches the
  // new ones.
  SessionListener::Instance->OnSignedIn.Subscribe(*this, [this] {
    ForgetAccount();
    BeginStartStep();
  });
  SessionListener::Instance->OnSignedOut.Subscribe(*this, &UGCControllers::ForgetAccount);
}

// Both the first frame and a sign-in lead here. Stopping the earlier run leaves one fetch instead
// of two.
void UGCControllers::BeginStartStep() {
  startStep_.Stop();
  startStep_ = StartTask(StartStep());
}

// Waits out the delay, then the end of the session's start-up, because GetItemsCoroutine gives up
// at once when nobody is signed in yet.
Task<> UGCControllers::StartStep() {
  co_await Seconds(kStartDelay);
  co_await Until([] { return SupabaseManager::Instance->startUpEnded(); });
  co_await GetItemsCoroutine();
}

void UGCControllers::ForgetAccount() {
  UserItems.clear();
  Coin.Show(0);
}

std::string UGCControllers::Address(std::string_view path) {
  return Setting("UgcServiceBaseUrl").append(BASE_PATH).append(path);
}

HttpRequest UGCControllers::Get(std::string_view path) {
  return HttpRequest::Get(Address(path)).Header("accept", "*/*");
}

// The token is added here, at the moment of sending, so requests are built without it. Nothing
// checks for a signed-in player; that is up to the callers.
Task<HttpResponse> UGCControllers::Send(HttpRequest request) {
  request.Header("Authorization", BearerHeader());
  return Http().Send(std::move(request));
}

// Has to be a coroutine that awaits: the overlay lives in its frame until the answer comes.
// Returning Send's task directly would remove it at once.
Task<HttpResponse> UGCControllers::SendBusy(HttpRequest request) {
  BusyOverlay busy;
  co_return co_await Send(request);
}

// Throws by itself only when nobody is signed in. An HTTP error comes back as an ordinary
// response, so the caller must judge it. The prefix is read after the wait, so its text must
// outlive the call; a literal does.
Task<HttpResponse> UGCControllers::SendOrThrow(HttpRequest request, std::string_view logPrefix) {
  if (!SignedIn()) throw std::runtime_error("Nobody is signed in");
  HttpResponse response = co_await Send(request);
  LogInfo("{}{}", logPrefix, response.body);
  co_return response;
}

Task<> UGCControllers::GetItemsCoroutine() {
  if (!SignedIn()) co_return;
  // Remembered before the wait, because the player may change accounts while the request is under
  // way.
  const std::string userId = SupabaseManager::Instance->UserId();
  const HttpRequest request = Get(GetUserItems);
  const HttpResponse response = co_await Send(request);
  if (!response.ok()) co_return Log(LogLevel::Error, response.error);
  const auto reply = ReadPlain<GetItemsResponse>(response.body);
  // An answer for the former account is dropped here, before it can overwrite the new one's items.
  if (!reply || userId != SupabaseManager::Instance->UserId()) co_return;
  Log(LogLevel::Info, response.body);
  UserItems = reply->items;
  for (const UserUGCCreditItem& item : UserItems) {
    if (IsCoin(item.item_id)) Coin.Show(item.amount);
  }
  // Invoked last, so listeners find UserItems and the coin labels already updated.
  onItemsFetched.Invoke();
}

Task<> UGCControllers::BuyCoins(int amount, Ref<Node> panel) { return TradeCoins(true, amount, panel); }

Task<> UGCControllers::SellCoins(int amount, Ref<Node> panel) { return TradeCoins(false, amount, panel); }

// The panel may be closed for good during the wait, so it is tested before it is hidden. Balances
// are fetched again only after the reply itself reports success; a good HTTP status is not enough.
Task<> UGCControllers::TradeCoins(bool buying, int amount, Ref<Node> panel) {
  if (!SignedIn()) co_return;
  auto request = HttpRequest::Post(Address(buying ? BuyCoinUrl : SellCoinUrl), Json::Object({{"amount", amount}}));
  request.Header("accept", "*/*").TimeLimit(kTradeTimeLimit);
  const HttpResponse response = co_await SendBusy(request);
  if (panel) panel->Hide();
  if (!response.ok()) co_return LogError("{}{}", buying ? "" : "Error: ", response.error);

  Log(LogLevel::Info, response.body);
  // This parse only obtains the parser's reason for the log; ReadPlain reads the body again below.
  // An empty body skips it.
  if (std::string problem; !response.body.empty() && !Json::Parse(response.body, &problem)) {
    co_return LogError("Failed to parse JSON response: {}", problem);
  }
  const auto reply = ReadPlain<BuyCoinsResponse>(response.body);
  if (reply && reply->succeeded()) co_return RefreshBalances();
  LogError("{}{}", buying ? "Error buying coins: " : "Error selling coins: ", reply ? reply->message : "Unknown error");
}

// Runs after a sale as well as a purchase, since either one changes credits and coins together.
void UGCControllers::RefreshBalances() {
  CreditManager::Instance->CheckBalanceAfterPurchase();
  RefreshItems();
}

}  // namespace veyra
