/*
 * Builds the widgets of the bot feature and stores them in the ChatManager, through which other
 * code reaches them. The form is a card with three pages for the words and a grid of characters
 * below, with the buttons under the doll. Two small components keep it in step each late frame:
 * one words it for making or updating, the other locks the grid together with the send button. The
 * build order matters, because the page buttons watch fields and the lock needs the grid, which
 * must exist first.
 */
#include "social/bots/bot_screens.h"

#include "collection/characters/character_screen.h"
#include "shell/ui/shown_while.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

using kit::Tone;
using theme::kMargin;

// Leaves 356 inside margins of 14, just what the three page buttons take: 3 * 114 + 2 * 7.
constexpr float kFormWidth = 384;
// Places both the pages and the grid below them: the pages run from 96 to 192, and the grid's well
// starts at 104 + 96 = 200.
constexpr float kPageHeight = 96;
constexpr int kLongestName = 24;
constexpr int kLongestDescription = 120;
constexpr int kLongestPrompt = 1000;

/// Words the form for what it is about to do: make a bot, or change the one that was tested.
class FormWording : public Component {
 public:
  Ref<ChatManager> screen;
  Ref<Label> title;
  Ref<Label> nameHint;

  void OnLateFrame() override {
    // The read-only name field is the sign of updating. Asking it each frame means that nobody has
    // to tell the form when the mode changes.
    const bool updating = screen->BotNameInputField->readOnly;
    title->SetText(updating ? "Update your bot" : "Make your own bot");
    nameHint->SetText(updating ? "A bot keeps the name it was given." : "Small letters, digits and spaces only.");
    screen->SendCreateBotButton->label->SetText(updating ? "Update" : "Create");
  }
};

/// Keeps the character from being changed while the form is on its way, so that the test chat shows the one sent.
class CastingLock : public Component {
 public:
  Ref<Group> casting;
  Ref<Button> send;

  // Copied each frame, so whatever disables the send button, such as the LockedButtons of a
  // request, closes the grid as well.
  void OnLateFrame() override { casting->interactable = send->interactable(); }
};

void BuildTabBar(Node& parent, ChatManager& screen) {
  constexpr Vec2 kTab{106, 38};
  Node& bar = kit::Row(parent, "HorizontalFeatureBtnGroup", {.spacing = 5, .align = kLeft}).SetSize({330, 40});
  screen.HorizontalFeatureBtnGroup = bar.Dock(kTopLeft, {62, -11}).Hide();
  screen.OpenBotHistoryPanelBtn = kit::IconTextButton(bar, "OpenBotHistoryPanelBtn", "history", "Chats", {}, kTab);
  screen.ChatWithPublicBotPanelBtn = kit::IconTextButton(bar, "ChatWithPublicBotPanelBtn", "users", "Public", {}, kTab);
  screen.CreateBotButton = kit::IconTextButton(bar, "CreateBotButton", "bot", "Create", {}, kTab);
  screen.ExitBtn = kit::BackButton(parent, "ExitBtn").Hide();
}

Button& PageButton(Node& row, std::string name, std::string text, TextField& field) {
  Button& button = kit::Tab(row, std::move(name), std::move(text), {114, 36});
  Node& filled = kit::Panel(button, "Filled", theme::kTeal, Box::kPill).SetBorder(1.5f, kWhite).SetSize({18, 18});
  kit::Icon(filled.At(kTopRight, {-7, -5}), "Check", "check", 11);
  // Captures the field itself, which must therefore live as long as the badge. Emptying the field
  // hides the check again.
  ShowWhile(filled, [&field] { return !field.text().empty(); });
  return button;
}

TextField& ParagraphPage(Node& page, std::string name, std::string placeholder, int limit) {
  TextField& field = kit::Field(page, std::move(name), std::move(placeholder), {}, TextField::Kind::Paragraph).Fill();
  field.characterLimit = limit;
  return field;
}

// The three pages take the same strip of the card and start hidden, so two shown at once would lie
// over each other. The fields are made before the row of buttons, because each PageButton needs
// the field it watches.
void BuildPages(Node& card, ChatManager& screen, FormWording& wording) {
  const auto page = [&](std::string name) -> Node& {
    return card.AddChild(std::move(name)).Strip(kTop, kPageHeight, {.all = 14, .top = 96}).Hide();
  };
  screen.PromptPanel = page("PromptPanel");
  screen.PromptInputField =
      ParagraphPage(*screen.PromptPanel, "PromptInputField",
                    "Who is your bot? Say how it talks, and what it loves and fears.", kLongestPrompt);
  screen.DescriptionPanel = page("DescriptionPanel");
  screen.DescriptionInputField =
      ParagraphPage(*screen.DescriptionPanel, "DescriptionInputField",
                    "One line for the public list. It becomes the goal of the chat.", kLongestDescription);
  screen.CharacterNamePanel = page("CharacterNamePanel");
  screen.BotNameInputField =
      kit::Field(*screen.CharacterNamePanel, "BotNameInputField", "What is your bot called?").Strip(kTop, 44);
  screen.BotNameInputField->characterLimit = kLongestName;
  wording.nameHint =
      kit::Caption(*screen.CharacterNamePanel, "NameHint").SetAlign(kLeft).Strip(kTop, 18, {.left = 6, .top = 50});

  Node& row = kit::Row(card, "Pages", {.spacing = 7}).Strip(kTop, 36, {.top = 54});
  screen.PromptBtn = PageButton(row, "PromptBtn", "Personality", *screen.PromptInputField);
  screen.DescriptionBtn = PageButton(row, "DescriptionBtn", "Description", *screen.DescriptionInputField);
  screen.CharacterNameBtn = PageButton(row, "CharacterNameBtn", "Name", *screen.BotNameInputField);
}

