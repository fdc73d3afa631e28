// The friends panel: the player's own code, their friends, the requests they have received, and sending one by code.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/text_field.h"
#include "social/friends/friendship_data_manager.h"

namespace veyra {

class FriendManager : public Component {
 public:
  static inline Ref<FriendManager> instance;
  /// Where a page lies when it is in view, and when it has slid out.
  static constexpr float kPageInX = 100;
  static constexpr float kPageOutX = 800;

  Template FriendSlotPrefab;
  Template FriendRequestSlotPrefab;
  Ref<Node> ContentPanel;
  Ref<Node> FriendRequestContentPanel;
  Ref<Node> FriendInfoPanel;
  Ref<Node> FriendRequestPanel;
  Ref<Node> FriendCanvas;
  Ref<Label> MyIdTMP;
  Ref<Label> noFriendsText;  ///< The words of a page without rows, like the next.
  Ref<Label> noRequestsText;
  Ref<TextField> codeField;
  Ref<Button> OpenPanelBtn;
  Ref<Button> FriendListBtn;
  Ref<Button> RequestListBtn;
  Ref<Button> SendRequestBtn;
  Ref<Button> CopyClipBoardBtn;
  Ref<Button> RefreshBtn;
  Ref<Button> PreviousBtn;  ///< The selected tab.
  std::string FriendCode;   ///< As typed; every attempt to send it empties it.

  /// Fetches the code and both lists, and gives the refresh button back after so many seconds.
  Routine RefeshFriend(float time);
  /// Fetches the friends alone. It may outlive the panel.
  Routine RefreshFriendNoid(float time);
  void ClearContent();
  void HandleInputData();
  void ReadStringInput(const std::string& s);
  // None leaves the screen as it is.
  void OnFriendListReceived(const Fetched<FriendData>& friends);
  void OnFriendRequestReceived(const Fetched<FriendRequest>& requests);
  void OnUserFriendIdReceived(const std::optional<std::string>& friendId);
  void ChangeBtnSprite(Button& tab);
  void AnimatePanelMoveIn(Node& page);

  void OnCreate() override;
  void OnFirstFrame() override { StartTask(FirstFetch()); }
  /// Send is greyed while there is no code to send, as after a request has gone.
  void OnLateFrame() override;

 private:
  void ConnectButtons();
  void OpenPanel();
  void Refresh();
  Task<> FirstFetch();
  void FetchAll(bool IsInit);
  void FetchFriends(bool IsInit);
  void ForgetAccount();
};

}  // namespace veyra
