// A row for one other player: a friend, a request to answer, or a friend to invite into a boss fight.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/controls.h"
#include "shell/catalogue/echo_records.h"
#include "social/friends/friend_records.h"

namespace veyra {

/// Shows an echo's card in an empty place of a row. The cards are the expedition's.
using ShowEchoCard = std::function<void(Node& place, const EchoSO& echo, int star)>;

class FriendSlot : public Component {
 public:
  Ref<Label> FriendNameTMP;
  Ref<Label> FriendInfoTMP;
  Ref<Image> avatar;
  std::vector<Ref<Node>> EchoBannerList;  ///< A place for each team slot.
  ShowEchoCard showEchoCard;

  // A boss row's.
  Ref<Button> SelectBtn;
  Ref<Node> GreenFrame;  ///< The mark of an invited friend.
  /// Invites the row's friend or withdraws the invitation, and answers whether they are invited now.
  std::function<bool(Node& row, float damage)> toggleInvitation;

  // A request row's.
  Ref<Button> AcceptBtn;
  Ref<Button> DeclineBtn;

  void Init(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes);
  void InitNoEcho(const FriendData& friendData);
  void InitFriendRequest(const std::string& friendCode);
  void InitForBoss(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes);

 private:
  void ShowPlayer(const std::string& friendCode, std::string_view prefix = {});

  int damage_ = 0;
};

// The rows' templates, for a column that stretches them to 370 units or more.
Template FriendRow(ShowEchoCard showEchoCard);
Template BossFriendRow(ShowEchoCard showEchoCard, std::function<bool(Node& row, float damage)> toggleInvitation);
void BuildFriendRequestRow(Node& row);

}  // namespace veyra