void BuildCasting(Node& card, ChatManager& screen) {
  Node& well = kit::Well(card, "Casting").Fill({.all = 14, .top = 104 + kPageHeight, .bottom = 16});
  Node& words = well.AddChild("Words").Strip(kLeft, 72, {.all = 6});
  kit::Icon(words, "Icon", "user", 26, theme::kHeader).At(kCenter, {0, 30});
  kit::Caption(words, "Hint", "Who plays the part?").SetFontSize(13).SetSize({72, 40}).At(kCenter, {0, -6});
  Node& rows = well.AddChild("Rows").Fill({.all = 2, .left = 80});
  // The scroller is kept in the character panel, where BuildForm picks it up for the lock.
  screen.characterPanel->ChatBotScroller = BuildCharacterGrid(rows, "ChatBotScroller", *screen.characterPanel);
}

// Needs screen.characterPanel to be set already. The inner layer is not hidden itself, so showing
// createBotFeaturePanel reveals the form with it.
void BuildForm(Node& parent, ChatManager& screen) {
  screen.createBotFeaturePanel = kit::Layer(parent, "createBotFeaturePanel").Hide();
  Node& form = kit::Layer(*screen.createBotFeaturePanel, "createBotPanel");
  screen.createBotPanel = form;
  Node& card = kit::Card(form, "SmallPanel");
  screen.SmallPanel =
      card.Strip(kLeft, kFormWidth, {.left = ChatManager::kFormX, .top = kBelowTabBar, .bottom = kMargin});
  auto& wording = form.Add<FormWording>();
  wording.screen = screen;
  wording.title = kit::Header(card, "");
  BuildPages(card, screen, wording);
  BuildCasting(card, screen);

  Node& underDoll = form.AddChild("UnderDoll").At(kBottom, {220, kMargin + 22});
  screen.DressUpBtn =
      kit::IconTextButton(underDoll, "DressUpBtn", "shirt", "Dress up", Tone::Teal, {128, 44}).At(kCenter, {-69, 0});
  screen.SendCreateBotButton =
      kit::IconTextButton(underDoll, "SendCreateBotButton", "sparkle", "Create", Tone::Gold, {128, 44})
          .At(kCenter, {69, 0});
  auto& lock = form.Add<CastingLock>();
  // The group sits on the node around the scroller, so one switch covers the whole grid.
  lock.casting = screen.characterPanel->ChatBotScroller->node().parent()->Add<Group>();
  lock.send = screen.SendCreateBotButton;
  screen.CreateBotNotification = PlatedLabel(underDoll, "CreateBotNotification", 15, theme::kCard, theme::kNight)
                                     .Plain()
                                     .SetAlign(kBottom)
                                     .SetSize({280, 60})
                                     .Dock(kBottom, {0, 38});
  screen.ExitDressUpBtn = kit::IconTextButton(form, "ExitDressUpBtn", "check", "Done", Tone::Gold, {104, 40})
                              .Dock(kTopLeft, {kMargin, -11})
                              .Hide();
}

/// In the chat's header, in place of the button that opens the bots.
void BuildTestButtons(ChatManager& screen) {
  // The chat's header must exist by now, as it is found through the button already in it.
  Node& header = *screen.OpenOnlineBotButton->node().parent();
  screen.PublicBotTestingButton =
      kit::PrimaryButton(header, "PublicBotTestingButton", "Publish", {78, 36}).Dock(kRight, {-9, 0}).Hide();
  // The publish button reaches from 9 to 87 off the right edge, so 92 leaves a gap of 5.
  screen.UpdateBotButton =
      kit::TextButton(header, "UpdateBotButton", "Edit", Tone::Cream, {56, 36}).Dock(kRight, {-92, 0}).Hide();
}

}  // namespace

void BuildBotScreens(Node& parent, ChatManager& screen) {
  BuildTestButtons(screen);
  BuildForm(parent, screen);
  BuildTabBar(parent, screen);
  // Over the feature's own exit, and within the form so that the test chat does not show it.
  screen.ReturnBtn = kit::BackButton(*screen.createBotPanel, "ReturnBtn").Hide();
  // Raised once the tab bar is built, since the bar was added later to the same parent and would
  // otherwise lie over the form.
  screen.createBotFeaturePanel->BringToFront();
  BuildBotLists(parent, screen);
}

}  // namespace veyra
