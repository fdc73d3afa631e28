/*
 * Talks to the friend service and keeps the line of progress and notices that the panels show.
 * Fetches run from the Delayed... methods through FetchInTime to GetListModels, and a failure of
 * any kind reaches the callback as an empty optional. Actions run from PostFriendCodeMethods to
 * Post, which locks the buttons, sends, updates the panel if there is one and reports back. Both
 * need a signed-in player. Every message shares loadingText, so a later one replaces an earlier
 * one.
 */
#include "social/friends/friendship_data_manager.h"

#include <memory>

#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "social/friends/friend_manager.h"

namespace veyra {
namespace {

constexpr const char* FRIEND_LIST = "/get-friends";
constexpr const char* REQUEST_LIST = "/incoming-friend-requests";
constexpr const char* GET_USER_ID = "/get-friend-code";
constexpr const char* SEND_REQUEST = "/send-friend-request";
constexpr const char* ACCPET_REQUEST = "/accept-friend-request";
constexpr const char* DECLINE_REQUEST = "/decline-friend-request";
constexpr const char* UNFRIEND = "/unfriend";

constexpr const char* kSignedOutNotice = "Login to use this feature.";
constexpr float kFetchDelaySeconds = 2;
constexpr float kOwnCodeSeconds = 10;
constexpr float kActionSeconds = 10;
constexpr float kNoticeSeconds = 1;
constexpr float kRefetchSeconds = 4;
constexpr float kDotsSeconds = 1.5f;
constexpr int kMostDots = 3;

struct FetchKind {
  const char* path;
  const char* startLine;
  const char* timeOutLine;
};

// Picks path and log lines at compile time; a model without a branch does not compile. A new kind
// also needs a branch in ReadModels.
template <class TModel>
constexpr FetchKind KindOf() {
  if constexpr (std::is_same_v<TModel, FriendData>) {
    return {FRIEND_LIST, "GetFriendList", "Task timed out"};
  } else if constexpr (std::is_same_v<TModel, FriendRequest>) {
    return {REQUEST_LIST, "Getting Friend Requests", "FriendRequest get Task timed out"};
  } else {
    static_assert(std::is_same_v<TModel, IDResponse>, "Unsupported model type");
    return {GET_USER_ID, "Getting User ID", "GetUserID Task timed out"};
  }
}

/// In the order of PostMethods.
constexpr struct {
  const char* path;
  const char* notice;
} kActions[] = {
    {SEND_REQUEST, "Request Sent"},
    {ACCPET_REQUEST, "Request Accepted"},
    {DECLINE_REQUEST, "Request Declined"},
    {UNFRIEND, "Unfriended"},
};

template <class TModel>
std::vector<TModel> ReadModels(const Json& reply) {
  if constexpr (std::is_same_v<TModel, FriendData>) return ResponseFromServerV2::Read(reply).Data;
  if constexpr (std::is_same_v<TModel, FriendRequest>) return FriendRequestResponse::Read(reply).data;
  // The single code is wrapped in a list of one, so that it can travel the same way as the lists.
  if constexpr (std::is_same_v<TModel, IDResponse>) return {IDResponse::Read(reply)};
}

// Shares ownership of the result, because a fetch that runs past its limit still writes its answer
// after FetchInTime has returned.
template <class T>
Task<> Keep(Task<T> task, std::shared_ptr<T> result) {
  *result = co_await task;
}

// HandleInputData passes a single button, so a missing one is skipped.
void SetUsable(const Ref<Button>& a, const Ref<Button>& b, bool usable) {
  if (a) a->SetInteractable(usable);
  if (b) b->SetInteractable(usable);
}

}  // namespace

template <class TModel>
Task<Fetched<TModel>> FriendshipDataManager::GetListModels() {
  std::string url = BASE_PATH + KindOf<TModel>().path;
  // The friend list alone takes the game in its address, and only if there is one; the encoding
  // keeps special characters from breaking the query.
  if (std::is_same_v<TModel, FriendData> && !GAME_ID.empty()) url += "?game_id=" + PercentEncode(GAME_ID);
  HttpRequest request = HttpRequest::Get(url);
  request.Header("Authorization", BearerHeader()).JsonBody(Json::Object({{"game_id", GAME_ID}}));
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) {
    LogError("Request failed: {}", response.error);
    co_return std::nullopt;
  }
  Log(LogLevel::Info, response.body);
  try {
    co_return ReadModels<TModel>(response.json());
  } catch (const JsonError& error) {
    // An unreadable reply ends like a failed request, so callers have one case to handle and keep
    // what they show.
    LogError("The friend service's reply cannot be read: {}", error.what());
    co_return std::nullopt;
  }
}

