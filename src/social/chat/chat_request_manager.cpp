// The chat client's start, its partner, the history and the composer.
#include "social/chat/chat_request_manager.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "platform/platform.h"
#include "shell/util/lists.h"
#include "social/chat/chat_manager.h"

namespace veyra {
namespace {

constexpr const char* kPlainDescription = "Default Character";
/// Local time, despite the letter that ends it.
constexpr const char* kTimestampPattern = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

ChatRequestManager::ChatRequestManager() : historyFile_(DataPath(ChatHistoryFile::kName)) {}

void ChatRequestManager::OnCreate() {
  // An instance that fails to claim the place binds no buttons and loads nothing.
  if (!ClaimInstance(instance)) return;
  chatManager->DeleteChatButton->Bind(*this, &ChatRequestManager::DeleteOneEmojiFromInputField);
  // The name and the text are read at the press, not when the button is bound, so the request
  // carries what is current then.
  chatManager->SendChatButton->Bind(
      *this, [this] { StartTask(SendPostRequest(CharacterName, InputField->text(), kBotFamily, kBotModel)); });
  chatManager->SendCreateBotButton->Bind(*this, [this] {
    const ChatManager& form = *chatManager;
    // Kept for Partner, which puts it in the record of a bot's conversation.
    CurrentBotDescription = form.DescriptionStr;
    StartTask(GenerateUrlAndSendRequest(kBotFamily, form.CharacterNameStr, form.CharacterNameStr, form.PromptStr,
                                        form.DescriptionStr, CharacterName));
  });
  // The chat screen builds its emoji tabs from this table in its first frame, so it has to be
  // loaded by then.
  readfile("emojis_v2");
  ReadChatObjectList();
}

void ChatRequestManager::SetCharacterName(const std::string& name, Sprite spriteCharacter) {
  // The name also serves as the id: Topic falls back to it, and Partner stores it as the
  // characterId.
  CharacterName = name;
  chatManager->CharacterName->SetText(name);
  chatManager->spriteCharacter->SetSpriteAroundPivot(std::move(spriteCharacter));
}

// CharacterName stays as it was, so Topic then gives the plain character's conversation.
void ChatRequestManager::ClearSelectedBot() {
  currentCharacter = nullptr;
  CurrentBotName.clear();
  CurrentBotDescription.clear();
}

// This is the key under which a conversation is stored and found. A bot "Rex" played by "anna" has
// the topic "Rex", and with no bot chosen the topic is "anna".
std::string ChatRequestManager::Topic(const std::string& characterName) const {
  return CurrentBotName.empty() ? characterName : CurrentBotName;
}

BotCharacter ChatRequestManager::Partner() const {
  const BotCostume costume = chatManager->ChosenCostume();
  BotCharacter partner;
  // The description goes last in this call, although the record holds it third. All the arguments
  // are strings, so the compiler would not notice a wrong order.
  partner.UpdateBotCharacter(CurrentBotName, CharacterName, costume.head, costume.body, costume.legs,
                             CurrentBotName.empty() ? kPlainDescription : CurrentBotDescription);
  return partner;
}

ChatObject* ChatRequestManager::GetChatObject(const std::string& topicId) {
  // A record whose TopicId is missing does not match even an empty topicId. The result points into
  // chatObjectList, so it may go stale when a conversation is added.
  return FindBy(chatObjectList, &ChatObject::TopicId, StoredText(topicId));
}

void ChatRequestManager::AddOrUpdateChatObject(const std::string& topicId, const std::string& usermsg,
                                               const std::string& botmsg, int newHeart, const BotCharacter& partner) {
  LogInfo("Add or Update Chat Object {}", partner.IsPublicBot() ? "True" : "False");
  ChatObject* conversation = GetChatObject(topicId);
  if (!conversation) {
    if (!partner.IsPublicBot()) LogInfo("New Character: {}", kPlainDescription);
    conversation = &chatObjectList.emplace_back(ChatObject{.TopicId = topicId});
  }
  // Taken once, so the message and its answer carry the same time.
  const std::string now = FormatLocal(Now(), kTimestampPattern);
  const bool linksPicture = Contains(botmsg, "https://") || Contains(botmsg, "http://");
  conversation->History.push_back(MessageObject{MessageObject::kUser, usermsg, MessageObject::kText, now});
  // The type decides how SetUpChatHistory replays the answer: an image goes to
  // SetUpResonatorFromUrl, and a text to SetUpResonator.
  conversation->History.push_back(MessageObject{MessageObject::kAssistant, botmsg,
                                                linksPicture ? MessageObject::kImage : MessageObject::kText, now});
  conversation->AddHeartLevel(newHeart);
  // Replaced at each turn, so the record holds the costume and description of the latest one. The
  // write comes after all the changes, because it works from a copy.
  conversation->Character = partner;
  WriteChatObjectList();
}

// On either failure the problem is logged and emojiDataWrapper is left as it was.
void ChatRequestManager::readfile(const std::string& resourceFileName) {
  const auto text = ReadAsset("text/" + resourceFileName + ".json");
  if (!text) return LogError("json Resource not found: {}", resourceFileName);
  std::string problem;
  const auto json = Json::Parse(*text, &problem);
  if (!json) return LogError("The emoji table {} cannot be read: {}", resourceFileName, problem);
  emojiDataWrapper = EmojiDataWrapper::From(*json);
  LogInfo("Emoji data wrapper successfully loaded and mapped.");
}

void ChatRequestManager::AddEmojiToInputField(const std::string& emoji) {
  // The limit counts emojis and not bytes, as each one is an escape of several characters. At the
  // limit the press does nothing.
  if (CountEmojis(InputField->text()) < kMostEmojis) InputField->SetText(InputField->text() + emoji);
}

void ChatRequestManager::DeleteOneEmojiFromInputField() {
  const std::string& text = InputField->text();
  // Each emoji begins with a backslash, so cutting at the last one removes a whole escape:
  // \U0001F600\U0001F601 becomes \U0001F600. With no emoji in the field, the text is left alone.
  if (CountEmojis(text) > 0) InputField->SetText(text.substr(0, text.rfind('\\')));
}

}  // namespace veyra
