/*
 * Builds and fills the rows for other players. The builders lay out the nodes and store references
 * in a FriendSlot; afterwards the caller picks the Init method that matches the row. The three
 * kinds share the face and two lines of text, and differ in what stands at the right end: the
 * team's cards or the answer buttons. Init needs a row with showEchoCard set, and InitForBoss also
 * needs the parts that BossFriendRow adds.
 */
#include "social/friends/friend_slot.h"

#include <numeric>

#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/state/game_data.h"
#include "social/friends/friendship_data_manager.h"

namespace veyra {
namespace {

constexpr float kRowHeight = 58;
constexpr float kTextLeft = 56;
// Room kept free of text at the right. A request's answers need 90 + 8 + 90 and a margin of 8,
// which is 196.
constexpr float kControlsWidth = 200;
constexpr float kAvatarSize = 42;
constexpr Vec2 kCardSize{36, 42};

/// The service has no pictures of players, so each code has one of the characters' faces, always the same.
Sprite FaceOf(const std::string& friendCode) {
  const auto& characters = AssetsManager::Instance->characters;
  // Without characters there is no index to take, and the remainder below would divide by zero.
  if (characters.empty()) return {};
  // The sum is unsigned and may wrap, which only mixes it further. For "AB" it is 65 * 31 + 66 =
  // 2081, so with 10 characters the face is number 1. A catalogue of another size gives other
  // faces.
  const auto mix = [](unsigned sum, unsigned char letter) { return sum * 31 + letter; };
  return characters[std::accumulate(friendCode.begin(), friendCode.end(), 0u, mix) % characters.size()]->portrait;
}

Node& BuildInvitedMark(Node& avatar) {
  Node& mark = kit::Panel(avatar, "GreenFrame", theme::kTeal, Box::kPill).SetBorder(2, theme::kInk).Fill();
  kit::Icon(mark, "Glyph", "check");
  return mark;
}

void BuildPlainFace(Node& row) { row.Add<Box>(kWhite, 12).SetBorder(1.5f, theme::kCardEdge.WithAlpha(0.5f)); }

// Both edges are fixed, so the text gets what the row has left: 370 - 56 - 200 = 114 units in the
// narrowest row.
Label& BuildLine(Label& line, float y) {
  return line.Plain().SingleLine().SetAlign(kLeft).Strip(kTop, 22,
                                                         {.left = kTextLeft, .right = kControlsWidth, .top = y});
}

FriendSlot& BuildTwoLines(Node& row) {
  auto& slot = row.SetHeight(kRowHeight).Add<FriendSlot>();
  // The picture spans 8 to 50, which leaves 6 units before the text at 56.
  slot.avatar = kit::Art(row, "avatar", {}, {kAvatarSize, kAvatarSize}).Dock(kLeft, {8, 0});
  slot.FriendNameTMP = BuildLine(kit::Body(row, "FriendNameTMP"), 9);
  slot.FriendInfoTMP = BuildLine(kit::Caption(row, "FriendInfoTMP"), 28);
  return slot;
}

Node& BuildRightEnd(Node& row, std::string name, float spacing) {
  return kit::Row(row, std::move(name), {.spacing = spacing, .align = kRight}).Fill({.right = 8});
}

FriendSlot& BuildTeamLines(Node& row, const ShowEchoCard& showEchoCard) {
  FriendSlot& slot = BuildTwoLines(row);
  slot.showEchoCard = showEchoCard;
  Node& team = BuildRightEnd(row, "EchoBannerList", 2);
  for (int place = 0; place < GameData::kTeamSlots; ++place) {
    // One place for each slot, even if the friend has fewer echoes, so the cards line up from row
    // to row.
    slot.EchoBannerList.emplace_back(kit::Panel(team, "EchoPlace", theme::kWell, 8).SetSize(kCardSize).node());
  }
  return slot;
}

}  // namespace

void FriendSlot::ShowPlayer(const std::string& friendCode, std::string_view prefix) {
  FriendNameTMP->SetText(std::string(prefix) + friendCode);
  avatar->sprite = FaceOf(friendCode);
}

// Adds up the team's damage while it places the cards. friendData must have a profile, since
// value() throws otherwise. Cards go into empty places and none are removed here, so this wants a
// freshly built row.
void FriendSlot::Init(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes) {
  ShowPlayer(friendData.FriendCode);
  damage_ = 0;
  // Bounded by both sizes, so neither a short team nor a row with fewer places is read past its
  // end.
  for (int place = 0; place < std::min<int>(PlayerEquippedEchoes.size(), std::ssize(EchoBannerList)); ++place) {
    const auto& [name, star] = PlayerEquippedEchoes.EntryAt(place);
    const EchoSO* echo = AssetsManager::Instance->FindEcho(name);
    // An echo that the catalogue lacks leaves its place empty and adds no damage; the others keep
    // their places.
    if (!echo) continue;
    // A sum too large for an int stops at the limit instead of overflowing.
    damage_ = SaturatingAdd(damage_, echo->CalculateDPS(star));
    showEchoCard(*EchoBannerList[place], *echo, star);
  }
  FriendInfoTMP->SetText(fmt::format("lv. {}|damage: {}", friendData.Profile.value().CurrentDataBankLevel, damage_));
}

void FriendSlot::InitNoEcho(const FriendData& friendData) {
  ShowPlayer(friendData.FriendCode);
  FriendInfoTMP->SetText("Player have no data");
}

void FriendSlot::InitFriendRequest(const std::string& friendCode) {
  SetShown(true);
  ShowPlayer(friendCode, "Code:");
  // Holds its own copy of the code, because the request record is gone by the time a button is
  // pressed.
  const auto answer = [this, friendCode](PostMethods method) {
    // Captures nothing of the row: after a successful answer Post clears both lists, this row
    // included, before it reports back.
    const auto logMessage = [](const std::optional<std::string>& message) {
      if (message) Log(LogLevel::Info, *message);
    };
    // Both buttons are handed over, so that while one answer is under way the other cannot be
    // sent.
    FriendshipDataManager::instance->PostFriendCodeMethods(friendCode, method, logMessage, AcceptBtn, DeclineBtn);
  };
  AcceptBtn->Bind(*this, [answer] { answer(PostMethods::Accept); });
  DeclineBtn->Bind(*this, [answer] { answer(PostMethods::Decline); });
}

void FriendSlot::InitForBoss(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes) {
  // Comes first, because the invitation below carries the damage that Init has added up.
  Init(friendData, PlayerEquippedEchoes);
  SelectBtn->Bind(*this, [this] {
    // The answer decides what is shown, not the press itself, so an invitation that is turned down
    // leaves the row unmarked.
    const bool invited = toggleInvitation(node(), static_cast<float>(damage_));
    kit::SetSelected(*SelectBtn, invited);
    GreenFrame->SetShown(invited);
  });
}

Template FriendRow(ShowEchoCard showEchoCard) {
  return [=](Node& row) {
    BuildPlainFace(row);
    BuildTeamLines(row, showEchoCard);
  };
}

Template BossFriendRow(ShowEchoCard showEchoCard, std::function<bool(Node&, float)> toggleInvitation) {
  return [=](Node& row) {
    Button& select = kit::Tile(row, "SelectBtn", {}).Fill();
    FriendSlot& slot = BuildTeamLines(row, showEchoCard);
    slot.SelectBtn = select;
    // Hangs on the avatar, so it covers the face and not the whole row, and stays hidden until an
    // invitation succeeds.
    slot.GreenFrame = BuildInvitedMark(slot.avatar->node()).Hide();
    slot.toggleInvitation = toggleInvitation;
  };
}

void BuildFriendRequestRow(Node& row) {
  constexpr Vec2 kAnswerSize{90, 38};
  BuildPlainFace(row);
  FriendSlot& slot = BuildTwoLines(row);
  slot.FriendInfoTMP->SetText("would like to be your friend");
  Node& answers = BuildRightEnd(row, "Answers", 8);
  slot.DeclineBtn = kit::TextButton(answers, "DeclineBtn", "Decline", kit::Tone::Cream, kAnswerSize);
  slot.AcceptBtn = kit::SecondaryButton(answers, "AcceptBtn", "Accept", kAnswerSize);
}

}  // namespace veyra
