/*
 * Plays the boss field through its panel, as a guest and signed in, and compares notices, damage
 * totals and catch items. The friend list reaches the panel from the test server or by a direct
 * call of OnFriendListReceived, which lets a test choose the rows. Catch items tell whether a
 * fight opened, since a refused one leaves their count as it was.
 */
#include "expedition_test.h"

namespace veyra {
namespace {

constexpr const char* kFriendService = "/v1/users";

void OpenFirstBoss(TestGame& game) {
  // The map is scrolled to the field first, so that the tap finds it on screen.
  Map().mobileInput->CenterOn(Map().HushveilFields.at(8)->node());
  game.Run("tap ThunderheadSpire");
}

TEST(Boss, ItNeedsASignInAndItsNoticeOutlastsAClosingMidShake) {
  ExpeditionGame game;
  LiveGameData().AddCatchItem(10);
  for (int opening = 0; opening < 2; ++opening) {
    OpenFirstBoss(game);
    game.Run("expect -Sign in to invite friends\n expect Total Damage 0\n tap CloseBossPanel");
  }
  OpenFirstBoss(game);
  // With ten catch items and a total above zero, the missing sign-in is what refuses the fight.
  Map().BossPanel->AddDamageToTotal(1000);
  game.Run("wait 1.1\n tap FarmingButton\n expect -Sign in to invite friends");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 10);
}

TEST(Boss, AGuestsFightShakesTheNoticeThatItRepeats) {
  ExpeditionGame game;
  LiveGameData().AddCatchItem(10);
  OpenFirstBoss(game);
  game.Run("wait 1.1");
  const Node& notice = Map().BossPanel->BossNotifyText->node();
  EXPECT_EQ(notice.scale().x, 1);
  game.Run("tap FarmingButton\n wait 0.1");
  EXPECT_NE(notice.scale().x, 1) << "the same words again would otherwise be no answer";
  game.Run("wait 1");
  EXPECT_EQ(notice.scale().x, 1);
  EXPECT_EQ(LiveGameData().GetCatchItem(), 10);
}

TEST(Boss, UpToFiveInvitedFriendsAddTheirDamageAndOpenTheFight) {
  ExpeditionGame game(QuietExpedition(true));
  Equip("Baron Tusk", 5, 0);
  LiveGameData().AddCatchItem(30);
  Map().tuning.NumberOfAppearChance = 40;
  OpenFirstBoss(game);
  game.Run("await No friend has a team yet\n wait 1.1\n tap FarmingButton\n expect -Invite more friends");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 30);

  // The player's own team deals 20 and each of these friends adds 9, so five give 20 + 45 = 65 and
  // four give 56.
  std::vector<FriendData> friends(6, {"ALLY", Profile{1, {{"Otterlo", 3}, {"null2", 0}}}});
  // A friend without a profile gets no row, so seven entries make six.
  friends.push_back({"NEWCOMER", std::nullopt});
  HushveilFieldBossPanel& panel = *Map().BossPanel;
  panel.OnFriendListReceived(friends);
  ASSERT_EQ(panel.ContentPanel->childCount(), 6);
  const auto press = [&](int row) { panel.ContentPanel->child(row).Find("SelectBtn")->Require<Button>().OnClick(); };
  for (int row = 0; row < 6; ++row) press(row);
  game.Run("expect Slot: 5/5\n expect Total Damage 65");
  EXPECT_FALSE(panel.ContentPanel->child(5).Find("GreenFrame")->shown());
  const auto greyed = [&] {
    std::vector<bool> rows;
    for (const Node* row : panel.ContentPanel->children()) rows.push_back(row->greyed);
    return rows;
  };
  EXPECT_EQ(greyed(), (std::vector{false, false, false, false, false, true})) << "only the refused row looks it";
  EXPECT_EQ(panel.BossNotifyText->text(), "");
  press(0);
  game.Run("expect Slot: 4/5\n expect Total Damage 56");
  EXPECT_EQ(greyed(), std::vector(6, false));
  // The sixth friend takes the place that row 0 gave up, so the fight starts with five again.
  press(5);

  game.Run("tap FarmingButton\n await Collect\n expect Squallwyrm");
  EXPECT_EQ(LiveGameData().GetCatchItem(), 23);
  EXPECT_FALSE(Map().ReplayBtn->node().shown());
  game.Run("tap CloseRewardPanel\n tap CloseBossPanel");
  OpenFirstBoss(game);
  game.Run("expect Slot: 0/5\n expect Total Damage 20");
}

TEST(Boss, AnAnswerToAnEarlierOpeningIsDropped) {
  ExpeditionGame game(QuietExpedition(true));
  game.Wait(4);
  // Held before the opening, so that the request it sends stays unanswered until Release.
  game.server().Hold(kFriendService);
  OpenFirstBoss(game);
  game.Run("tap CloseBossPanel");
  game.SignOut();
  Map().OpenField(*Map().HushveilFields.at(8));
  // The second opening gets its empty list here, and the late answer to the first must not replace
  // the notice it brings.
  Map().BossPanel->OnFriendListReceived(std::vector<FriendData>{});
  game.server().Release();
  game.Wait(6);
  EXPECT_TRUE(Map().BossPanel->noFriendsText->text().starts_with("No friend"));
}

}  // namespace
}  // namespace veyra
