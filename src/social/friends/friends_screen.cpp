/*
 * Builds the friends dialog and hands its parts to FriendManager, which does the work.
 * BuildFriends makes the panel and its hub button, then BuildCodes fills the left side and
 * BuildLists the tabs and pages. Empty-page words and waiting marks follow the number of rows by
 * themselves, so FriendManager only has to add or remove rows. The notice line reads the client's
 * loadingText in each frame.
 */
#include "social/friends/friends_screen.h"

#include "shell/ui/shown_while.h"
#include "social/friends/friend_manager.h"

namespace veyra {
namespace {

constexpr Vec2 kDialogSize{712, 380};
constexpr float kSideWidth = 186;
constexpr float kPageWidth = 480;
constexpr float kTabsHeight = 40;
constexpr int kLongestCode = 64;

// Sits on the place around the pill and not on the pill, so that hiding the pill does not also
// hide the component that has to show it again.
class FriendNotice : public Component {
 public:
  Ref<Label> loadingText;

  void OnLateFrame() override {
    const std::string& text = FriendshipDataManager::instance->loadingText;
    // The label's parent is the pill; putting another node between them would hide that node
    // instead.
    loadingText->SetText(text).node().parent()->SetShown(!text.empty());
  }
};

// The parts of a page that FriendManager needs: what slides, what holds the rows and what is said
// when there are none.
struct Page {
  Node& root;
  Node& rows;
  Label& whenEmpty;
};

Page BuildPage(Node& stage, std::string name, Sprite picture, float x) {
  Node& root = kit::Well(stage, std::move(name)).Span(kBottom, kTop).SetWidth(kPageWidth).SetX(x);
  Node& rows = kit::ScrollColumn(root, "Rows").content();
  Node& empty = kit::Layer(root, "Empty");
  kit::Art(empty, "Picture", picture, {110, 110}).At(kCenter, {0, 36});
  Label& words = kit::Body(empty, "Words").SetColor(theme::kInkSoft).SetSize({440, 48}).At(kCenter, {0, -48});
  // Whatever text FriendManager sets is seen only while the column has no children, so it may be
  // set before the rows are added.
  ShowWhile(empty, [&rows] { return rows.childCount() == 0; });
  return {root, rows, words};
}

void BuildCodes(Node& side, FriendManager& panel) {
  kit::Body(side, "OwnCodeTitle", "Your friend code").SetAlign(kLeft).Strip(kTop, 24);
  Node& ownCode = kit::Well(side, "OwnCode").Strip(kTop, 52, {.top = 28});
  // The right margin clears the copy button, which takes 38 + 7 = 45 of the 52 units.
  panel.MyIdTMP = kit::Heading(ownCode, "MyIdTMP").Plain().SingleLine().Fill({.left = 8, .right = 52});
  panel.CopyClipBoardBtn =
      kit::IconButton(ownCode, "CopyClipBoardBtn", "copy", kit::Tone::Teal, 38).Dock(kRight, {-7, 0});

  kit::Body(side, "AddTitle", "Add a friend").SetAlign(kLeft).Strip(kTop, 24, {.top = 98});
  panel.codeField = kit::Field(side, "codeField", "Their code").Strip(kTop, theme::kControlHeight, {.top = 126});
  // Limits what can be typed; FriendManager itself does not check the length of a code.
  panel.codeField->characterLimit = kLongestCode;
  panel.SendRequestBtn = kit::IconTextButton(side, "SendRequestBtn", "send", "Send request", kit::Tone::Gold,
                                             {kSideWidth, theme::kControlHeight})
                             .Dock(kTop, {0, -176});

  Node& hint = side.AddChild("Hint").Strip(kBottom, 72);
  kit::Art(hint, "Echo", "echoes/otterlo", {64, 64}).Dock(kLeft);
  kit::Caption(hint, "Words", "Friends lend you their echoes in boss fights.").SetAlign(kLeft).Fill({.left = 70});
}

void BuildLists(Node& body, FriendManager& panel) {
  constexpr Vec2 kTabSize{116, 36};
  Node& bar = body.AddChild("Tabs").SetSize({kPageWidth, kTabsHeight}).Dock(kTopRight);
  // The tabs are placed 130 units apart and are 116 wide, which leaves a gap of 14.
  panel.FriendListBtn = kit::Tab(bar, "FriendListBtn", "My friends", kTabSize).At(kLeft, {64, 0});
  panel.RequestListBtn = kit::Tab(bar, "RequestListBtn", "Requests", kTabSize).At(kLeft, {194, 0});
  panel.RefreshBtn =
      kit::IconTextButton(bar, "RefreshBtn", "refresh", "Refresh", kit::Tone::Cream, kTabSize).Dock(kRight);

  Node& stage = body.AddChild("Pages").Fill({.top = kTabsHeight + 8});
  // Cuts off the page that has slid out, which would otherwise show beside the stage.
  stage.Add<Mask>();
  // Starts in view, to agree with the tab that FriendManager marks in OnCreate. The requests start
  // slid out, and both positions are the ones its slide uses.
  const Page friends = BuildPage(stage, "FriendInfoPanel", "mascot/hands_up", FriendManager::kPageInX);
  panel.FriendInfoPanel = friends.root;
  panel.ContentPanel = friends.rows;
  panel.noFriendsText = friends.whenEmpty;
  const Page requests = BuildPage(stage, "FriendRequestPanel", "mascot/sleepy", FriendManager::kPageOutX);
  panel.FriendRequestPanel = requests.root;
  panel.FriendRequestContentPanel = requests.rows;
  panel.noRequestsText = requests.whenEmpty;

  // OpenPanelBtn must be set before this runs, as BuildFriends does, because the mark is built on
  // the button itself.
  for (const auto& wayToRequests : {panel.OpenPanelBtn, panel.RequestListBtn}) {
    Node& waiting = kit::Panel(*wayToRequests, "Waiting", theme::kCoral, Box::kPill)
                        .SetBorder(2, theme::kCard)
                        .SetSize({16, 16})
                        .At(kTopRight, {-6, -5});
    // Captures the column node rather than the local Page, which is gone when this function
    // returns.
    ShowWhile(waiting, [&rows = requests.rows] { return rows.childCount() > 0; });
  }
}

}  // namespace

// The pill starts hidden and FriendNotice shows it when there is text. The caller gets the outer
// place, so moving it does not interfere with that.
Node& BuildFriendNotice(Node& parent) {
  Node& place = parent.AddChild("FriendNotice");
  Node& pill = kit::Panel(place, "loadingPanel", theme::kNight, Box::kPill).SetSize({250, 30}).Hide();
  place.Add<FriendNotice>().loadingText = kit::Body(pill, "loadingText").SetColor(kWhite).Fill();
  return place;
}

void BuildFriends(Hub& hub, ShowEchoCard showEchoCard) {
  // The component sits on the layer and not in the hidden dialog, so requests can be fetched and
  // marked on the hub button before the dialog is opened. Its references are filled in below, and
  // all must be set when OnCreate runs, since it binds the buttons at once.
  auto& panel = kit::Layer(hub.BannerCanvas, "Friends", theme::layer::kDialog).Add<FriendManager>();
  panel.FriendSlotPrefab = FriendRow(std::move(showEchoCard));
  panel.FriendRequestSlotPrefab = BuildFriendRequestRow;
  panel.OpenPanelBtn = kit::IconButton(hub.topRow, "OpenPanelBtn", "users");

  const auto dialog = kit::HiddenDialog(panel.node(), "FriendCanvas", "Friends", kDialogSize);
  panel.FriendCanvas = dialog.root;
  BuildCodes(dialog.body.AddChild("Codes").Strip(kLeft, kSideWidth), panel);
  BuildLists(dialog.body, panel);
  BuildFriendNotice(dialog.card).At(kTop, {0, -theme::kHeaderHeight / 2});
}

}  // namespace veyra
