// The chat screen's conversation and emoji picker.
#include "social/chat/chat_manager.h"

#include "engine/log.h"
#include "shell/kit/kit.h"
#include "shell/util/lists.h"
#include "social/chat/bubble_column.h"
#include "social/chat/chat_object_ui.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"
#include "social/chat/universal_bar.h"

namespace veyra {
namespace {

constexpr const char* kFirstCategory = "example";
// Matched against a whole message: a stored "banana" becomes a picture, while "two bananas" stays
// text.
constexpr std::string_view kGiftCodes[] = {"flower", "trash", "fart-bag", "banana", "coral-moonpearl"};
constexpr float kReplayRefreshDelay = 0.1f;
constexpr float kEchoSeconds = 4;
constexpr float kEchoFadeSeconds = 0.4f;

void ShowNoEcho(ChatManager& screen) {
  screen.userChat->SetText("").Hide();
  screen.botResopnse->SetText("").Hide();
}

}  // namespace

void ChatManager::OnFirstFrame() {
  BindForm();
  // The tabs have to exist before the first category loads, because LoadAndSpawmEmojiv2 also walks
  // them to mark the chosen one. Both read the table that the client's readfile fills.
  SpawnEmojiCategory();
  LoadAndSpawmEmojiv2(kFirstCategory);
  BindTabs();
  BindLists();
}

void ChatManager::OnFrame() {
  const Input& input = GameInput();
  if (!input.PointerPressed()) return;
  if (const Node* hit = input.HitTest(input.pointer())) LogInfo("Clicked on object: {}", hit->name);
}

void ChatManager::ShowConversation(const Character* partner) {
  client->currentCharacter = partner;
  // Topic gives the bot's name when a bot is chosen and the character's otherwise. This is a copy,
  // so it keeps naming the open chat when the client's selection changes later.
  openTopic = client->Topic(client->CharacterName);
  besideChat->Show();
  ShowNoEcho(*this);
  HeartLevelBar->Show();
  GiftPanel->Show();
  OpenOnlineBotButton->Show();
  // The partner's itemName is used only when no bot is chosen and there is a partner. A null
  // partner falls back to the topic.
  CharacterName->SetText(client->CurrentBotName.empty() && partner ? partner->itemName : *openTopic);

  ClearHistory();
  ChatObject* stored = client->GetChatObject(*openTopic);
  HeartLevelBar->StopAnimating();
  // The cast keeps the fraction: a level of 45 fills 45 / 100 = 0.45 of the bar, where integer
  // division would give 0. A partner without a stored conversation gets an empty bar and no
  // bubbles.
  HeartLevelBar->FillnoQueue(stored ? static_cast<float>(stored->HeartLevel) / ChatObject::kFullHeart : 0);
  if (stored) SetUpChatHistory(stored->History);
}

void ChatManager::HideConversation() {
  openTopic.reset();
  BotGoal->SetText("");
  besideChat->Hide();
  HeartLevelBar->Hide();
  GiftPanel->Hide();
}

void ChatManager::Echo(std::string text, bool fades) {
  botResopnse->SetText(std::move(text)).Show();
  // A fade left over from the previous echo would dim the new text too, so it is ended before the
  // alpha goes back to 1. A fading echo stays for 4 seconds and then takes 0.4 to vanish.
  tween::Kill(*echoes);
  echoes->alpha = 1;
  if (fades) tween::Fade(*echoes, 0, kEchoFadeSeconds).SetDelay(kEchoSeconds);
}

void ChatManager::ClearHistory() { contentSizeFitter->Clear(); }

void ChatManager::AddUserBubble(std::string text) {
  ChatHistoryContent->Spawn("UserChatObject", UserChatObjectPrefab).Require<ChatObjectUI>().SetUp(std::move(text));
}

ChatObjectUI& ChatManager::AddBotBubble() {
  // AddUserBubble needs no such call, as SetUp reaches SetHeight, which invalidates the column. A
  // bot's bubble may be left waiting with no height set yet.
  contentSizeFitter->Invalidate();
  return ChatHistoryContent->Spawn("BotChatObject", BotChatObjectPrefab).Require<ChatObjectUI>();
}

// Replays the entries in order. The list is not const because a gift's text is replaced in the
// entry itself, which for ShowConversation is the client's own record. An entry of another role,
// or an answer of another type, adds no bubble.
void ChatManager::SetUpChatHistory(Messages& chatObjects) {
  const Sprite splashArt = client->PartnerArt();
  for (auto& entry : chatObjects) {
    if (!entry) {
      ShowNoEcho(*this);
    } else if (entry->role == MessageObject::kUser) {
      userChat->Show();
      botResopnse->Show();
      // A missing message reads as an empty text, which matches no code, so the dereference is
      // reached only when there is a message.
      if (std::ranges::count(kGiftCodes, entry->message.value_or(""))) entry->message = InlineSprite(*entry->message);
      AddUserBubble(entry->message.value_or(""));
    } else if (entry->role == MessageObject::kAssistant && entry->type == MessageObject::kText) {
      AddBotBubble().SetUpResonator(entry->message.value_or(""), splashArt);
    } else if (entry->role == MessageObject::kAssistant && entry->type == MessageObject::kImage) {
      ChatObjectUI& bubble = AddBotBubble();
      // The task is started and not awaited, since it sleeps until the bubble comes into sight.
      // Awaiting it would hold up the later messages.
      bubble.StartTask(bubble.SetUpResonatorFromUrl(entry->message.value_or(""), splashArt));
    }
  }
  StartRoutine(RefreshCanvas(kReplayRefreshDelay, kScrollSeconds));
}

Routine ChatManager::RefreshCanvas(float delay, float Scrolltime) {
  co_await Seconds(delay);
  contentSizeFitter->ScrollToNewest(Scrolltime);
}

void ChatManager::SpawnEmojiCategory() {
  CategoryPanelContent->DestroyChildren();
  for (const CategoryItem& item : client->emojiDataWrapper.category) {
    Button& button = CategoryPanelContent->Spawn("Category_" + item.category, CategoryButtonPrefab).Require<Button>();
    // The tag is what LoadAndSpawmEmojiv2 compares with the chosen category to decide which tab
    // shows its face.
    button.node().tag = item.category;
    // The text holds a real backslash: 1F600 gives \U0001F600, an escape of eight digits.
    button.label->SetText("\\U000" + item.unified);
    // The name is copied into the handler, because item refers to an entry of the table and the
    // click comes long after this loop.
    button.Bind(*this, [this, name = item.category] { LoadAndSpawmEmojiv2(name); });
  }
}

void ChatManager::LoadAndSpawmEmojiv2(const std::string& categoryName) {
  EmptyList(*ContentPanel);
  for (const EmojiDataItem& item : client->emojiDataWrapper.emoji_data) {
    if (item.category != categoryName) continue;
    // An entry whose code does not parse is passed over, and the rest of the category still loads.
    if (const auto codePoint = ParseCodePoint(item.unified)) CreateEmojiButton(*codePoint);
  }
  for (Node* tab : CategoryPanelContent->children()) tab->Require<Button>().face->SetShown(tab->tag == categoryName);
}

void ChatManager::CreateEmojiButton(int codePoint) {
  Button& button = ContentPanel->Spawn(fmt::format("Emoji{:X}", codePoint), EmojiButtonPrefab).Require<Button>();
  const std::string escape = EmojiEscape(codePoint);
  button.label->SetText(escape);
  button.Bind(*this, [this, escape] { client->AddEmojiToInputField(escape); });
}

void ChatManager::LoadAndSpamEmojis(const std::string& categoryName) {
  EmptyList(*ContentPanel);
  // The grid is emptied first, so an unknown name leaves it empty: LoadEmojis returns at once for
  // a null category.
  LoadEmojis(FindBy(EmojiCategories, &EmojiCategory::CategoryName, categoryName));
}

void ChatManager::LoadEmojis(const EmojiCategory* category) {
  if (!category) return;
  for (int codePoint : category->CodePoints()) CreateEmojiButton(codePoint);
}

}  // namespace veyra
