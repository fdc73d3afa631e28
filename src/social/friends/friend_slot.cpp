#include "social/friends/friend_slot.h"

#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/state/game_data.h"
#include "social/friends/friendship_data_manager.h"

namespace veyra {
namespace {

constexpr float kRowHeight = 58;
constexpr float kTextLeft = 52;
constexpr float kControlsWidth = 200;
constexpr float kAvatarSize = 36;
constexpr Vec2 kCardSize{36, 42};

Node& BuildAvatar(Node& row, std::string name, std::string_view glyph, Color color, Color ink) {
  Node& avatar =
      kit::Panel(row, std::move(name), color, Box::kPill).SetSize({kAvatarSize, kAvatarSize}).Dock(kLeft, {9, 0});
  kit::Icon(avatar, "Glyph", glyph, 22, ink);
  return avatar;
}

void BuildPlainFace(Node& row) { row.Add<Box>(kWhite, 12).SetBorder(1.5f, theme::kCardEdge.WithAlpha(0.5f)); }

Label& BuildLine(Label& line, float y) {
  return line.Plain().SingleLine().SetAlign(kLeft).Strip(kTop, 22,
                                                         {.left = kTextLeft, .right = kControlsWidth, .top = y});
}

FriendSlot& BuildTwoLines(Node& row) {
  auto& slot = row.SetHeight(kRowHeight).Add<FriendSlot>();
  BuildAvatar(row, "Avatar", "user", theme::kHeader, kWhite);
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
    slot.EchoBannerList.emplace_back(kit::Panel(team, "EchoPlace", theme::kWell, 8).SetSize(kCardSize).node());
  }
  return slot;
}

}  // namespace

void FriendSlot::Init(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes) {
  FriendNameTMP->SetText(friendData.FriendCode);
  damage_ = 0;
  for (int place = 0; place < std::min<int>(PlayerEquippedEchoes.size(), std::ssize(EchoBannerList)); ++place) {
    const auto& [name, star] = PlayerEquippedEchoes.EntryAt(place);
    const EchoSO* echo = AssetsManager::Instance->FindEcho(name);
    if (!echo) continue;
    damage_ = SaturatingAdd(damage_, SaturatingMultiply(echo->Cost(), star));
    showEchoCard(*EchoBannerList[place], *echo, star);
  }
  FriendInfoTMP->SetText(fmt::format("lv. {}|damage: {}", friendData.Profile.value().CurrentDataBankLevel, damage_));
}

void FriendSlot::InitNoEcho(const FriendData& friendData) {
  FriendNameTMP->SetText(friendData.FriendCode);
  FriendInfoTMP->SetText("Player have no data");
}

void FriendSlot::InitFriendRequest(const std::string& friendCode) {
  SetShown(true);
  FriendNameTMP->SetText("Code:" + friendCode);
  const auto answer = [this, friendCode](PostMethods method) {
    const auto logMessage = [](const std::optional<std::string>& message) {
      if (message) Log(LogLevel::Info, *message);
    };
    FriendshipDataManager::instance->PostFriendCodeMethods(friendCode, method, logMessage, AcceptBtn, DeclineBtn);
  };
  AcceptBtn->Bind(*this, [answer] { answer(PostMethods::Accept); });
  DeclineBtn->Bind(*this, [answer] { answer(PostMethods::Decline); });
}

void FriendSlot::InitForBoss(const FriendData& friendData, const EquippedEchoes& PlayerEquippedEchoes) {
  Init(friendData, PlayerEquippedEchoes);
  SelectBtn->Bind(*this, [this] {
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
    slot.GreenFrame = BuildAvatar(row, "GreenFrame", "check", theme::kTeal, theme::kInk).Hide();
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
