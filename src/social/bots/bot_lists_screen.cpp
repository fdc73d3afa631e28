// The two lists of the bots' screens, their rows, and the card about one bot.
#include "collection/doll/character_handler.h"
#include "shell/ui/shown_while.h"
#include "social/bots/bot_rows.h"
#include "social/bots/bot_screens.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

using kit::Tone;
using theme::kMargin;

// Fits three lines: the name ends 26 from the top, the description at 43, and the facts begin at
// 46, being 16 high and 6 above the bottom.
constexpr float kRowHeight = 68;
// The face is 52 wide and starts at 8, so it ends at 60 and leaves a gap of 8 before the text.
constexpr float kRowTextLeft = 68;
/// From the middle of the window: where the lists end, and where the chosen partner stands.
constexpr float kListRight = 176;
// The Chat button, 160 wide and centred here, reaches from 212 to 372 and so stays 36 clear of the
// list's edge.
constexpr float kPartnerX = 292;

// Builds what both kinds of row share. Row needs the fields assigned here; rightOfText is the
// space kept free for the controls at the right edge.
template <class Row>
Row& BuildRow(Node& node, float rightOfText) {
  auto& row = node.SetHeight(kRowHeight).Add<Row>();
  row.SelectButton = kit::Tile(node, "SelectButton", {}).Fill();
  row.BotIcon = BuildFace(node, "BotIcon", 52);
  // The picture sits inside a frame, and it is the frame that has to be placed, hence the parent.
  row.BotIcon->node().parent()->Dock(kLeft, {8, 0});
  row.botname = kit::Body(node, "botname").SetFontSize(16).Plain().SingleLine().SetAlign(kLeft);
  row.botname->Strip(kTop, 20, {.left = kRowTextLeft, .right = rightOfText, .top = 6});
  row.botDescription = kit::Caption(node, "botDescription").Plain().SetAlign(kLeft);
  row.botDescription->Strip(kTop, 17, {.left = kRowTextLeft, .right = rightOfText, .top = 26});
  return row;
}

// Places an icon of 14 with its text 4 behind it, counting left from where the row's text starts.
// With left 68 and width 44 the icon covers 136 to 150 and the text 154 to 198, which leaves 6
// before the next fact at 204.
Label& BuildFact(Node& row, std::string name, std::string_view glyph, Color color, float left, float width) {
  kit::Icon(row, "Icon", glyph, 14, color).At(kBottomLeft, {kRowTextLeft + left + 7, 14});
  return kit::Caption(row, std::move(name))
      .SetColor(theme::kInk)
      .Plain()
      .SingleLine()
      .SetAlign(kLeft)
      .SetSize({width, 16})
      .Dock(kBottomLeft, {kRowTextLeft + left + 18, 6});
}

void BuildPublicRow(Node& node) {
  // The info button is 38 wide and centred 30 from the right edge, so it reaches 49 inwards; 56
  // keeps the text 7 away from it.
  auto& row = BuildRow<PublicBotSlot>(node, 56);
  row.ThumbUps = BuildFact(node, "ThumbUps", "thumb_up", theme::kSuccess, 0, 44);
  row.ThumbDowns = BuildFact(node, "ThumbDowns", "thumb_down", theme::kAlert, 68, 44);
  row.TotalDownloads = BuildFact(node, "TotalDownloads", "download", theme::kHeader, 136, 44);
  row.OwnerName = BuildFact(node, "OwnerName", "user", theme::kInkSoft, 204, 170);
  row.InfoButton = kit::IconButton(node, "InfoButton", "info", Tone::Cream, 38).At(kRight, {-30, 0});
  // Covers 40 to 62 across, so it overlaps the corner of the face, which ends at 60. AddBotSlot
  // decides for each row whether it shows.
  row.lock = kit::Panel(node, "Lock", theme::kInk, Box::kPill).SetSize({22, 22}).At(kLeft, {51, -17}).node();
  kit::Icon(*row.lock, "Icon", "lock", 13, kWhite);
}

void BuildHistoryRow(Node& node, ChatManager& screen) {
  // The heart is 28 wide and centred 60 from the right edge, so it reaches 74 inwards; 84 leaves
  // 10 before the text.
  auto& row = BuildRow<BotHistoryUI>(node, 84);
  row.screen = screen;
  // This row has no line of facts, so the two texts move down towards the middle: the name covers
  // 13 to 33 and the description 35 to 52 of the 68.
  row.botname->node().SetY(-13);
  row.botDescription->node().SetY(-35);
  kit::Art(node, "Heart", "ui/heart", {28, 28}).At(kRight, {-60, 0});
  row.HeartLevel =
      kit::Heading(node, "HeartLevel").SingleLine().SetAlign(kLeft).SetSize({36, 24}).Dock(kRight, {-6, 0});
}

