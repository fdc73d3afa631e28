/*
 * Builds the chat's card inside the character panel and wires it to the chat's manager and its
 * service client. BuildChat creates and links those two first, then fills the card. Each Build
 * function adds nodes and stores references to them in the manager or the client, which work on
 * them later. Bubbles, tabs and emoji buttons are stored as functions that furnish a node when one
 * is needed. A link object on the client's node carries requests from the rest of the panel to the
 * chat.
 */
#include "social/chat/chat_screen.h"

#include "collection/characters/character_chat.h"
#include "collection/characters/character_panel.h"
#include "collection/doll/character_handler.h"
#include "collection/gifts/gift_screen.h"
#include "shell/ui/shown_while.h"
#include "social/bots/bot_screens.h"
#include "social/chat/bubble_column.h"
#include "social/chat/chat_object_ui.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_side.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

using kit::Tone;

constexpr float kCardPadding = 10;
constexpr float kPickerHeight = 118;
constexpr float kPickerBottom = 12;
// The card is stacked from its lower edge: 12 + 118 + 6 = 136 here, and the gifts and the bubbles
// add to that in turn. A taller picker therefore lifts all that lies above it and shortens the
// bubbles' area.
constexpr float kComposerBottom = kPickerBottom + kPickerHeight + 6;
// The gifts lie in the card, above what the player writes: beside the chat they would cover the partner's legs.
constexpr float kGiftsBottom = kComposerBottom + theme::kControlHeight + 6;
constexpr float kGiftsTitleWidth = 52;
constexpr float kBubblesBottom = kGiftsBottom + kGiftRowHeight + 5;

/// Passes what the character panel, the costumes and the gifts ask on to the chat.
class ChatLink : public CharacterChat {
 public:
  // The client is looked up through the screen at each call, so the link can be made before
  // `screen.client` is set, as BuildChat does.
  explicit ChatLink(ChatManager& screen) : screen_(screen) {}

  std::string CharacterName() const override { return screen_->client->CharacterName; }
  void SetCharacterName(const std::string& name, Sprite image) override {
    screen_->client->SetCharacterName(name, std::move(image));
  }
  void SetChatCharacter(const Character* character) override { screen_->client->currentCharacter = character; }
  void ClearSelectedBot() override {
    // A partner from a list wears clothes that the player may not own, and they must not stay on the doll.
    const bool fromList = !screen_->client->CurrentBotDescription.empty() || !screen_->client->CurrentBotName.empty();
    // Empties the fields that `fromList` was read from, so that test has to come first.
    screen_->client->ClearSelectedBot();
    if (fromList) screen_->ShowFirstOwnedCharacter();
  }
  // Only these three layers are remembered for the chat; another value changes nothing.
  void ChooseCostume(ClotheType layer, const std::string& itemID) override {
    if (layer == ClotheType::Head) screen_->HeadNameStr = itemID;
    if (layer == ClotheType::Body) screen_->BodyNameStr = itemID;
    if (layer == ClotheType::Leg) screen_->LegsNameStr = itemID;
  }
  void ClearCostume() override { screen_->ClearCostume(); }
  void ShowConversation(const Character* partner) override { screen_->ShowConversation(partner); }
  void HideConversation(bool leavingChat) override {
    screen_->HideConversation();
    // The button stays while a conversation is merely hidden, and goes only when the chat itself
    // is left.
    if (leavingChat) screen_->OpenOnlineBotButton->Hide();
  }
  Task<> SendPostRequestGiftData(std::string characterName, std::string textContent, std::string itemid,
                                 std::string botName, std::string model, std::string) override {
    return screen_->client->SendPostRequestGiftData(characterName, textContent, itemid, botName, model);
  }

 private:
  Ref<ChatManager> screen_;
};

void BuildHeader(Node& card, ChatManager& screen) {
  screen.CharacterName = kit::Header(card, "", "CharacterName").Plain().Fill({.left = 56, .right = 152});
  Node& band = *screen.CharacterName->node().parent();
  // A disc of 38 behind a face of 34, both placed at the same point, leaves a gold rim of 2.
  kit::Panel(band, "Ring", theme::kGold, Box::kPill).SetSize({38, 38}).At(kLeft, {29, 0});
  screen.spriteCharacter = BuildFace(band, "spriteCharacter", 34);
  // BuildFace answers the picture, so the disc that has to be moved onto the ring is the picture's
  // parent.
  screen.spriteCharacter->node().parent()->At(kLeft, {29, 0});
  screen.OpenOnlineBotButton = kit::IconTextButton(band, "OpenOnlineBotButton", "bot", "Bots", Tone::Teal, {92, 36})
                                   .Dock(kRight, {-9, 0})
                                   .Hide();
}

