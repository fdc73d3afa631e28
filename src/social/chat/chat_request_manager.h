// The client of the bot service, and the keeper of the chat's data. The bodies are in files by subject:
// chat_request_manager.cpp for the history and the composer, chat_turn.cpp for a message and its answer,
// bots/bot_catalogue.cpp for the public bots, and bots/bot_making.cpp for creating and updating one.
//
// Its calls are tasks of its own, so leaving a screen loses no answer.
#pragma once

#include <string>
#include <vector>

#include "collection/doll/emotion.h"
#include "engine/widgets/text_field.h"
#include "shell/catalogue/records.h"
#include "social/bots/bot_service.h"
#include "social/chat/chat_records.h"
#include "social/chat/emoji_text.h"

namespace veyra {

class Button;
class CharacterHandler;
class ChatManager;
class ChatObjectUI;
class PublicBotSlot;

class ChatRequestManager : public Component {
 public:
  static constexpr int kMostEmojis = 10;
  static inline Ref<ChatRequestManager> instance;

  ChatRequestManager();

  std::string CharacterName;   ///< The lower-case id of the character chosen for the chat; empty when there is none.
  std::string CurrentBotName;  ///< Empty while the player chats with the plain character.
  std::string CurrentBotDescription;
  const Character* currentCharacter = nullptr;  ///< Whose picture stands beside the answers.
  Ref<TextField> InputField;                    ///< The composer, which holds emoji escapes.
  Ref<ChatManager> chatManager;
  Ref<CharacterHandler> characterHandler;
  Template BotSlotPrefab;
  BotList characterDictsFromResponse;
  std::vector<ChatObject> chatObjectList;
  EmojiDataWrapper emojiDataWrapper;

  // --- The partner
  void SetCharacterName(const std::string& name, Sprite spriteCharacter);
  /// Forgets the bot, its description and the chat's character.
  void ClearSelectedBot();
  /// What a conversation is filed under: the selected bot, or else that character.
  std::string Topic(const std::string& characterName) const;
  Sprite PartnerArt() const { return currentCharacter ? currentCharacter->splashArt : Sprite(); }
  /// The partner as a conversation stores it.
  BotCharacter Partner() const;

  // --- The history
  void ReadChatObjectList() { chatObjectList = historyFile_.Read(); }
  void WriteChatObjectList() { historyFile_.Write(chatObjectList); }
  /// Blocks until the history is on disk, or has failed to be.
  void AwaitChatObjectList() { historyFile_.AwaitWrites(); }
  /// Valid until a conversation is added.
  ChatObject* GetChatObject(const std::string& topicId);
  /// Appends one exchange, and writes the file.
  void AddOrUpdateChatObject(const std::string& topicId, const std::string& usermsg, const std::string& botmsg,
                             int newHeart, const BotCharacter& partner);

  // --- The composer
  /// Loads the emoji table of that name.
  void readfile(const std::string& resourceFileName);
  void AddEmojiToInputField(const std::string& emoji);
  void DeleteOneEmojiFromInputField();

  // --- Turns
  /// `textContent` holds emoji escapes.
  Task<> SendPostRequest(std::string characterName, std::string textContent, std::string botName, std::string model);
  /// The service reads `textContent`, and the player sees the gift's picture.
  Task<> SendPostRequestGiftData(std::string characterName, std::string textContent, std::string itemid,
                                 std::string botName, std::string model);
  /// Only makes the character react.
  Task<> SendChatRequest(std::string characterID, std::string textContent, std::string botName, std::string model);
  static int HandleHeartLevelByEmotionType(EmotionType emotion);

  // --- The public bots
  Task<> GetCharacterList(std::string botName);
  /// Those whose character the player owns come first.
  void SpawnCharacterSlot(const BotList& characterDicts);
  void SpawnCharacterSlotByCharacter(const std::string& characterName);
  /// The buttons are out of use until the outcome has been shown.
  Task<> AddRate(std::string characterName, int rating, std::vector<Ref<Button>> buttons, Ref<Label> loadingText);
  Task<> AddDownload(std::string characterName, std::string msg);

  // --- Making a bot
  /// Checks the form, creates the bot or updates the selected one, and opens its test chat.
  Task<> GenerateUrlAndSendRequest(std::string botName, std::string characterId, std::string characterName,
                                   std::string prompt, std::string shortDesc, std::string baseCharacter);
  /// Only sends the request.
  Task<> CreateBot(std::string botName, std::string characterName, std::string prompt, std::string shortDesc,
                   std::string baseCharacter);

  void OnCreate() override;

 private:
  struct Turn;

  Task<> TakeTurn(std::string topic, std::string shownText, std::string sentText, std::string botName,
                  std::string model);
  void ShowQuestion(Turn& turn);
  void ReceiveAnswer(Turn& turn, const ResponseMessage& answer);
  void React(EmotionType emotion);
  void AddBotSlot(const CharacterFromResponse& bot, const Character& character, bool owned);
  void SelectBot(const CharacterFromResponse& bot, const Character& character, PublicBotSlot& row);
  void UpdateCounts(const std::string& botName, const ratingResponse& counts);
  BotDraft Draft(std::string botName, std::string characterName, std::string prompt, std::string shortDesc,
                 std::string baseCharacter) const;

  ChatHistoryFile historyFile_;
};

}  // namespace veyra