// Runs the fetch beside a countdown in frame time and takes whichever ends first. The fetch is not
// cancelled when time runs out; the result is then still empty and is returned so.
template <class TModel>
Task<Fetched<TModel>> FriendshipDataManager::FetchInTime(float limit) {
  Log(LogLevel::Info, KindOf<TModel>().startLine);
  // Remembered before the request leaves, for the comparison after the wait.
  const std::string account = SupabaseManager::Instance->UserId();
  const auto result = std::make_shared<Fetched<TModel>>();
  const RoutineHandle fetch = StartTask(Keep(GetListModels<TModel>(), result));
  while (fetch.running() && limit > 0) {
    co_await NextFrame();
    limit -= GameTime().delta;
  }
  if (fetch.running()) Log(LogLevel::Error, KindOf<TModel>().timeOutLine);
  // A late answer must not show one account's friends to the next.
  if (SupabaseManager::Instance->UserId() != account) co_return std::nullopt;
  co_return std::move(*result);
}

// Calls back exactly once when it runs to its end, also when signed out or failed, so the panel
// can replace its "Looking for..." text.
template <class TModel>
Routine FriendshipDataManager::DelayedGetList(std::function<void(const Fetched<TModel>&)> callback, bool IsInit) {
  if (!IsInit) co_await Seconds(kFetchDelaySeconds);
  Fetched<TModel> list;
  // Asked after the delay, so a player who was signed in during those 2 seconds gets the list.
  if (SignedIn()) {
    list = co_await FetchInTime<TModel>(TimeoutDuration);
  } else {
    // Started without waiting, so the callback is not held up for the second that the notice
    // lasts.
    StartRoutine(ShowLoadingPanelWithNotification(kSignedOutNotice));
  }
  callback(list);
}

Routine FriendshipDataManager::DelayedGetFriendList(OnFriendListReceived callback, bool IsInit) {
  return DelayedGetList<FriendData>(std::move(callback), IsInit);
}

Routine FriendshipDataManager::DelayedGetFriendRequests(OnFriendRequestReceived callback, bool IsInit) {
  return DelayedGetList<FriendRequest>(std::move(callback), IsInit);
}

Routine FriendshipDataManager::DelayedGetUserId(OnUserIdReceived callback, bool IsInit) {
  if (!IsInit) co_await Seconds(kFetchDelaySeconds);
  Fetched<IDResponse> reply;
  if (SignedIn()) reply = co_await FetchInTime<IDResponse>(kOwnCodeSeconds);
  // front() is there whenever the reply is, since ReadModels returns one entry for this kind.
  // Unlike the lists, a signed-out player gets no notice here.
  callback(reply ? std::optional(reply->front().data) : std::nullopt);
}

Task<Fetched<FriendData>> FriendshipDataManager::getfriend() { return GetListModels<FriendData>(); }

void FriendshipDataManager::PostFriendCodeMethods(std::string friendCode, PostMethods method, Completion onComplete,
                                                  Ref<Button> a, Ref<Button> b) {
  if (!SignedIn()) {
    Announce(kSignedOutNotice);
    // The completion is called on this path too, so a caller can count on hearing back.
    return onComplete(std::nullopt);
  }
  StartTask(Post(std::move(friendCode), method, std::move(onComplete), a, b));
}