void BuildBubbles(Node& card, ChatManager& screen) {
  Node& area = card.AddChild("Conversation").Fill({.top = theme::kHeaderHeight, .bottom = kBubblesBottom});
  screen.scrollRect = kit::Scroll(area, "scrollRect").Fill({.right = 2});
  screen.contentSizeFitter = screen.scrollRect->node().Add<BubbleColumn>();
  screen.ChatHistoryContent = screen.scrollRect->content();
  // Both templates, and the condition of the hint below, keep a reference to the screen and read
  // it when they run, so the screen has to outlive them.
  screen.BotChatObjectPrefab = [&screen](Node& bubble) { BuildBotBubble(bubble, screen); };
  screen.UserChatObjectPrefab = [&screen](Node& bubble) { BuildUserBubble(bubble, screen); };
  kit::Panel(area, "Rule", theme::kWell).Strip(kBottom, 1.5f);

  Node& hint =
      BuildEmptyHint(area, "chat", "Say it with emoji",
                     "Kind faces and gifts fill the heart,\nand a full heart pays <sprite name=moonpearl> Lumion.");
  // Follows the number of bubbles, so the hint returns when the conversation is emptied.
  ShowWhile(hint, [&screen] { return screen.ChatHistoryContent->childCount() == 0; });
}

void BuildComposer(Node& card, ChatManager& screen) {
  Node& row = kit::Row(card, "Composer", {.spacing = 6})
                  .Strip(kBottom, theme::kControlHeight, {.all = kCardPadding, .bottom = kComposerBottom});
  TextField& field = kit::Field(row, "InputField", "Tap up to ten emoji", {0, 40}, TextField::Kind::Display).SetFlex(1);
  field.label->SetFontSize(20);
  screen.client->InputField = field;
  screen.DeleteChatButton = kit::IconButton(row, "DeleteChatButton", "backspace");
  screen.SendChatButton = kit::PrimaryButton(row, "SendChatButton", "Send", {76, 40});
}

void BuildGifts(Node& card, ChatManager& screen) {
  Node& well =
      kit::Well(card, "GiftPanel").Strip(kBottom, kGiftRowHeight, {.all = kCardPadding, .bottom = kGiftsBottom});
  screen.GiftPanel = well;
  kit::Icon(well, "Icon", "gift", 20, theme::kCoral).At(kLeft, {26, 9});
  kit::Caption(well, "Title", "Gifts").At(kLeft, {26, -13});
  BuildChatGifts(well, "Gifts").Fill({.left = kGiftsTitleWidth, .right = 2});
}

void BuildPicker(Node& card, ChatManager& screen) {
  constexpr float kTabsHeight = 38;
  Node& well = kit::Well(card, "Picker").Strip(kBottom, kPickerHeight, {.all = kCardPadding, .bottom = kPickerBottom});
  Box& band = kit::Panel(well, "Band", Color::Hex(0xE3D0A8)).Strip(kTop, kTabsHeight);
  band.corners = {.topLeft = 12, .topRight = 12};
  screen.CategoryPanelContent = kit::ScrollRow(band, "CategoryPanel", 0, {.left = 6, .right = 6}).content();
  screen.CategoryButtonPrefab = [](Node& node) {
    Button& button = kit::Pressable(node.SetSize({44, kTabsHeight}));
    // Reaches one point below the band, so that no strip of the band is left between this tab and
    // the emoji under it.
    button.face = kit::Panel(node, "Chosen", theme::kWell).Fill({.top = 3, .bottom = -1});
    button.face->corners = {.topLeft = 10, .topRight = 10};
    button.label = kit::Body(node, "Label").SetFontSize(16).At(kCenter, {0, -2});
  };

  // The tabs and the lower edge leave 118 - 38 - 1 = 79 for the grid, enough for two whole rows: 2
  // x 36 + 2 x 2 of padding = 76.
  const GridOptions grid{.cell = {39, 36}, .spacing = {}, .padding = {.all = 2}};
  screen.ContentPanel = kit::ScrollGrid(well, "EmojiGrid", grid).Fill({.top = kTabsHeight, .bottom = 1}).content();
  screen.EmojiButtonPrefab = [](Node& node) { kit::Pressable(node).label = kit::Body(node, "Label").SetFontSize(22); };
}

}  // namespace

// Expects the character panel's chat layer, emoji panel and character handler to be in place, and
// builds into them.
void BuildChat(Hub& hub) {
  auto& panel = hub.charactersPanel.Require<CharacterPanel>();
  auto& client = hub.root.AddChild("ChatRequestManager").Add<ChatRequestManager>();
  auto& screen = panel.chatLayer->Add<ChatManager>();
  client.node().Add<ChatLink>(screen);
  client.chatManager = screen;
  client.characterHandler = screen.characterHandler = hub.charactersPanel.GetInChildren<CharacterHandler>();
  // Has to be set before the card is built, because BuildComposer stores the input field through
  // it.
  screen.client = client;
  screen.characterPanel = panel;

  Node& card = kit::Card(*panel.emojiPanel, "ChatCard").Fill();
  BuildBubbles(card, screen);
  BuildHeader(card, screen);
  BuildGifts(card, screen);
  BuildComposer(card, screen);
  BuildPicker(card, screen);
  BuildChatSide(*panel.chatLayer, screen);
  BuildBotScreens(*panel.chatLayer, screen);
}

}  // namespace veyra