// Carries the parts from BuildList to its two callers, which store them in the screen's own
// fields.
struct ListParts {
  Node& root;
  Node& card;
  Node& rows;
  Dropdown& filter;
  Button& chat;
};

// The callers fill this with designated initialisers, which C++ wants in the order of declaration,
// so a change of order here has to be made in both.
struct ListWords {
  std::string root, title, filter, chat, glyph, whenEmpty, advice, whenNoneChosen;
};

// Builds the frame that both lists share: a card with filter and rows on the left, and the
// partner's place with its Chat button on the right. It starts hidden until TurnOffOtherPanel or a
// tab's handler shows it.
ListParts BuildList(Node& parent, ChatManager& screen, const ListWords& words) {
  Node& root = kit::Layer(parent, words.root).Hide();
  Node& card =
      kit::Card(root, "Card").Span(kBottomLeft, kTop, {.all = kMargin, .right = -kListRight, .top = kBelowTabBar});
  kit::Header(card, words.title);
  Dropdown& filter = kit::Choice(card, words.filter).SetSize({150, 36}).Dock(kTopRight, {-10, -5});
  Node& well = kit::Well(card, "Well").Fill({.all = 10, .top = theme::kHeaderHeight + 8, .bottom = 14});
  Node& rows = kit::ScrollColumn(well, "Rows", 6, {.all = 6, .right = 10}).content();
  // While a fetch is running, an empty list says nothing yet, so the hint waits for the dots to
  // stop. The captured references bind to the node and the screen themselves, so they hold after
  // this function returns.
  ShowWhile(BuildEmptyHint(well, words.glyph, words.whenEmpty, words.advice),
            [&rows, &screen] { return rows.childCount() == 0 && !screen.loadingTween.active(); });

  Node& nobody = root.AddChild("NobodyChosen").At(kCenter, {kPartnerX, 0});
  kit::Art(nobody, "Mascot", "mascot/normal", {140, 140}).At(kCenter, {0, -56});
  Label& hint = PlatedLabel(nobody, "Hint", 14, theme::kCard, theme::kNight).SetText(words.whenNoneChosen);
  // The hint asks the player to pick a row, so it needs at least one. As a child of nobody it also
  // vanishes when the doll appears.
  ShowWhile(hint.SetSize({160, 60}).At(kCenter, {0, 50}), [&rows] { return rows.childCount() > 0; });
  // The mascot keeps the partner's place while the doll is hidden, and gives it up when
  // ChoosePartner shows the doll.
  ShowWhile(nobody, [&screen] { return !screen.characterHandler->node().shown(); });
  Button& chat = kit::IconTextButton(root, words.chat, "chat", "Chat", Tone::Gold, {160, 46});
  // The button is 46 high and placed by its middle, so adding 23 puts its lower edge at kMargin.
  return {root, card, rows, filter, chat.At(kBottom, {kPartnerX, kMargin + 23})};
}

void BuildPublicList(Node& parent, ChatManager& screen) {
  const ListParts list = BuildList(parent, screen,
                                   {.root = "PublicBotPanel",
                                    .title = "Bots made by players",
                                    .filter = "BotDropdown",
                                    .chat = "ChatWithPublicBotBtn",
                                    .glyph = "bot",
                                    .whenEmpty = "No bots to show",
                                    .advice = "Refresh the list,\nor make one of your own under Create.",
                                    .whenNoneChosen = "Pick a bot, and it will step out to meet you."});
  screen.PublicBotPanel = list.root;
  screen.BotSlotContentPanel = list.rows;
  screen.BotDropdown = list.filter;
  screen.ChatWithPublicBotBtn = list.chat;
  // The filter ends 160 from the right edge, 10 of margin and 150 of width, so 168 leaves 8
  // between the two.
  screen.RefreshButton =
      kit::IconButton(list.card, "RefreshButton", "refresh", Tone::Teal, 36).Dock(kTopRight, {-168, -5});
  screen.LoadingBotText =
      PlatedLabel(list.card, "LoadingBotText", 15, theme::kCard, theme::kNight).Strip(kBottom, 40, {.all = 30}).Hide();
  // Goes to the client, not the screen, because AddBotSlot spawns the rows there. The client must
  // therefore be set before this runs.
  screen.client->BotSlotPrefab = BuildPublicRow;
}

