/*
 * Runs the friends panel: it binds the buttons, starts fetches on the friendship client and turns
 * the answers into rows. FetchAll asks for the player's code, the friends and the requests
 * independently, and each answer comes back to its own On...Received method. Signing out or in
 * passes through ForgetAccount, so that one account's rows and code do not stay for the next.
 * Progress and notices go through the client's loadingText, which outlives this panel.
 */
#include "social/friends/friend_manager.h"

#include "engine/log.h"
#include "services/session/supabase_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/ui_popup.h"
#include "social/friends/friend_slot.h"

namespace veyra {
namespace {

constexpr float kStartSeconds = 0.2f;
constexpr float kRefreshSeconds = 5;
constexpr float kRefusalSeconds = 0.2f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSelectedTabScale = 1.1f;

FriendshipDataManager& Client() { return *FriendshipDataManager::instance; }

// Keeps the dots up for a fixed time, whether the answers come sooner or later. Announcing an
// empty text stops the dots and clears the line.
Routine ShowLoadingFor(float seconds) {
  Client().ShowLoadingPanel();
  co_await Seconds(seconds);
  // A notice that has taken the dots' place ends by itself.
  if (Client().loadingText.starts_with("Loading")) Client().Announce("");
}

// Ends when the notice does, so RefeshFriend gives the button back only after the player has had
// time to read it.
Routine AskToSignIn() {
  co_await Seconds(kRefusalSeconds);
  const RoutineHandle notice = Client().Announce("Login To Access Friend List");
  co_await Finished(notice);
}

}  // namespace

void FriendManager::OnCreate() {
  // An instance that fails to claim the place stops here, with no buttons bound and no session
  // events subscribed.
  if (!ClaimInstance(instance)) return;
  ConnectButtons();
  ChangeBtnSprite(*FriendListBtn);
  ForgetAccount();
  SessionListener::Instance->OnSignedOut.Subscribe(*this, &FriendManager::ForgetAccount);
  SessionListener::Instance->OnSignedIn.Subscribe(*this, [this] {
    // Cleared before the fetch, because a failed fetch leaves the rows that are there, and those
    // could be another account's.
    ForgetAccount();
    FetchAll(true);
  });
}

void FriendManager::ConnectButtons() {
  // Each tab's handler keeps its own copies of tab and page, since the pairs are gone when the
  // loop ends.
  for (const auto& [tab, page] :
       {std::pair(FriendListBtn, FriendInfoPanel), std::pair(RequestListBtn, FriendRequestPanel)}) {
    tab->Bind(*this, [this, tab, page] {
      ChangeBtnSprite(*tab);
      AnimatePanelMoveIn(*page);
    });
  }
  SendRequestBtn->Bind(*this, &FriendManager::HandleInputData);
  OpenPanelBtn->Bind(*this, &FriendManager::OpenPanel);
  RefreshBtn->Bind(*this, &FriendManager::Refresh);
  CopyClipBoardBtn->Bind(*this, [this] {
    GameInput().SetClipboard(MyIdTMP->text());
    Client().Announce("Code copied");
  });
  codeField->onValueChanged.Subscribe(*this, &FriendManager::ReadStringInput);
}

void FriendManager::OpenPanel() {
  if (!SignedIn()) return UIPopup::Instance->OpenPopup("Please Sign In To Access Friend List");
  FriendCanvas->Show();
}

void FriendManager::ForgetAccount() {
  ClearContent();
  MyIdTMP->SetText("");
  CopyClipBoardBtn->SetInteractable(false);
  codeField->SetText("", false);
  // Emptied along with the field, because Send works from FriendCode and not from the field's
  // text.
  FriendCode.clear();
}

// The client adds its own delay of 2 seconds when IsInit is false, so the first requests leave
// about 0.2 + 2 = 2.2 seconds after the panel starts.
Task<> FriendManager::FirstFetch() {
  co_await Seconds(kStartSeconds);
  FetchAll(false);
}

// These are tasks because the map hides the hub, and this panel with it.
void FriendManager::FetchAll(bool IsInit) {
  StartTask(Client().DelayedGetUserId([this](const auto& code) { OnUserFriendIdReceived(code); }, IsInit));
  FetchFriends(IsInit);
  noRequestsText->SetText("Looking for requests...");
  StartTask(Client().DelayedGetFriendRequests([this](const auto& list) { OnFriendRequestReceived(list); }, IsInit));
}

void FriendManager::FetchFriends(bool IsInit) {
  noFriendsText->SetText("Looking for your friends...");
  StartTask(Client().DelayedGetFriendList([this](const auto& list) { OnFriendListReceived(list); }, IsInit));
}

void FriendManager::Refresh() {
  // Locked until RefeshFriend ends, which holds refreshes at least 5 seconds apart while signed
  // in.
  RefreshBtn->SetInteractable(false);
  Client().Announce("");
  StartTask(RefeshFriend(kRefreshSeconds));
}

Routine FriendManager::RefeshFriend(float time) {
  if (SignedIn()) {
    FetchAll(true);
    // On the client, so that the dots stop even when the hub has gone by then.
    const RoutineHandle loading = Client().StartRoutine(ShowLoadingFor(time));
    co_await Finished(loading);
  } else {
    co_await AskToSignIn();
  }
  RefreshBtn->SetInteractable(true);
}

// Members are used only before the first wait. What follows goes through Client(), so the panel
// may be destroyed meanwhile; keep it so when adding steps.
Routine FriendManager::RefreshFriendNoid(float time) {
  if (SignedIn()) {
    FetchFriends(true);
    co_await ShowLoadingFor(time);
  } else {
    co_await AskToSignIn();
  }
}

// Empties both lists, also after a request has been accepted or declined. The words set here are
// seen because a page without rows shows its text.
void FriendManager::ClearContent() {
  ContentPanel->DestroyChildren();
  FriendRequestContentPanel->DestroyChildren();
  noFriendsText->SetText("Tap Refresh to see your friends.");
  noRequestsText->SetText("Tap Refresh to check for requests.");
}

void FriendManager::HandleInputData() {
  if (FriendCode.empty()) return LogInfo("Friend Code is empty");
  // The code is passed by value, so Post may empty FriendCode while the request still holds its
  // own copy. The button is locked until the request ends.
  Client().PostFriendCodeMethods(
      FriendCode, PostMethods::Send, [](const auto&) {}, SendRequestBtn);
}

void FriendManager::OnLateFrame() {
  // Worked out anew in each frame, because both conditions change elsewhere: Post empties the code
  // and locks the button, and typing sets the code again.
  SendRequestBtn->node().greyed = FriendCode.empty() || !SendRequestBtn->interactable();
}

void FriendManager::ReadStringInput(const std::string& s) {
  FriendCode = s;
  Log(LogLevel::Info, s);
}

void FriendManager::OnUserFriendIdReceived(const std::optional<std::string>& friendId) {
  if (!friendId) return LogInfo("Friend Id is null");
  MyIdTMP->SetText(*friendId);
  CopyClipBoardBtn->SetInteractable(true);
}

void FriendManager::OnFriendListReceived(const Fetched<FriendData>& friends) {
  LogInfo("Friend List Received");
  if (!friends) {
    noFriendsText->SetText("Your friends could not be fetched.\nTap Refresh to try again.");
    return;
  }
  // The old rows go only once there is a new list, so a failed refresh keeps the friends already
  // on screen.
  ContentPanel->DestroyChildren();
  // Set even when rows follow: the text is hidden while the page has any, and is right if the list
  // turns out empty.
  noFriendsText->SetText("No friends yet.\nSwap codes with another player, or look under Requests.");
  for (const FriendData& friendData : *friends) {
    auto& row = ContentPanel->Spawn("FriendSlot", FriendSlotPrefab).Require<FriendSlot>();
    // Init reads the profile's level and throws without a profile, so a friend who has none must
    // take InitNoEcho.
    if (friendData.Profile) {
      row.Init(friendData, friendData.Profile->PlayerEquippedEchoes);
    } else {
      row.InitNoEcho(friendData);
    }
  }
}

void FriendManager::OnFriendRequestReceived(const Fetched<FriendRequest>& requests) {
  LogInfo("Friend Request Received");
  if (!requests) {
    noRequestsText->SetText("Your requests could not be fetched.\nTap Refresh to try again.");
    return;
  }
  FriendRequestContentPanel->DestroyChildren();
  noRequestsText->SetText("No requests are waiting.");
  for (const FriendRequest& request : *requests) {
    LogInfo("Friend Code: {}", request.friend_code);
    LogInfo("Status: {}", request.status);
    Node& row = FriendRequestContentPanel->Spawn("FriendRequestSlot", FriendRequestSlotPrefab);
    row.Require<FriendSlot>().InitFriendRequest(request.friend_code);
  }
}

// PreviousBtn is empty on the first call, from OnCreate, so nothing is unmarked then.
void FriendManager::ChangeBtnSprite(Button& tab) {
  const auto mark = [](Button& button, bool selected) {
    kit::SetSelected(button, selected);
    // Tapping the selected tab unmarks and marks it in one call; without this the shrinking and
    // the growing would run against each other.
    tween::Kill(button.node());
    tween::Scale(button, selected ? kSelectedTabScale : 1, selected ? 0.2f : 0.3f);
  };
  if (PreviousBtn) mark(*PreviousBtn, false);
  mark(tab, true);
  PreviousBtn = tab;
}

void FriendManager::AnimatePanelMoveIn(Node& page) {
  if (FriendInfoPanel != &page && FriendRequestPanel != &page) return;
  Node& other = FriendInfoPanel == &page ? *FriendRequestPanel : *FriendInfoPanel;
  // A slide that is still under way would bring both pages in.
  tween::Kill(page);
  tween::Kill(other);
  // One page leaves before the other enters, 0.2 seconds each, so a change takes 0.4. For the page
  // already in view nothing visible moves.
  tween::MoveX(other, kPageOutX, kSlideSeconds).OnComplete(page, [&page] {
    tween::MoveX(page, kPageInX, kSlideSeconds);
  });
}

}  // namespace veyra
