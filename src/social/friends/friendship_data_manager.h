// The client of the friend service. It keeps no friend data, only the line of progress and notices that the screens
// which use it show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/widgets/controls.h"
#include "social/friends/friend_records.h"

namespace veyra {

enum class PostMethods { Send, Accept, Decline, Unfriend };

/// None when the fetch failed, which is not the same as an empty list.
template <class TModel>
using Fetched = std::optional<std::vector<TModel>>;

class FriendshipDataManager : public Component {
 public:
  using OnFriendListReceived = std::function<void(const Fetched<FriendData>&)>;
  using OnFriendRequestReceived = std::function<void(const Fetched<FriendRequest>&)>;
  using OnUserIdReceived = std::function<void(const std::optional<std::string>&)>;
  /// Gets the service's message, or none after a failure.
  using Completion = std::function<void(const std::optional<std::string>&)>;

  static inline Ref<FriendshipDataManager> instance;

  std::string BASE_PATH;
  std::string GAME_ID;
  float TimeoutDuration = 5;  ///< Seconds, for the two lists.
  std::string loadingText;

  // The caller starts these as routines or tasks of its own. Without IsInit they wait two seconds first. Each calls
  // back once, with none when it failed, ran out of time, or the player is signed out or has changed account.
  Routine DelayedGetFriendList(OnFriendListReceived callback, bool IsInit);
  Routine DelayedGetFriendRequests(OnFriendRequestReceived callback, bool IsInit);
  Routine DelayedGetUserId(OnUserIdReceived callback, bool IsInit);
  Task<Fetched<FriendData>> getfriend();

  /// Locks the buttons, either of which may be absent, until the action has ended.
  void PostFriendCodeMethods(std::string friendCode, PostMethods method, Completion onComplete, Ref<Button> a = {},
                             Ref<Button> b = {});

  /// Starts the dots after "Loading".
  void ShowLoadingPanel();
  /// Stops the dots, and shows the message for a second.
  Routine HideLoadingPanel(std::string message);
  Routine ShowLoadingPanelWithNotification(std::string message);
  /// Runs HideLoadingPanel on this manager, so that the line clears whatever becomes of the caller.
  RoutineHandle Announce(std::string message);
  void UpdateLoadingText(int dotCount);

  void OnCreate() override { ClaimInstance(instance); }

 private:
  template <class TModel>
  Task<Fetched<TModel>> GetListModels();
  template <class TModel>
  Task<Fetched<TModel>> FetchInTime(float limit);
  template <class TModel>
  Routine DelayedGetList(std::function<void(const Fetched<TModel>&)> callback, bool IsInit);
  Task<> Post(std::string friendCode, PostMethods method, Completion onComplete, Ref<Button> a, Ref<Button> b);

  Tween loadingTextTween;
};

void BuildFriendClient(Node& persistent);

}  // namespace veyra