void BuildHistoryList(Node& parent, ChatManager& screen) {
  const ListParts list =
      BuildList(parent, screen,
                {.root = "BotHistoryPanel",
                 .title = "Your chats",
                 .filter = "tMP_Dropdown",
                 .chat = "ChatWithBotHistoryBtn",
                 .glyph = "history",
                 .whenEmpty = "No chats yet",
                 .advice = "Every chat you start is kept here.\nMeet other players' bots under Public.",
                 .whenNoneChosen = "Pick a chat to carry on where you left off."});
  screen.BotHistoryPanel = list.root;
  screen.BotHistoryContent = list.rows;
  screen.tMP_Dropdown = list.filter;
  screen.ChatWithBotHistoryBtn = list.chat;
  // A history row keeps a link to the screen, so the screen is captured by reference and has to
  // outlive this builder.
  screen.BotHistoryObjectPrefab = [&screen](Node& node) { BuildHistoryRow(node, screen); };
}

// Builds the card hidden. Its title is left empty because the same label serves as the bot's name.
BotInfoPanel& BuildInfoPanel(Node& parent) {
  constexpr float kArtSide = 184;
  const auto dialog = kit::Dialog(parent, "botInfoPanel", "", {540, 264});
  auto& info = dialog.root.Hide().Add<BotInfoPanel>();
  info.botName = dialog.title.Plain();
  info.CloseButton = dialog.close;
  Node& frame = kit::Panel(dialog.body, "Frame", theme::kDusk, 14).SetGradient(theme::kDusk, theme::kHorizon);
  frame.Strip(kLeft, kArtSide).Add<Mask>(14.0f);
  // Reaches 8 beyond the frame on each side, and the frame's Mask cuts off the excess, so no gap
  // shows at the rounded corners.
  info.CharacterSprite = kit::Art(frame, "CharacterSprite").Fill({.all = -8});

  Node& facts = dialog.body.AddChild("Facts").Fill({.left = kArtSide + 16});
  info.CharacterName = kit::Heading(facts, "CharacterName").SetAlign(kLeft).Strip(kTop, 24);
  info.OwnerName = kit::Caption(facts, "OwnerName").Plain().SetAlign(kLeft).Strip(kTop, 16, {.top = 24});
  // The name takes 24 and the owner 16, so the text starts 8 below them at 48. The 66 at the
  // bottom keeps it above the row of votes, which is 40 high.
  info.botDescription = kit::Body(facts, "botDescription").Plain().SetAlign(kTopLeft).Fill({.top = 48, .bottom = 66});
  info.LoadingText =
      kit::Body(facts, "LoadingText").SetColor(theme::kHeader).SetAlign(kLeft).Dock(kBottomLeft, {4, 55});

  Node& votes = kit::Row(facts, "Votes", {.spacing = 6, .align = kLeft}).Strip(kBottom, 40);
  info.ThumbUpButton = kit::IconButton(votes, "ThumbUpButton", "thumb_up", Tone::Teal);
  info.ThumbDownButton = kit::IconButton(votes, "ThumbDownButton", "thumb_down", Tone::Coral);
  info.RemoveVotingButton = kit::TextButton(votes, "RemoveVotingButton", "No vote", Tone::Cream, {86, 40});
  info.ChatButton = kit::IconTextButton(facts, "ChatButton", "chat", "Chat", Tone::Gold, {108, 40}).Dock(kBottomRight);
  Label& locked = kit::Caption(facts, "Locked", "Meet this character on a banner to chat and vote.");
  // Follows the Chat button instead of checking ownership itself, so the note and the button are
  // not shown together. The captured component sits on the dialog's root, above this label in the
  // tree.
  ShowWhile(locked.SetAlign(kLeft).Strip(kBottom, 40), [&info] { return !info.ChatButton->node().shown(); });
  return info;
}

}  // namespace

// Has to run before BindLists, which binds the buttons, the dropdowns and the card created here.
void BuildBotLists(Node& parent, ChatManager& screen) {
  BuildPublicList(parent, screen);
  BuildHistoryList(parent, screen);
  screen.botInfoPanel = BuildInfoPanel(parent);
}

}  // namespace veyra