// Parameters are taken by value, because the task goes on after the caller has returned and, for
// an answer, after the row is gone.
Task<> FriendshipDataManager::Post(std::string friendCode, PostMethods method, Completion onComplete, Ref<Button> a,
                                   Ref<Button> b) {
  ShowLoadingPanel();
  SetUsable(a, b, false);
  // Unlocks on every way out of the task, an exception included. It refers to a and b in the
  // task's own frame, which outlive it.
  const ScopeExit unlock([&] { SetUsable(a, b, true); });
  const auto action = kActions[static_cast<int>(method)];
  HttpRequest request("POST", BASE_PATH + action.path);
  request.Header("Authorization", BearerHeader())
      .Body(Json::Object({{"friend_code", friendCode}}).Dump(), "application/json; charset=utf-8")
      .TimeLimit(kActionSeconds);
  const HttpResponse response = co_await Http().Send(request);

  // There is no panel while a minigame's scene is up.
  FriendManager* panel = FriendManager::instance.get();
  // Done before the outcome is looked at, so a failed or timed out request also empties the code.
  if (panel && method == PostMethods::Send) panel->FriendCode.clear();
  // Asked before ok(), so that a timeout gets its own words and not the general failure.
  if (response.timedOut()) {
    LogError("Request timed out.");
    Announce("timed out");
  } else if (!response.ok()) {
    LogError("Request failed send post: {}", response.error);
    Announce("failed");
  } else {
    if (panel && (method == PostMethods::Accept || method == PostMethods::Decline)) panel->ClearContent();
    // Started on the client and not on the panel, so the wait goes on if the panel disappears.
    if (panel && method == PostMethods::Accept) StartRoutine(panel->RefreshFriendNoid(kRefetchSeconds));
    // Comes after the refetch is started, because that puts the dots on the same line and would
    // replace the notice.
    Announce(action.notice);
  }
  onComplete(response.ok() ? std::optional(response.json()["message"].String()) : std::nullopt);
}

void FriendshipDataManager::ShowLoadingPanel() {
  loadingTextTween.Kill();
  UpdateLoadingText(0);
  // Rounds to the nearest count. The value climbs from 0 to 3 in 1.5 seconds, so at 0.6 seconds it
  // is 1.2 and shows one dot, and at 1.3 seconds it is 2.6 and shows three.
  const auto showDots = [this](float dots) { UpdateLoadingText(static_cast<int>(std::lround(dots))); };
  loadingTextTween = tween::Value(*this, 0, kMostDots, kDotsSeconds, showDots).SetEase(Ease::Linear).SetLoops(kForever);
}

Routine FriendshipDataManager::HideLoadingPanel(std::string message) {
  // The dots rewrite loadingText as they run, so without this they would soon overwrite the
  // message.
  loadingTextTween.Kill();
  co_await ShowLoadingPanelWithNotification(message);
}

// Takes the message by value, since it is compared again after the wait. An empty message clears
// the line at once.
Routine FriendshipDataManager::ShowLoadingPanelWithNotification(std::string message) {
  loadingText = message;
  co_await Seconds(kNoticeSeconds);
  if (loadingText == message) loadingText.clear();  // Whatever has replaced it gets its own time.
}

// The handle lets a caller wait for the end of the notice, as AskToSignIn does; the others ignore
// it.
RoutineHandle FriendshipDataManager::Announce(std::string message) {
  return StartRoutine(HideLoadingPanel(std::move(message)));
}

// ShowLoadingFor recognises the dots by the word "Loading", so the two must change together. The
// count must not be negative, as it becomes a string length.
void FriendshipDataManager::UpdateLoadingText(int dotCount) { loadingText = "Loading" + std::string(dotCount, '.'); }

void BuildFriendClient(Node& persistent) {
  // Hangs on the persistent node, so that requests and notices carry on when a panel or scene
  // goes.
  auto& client = persistent.AddChild("FriendshipDataManager").Add<FriendshipDataManager>();
  client.BASE_PATH = Setting("FriendServiceBaseUrl") + "/v1/users";
  client.GAME_ID = AppId();
}

}  // namespace veyra
