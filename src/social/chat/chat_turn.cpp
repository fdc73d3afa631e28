// The road of one message: to the bot service, and back as a bubble, a face and a change of heart.
#include "collection/doll/character_handler.h"
#include "collection/gifts/gift_rules.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "shell/util/enum_names.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_object_ui.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"
#include "social/chat/universal_bar.h"

namespace veyra {
namespace {

constexpr int kNotFound = 404;

// clang-format off
constexpr std::pair<EmotionType, int> kHeartChanges[] = {
    {EmotionType::Love, 50},          {EmotionType::Satisfied, 50},
    {EmotionType::Happy, 20},         {EmotionType::Giggle, 20},    {EmotionType::Embarrasseded, 20},
    {EmotionType::Cheerful, 20},
    {EmotionType::Serious, 10},       {EmotionType::Surprised, 10}, {EmotionType::Curious, 10},
    {EmotionType::Angry, -10},        {EmotionType::Annoyed, -10},  {EmotionType::Confused, -10},
    {EmotionType::Bored, -10},        {EmotionType::Suspicious, -10}, {EmotionType::Disturbed, -10},
    {EmotionType::Sad, -20},          {EmotionType::Shocked, -20},  {EmotionType::Mischievous, -20},
    {EmotionType::Disappointed, -50}, {EmotionType::Furious, -50},  {EmotionType::Menacing, -50},
};
// clang-format on

std::optional<EmotionType> ParseEmotion(const ResponseMessage& answer) {
  LogInfo("Emotion: {} ({})", answer.emotion, answer.raw_emotion);
  // Relies on the emotions being numbered from 0 without gaps. The name is compared without regard
  // to case, so "love" and "Love" both give the same emotion.
  for (int value = 0; value < kEmotionCount; ++value) {
    const auto emotion = static_cast<EmotionType>(value);
    if (EqualsIgnoreCase(GetNameOfEnum(emotion), answer.emotion)) return emotion;
  }
  // An unknown emotion is no failure of the turn: the answer is still shown and filed, with a
  // heart change of 0.
  LogWarning("Failed to parse emotion: {}", answer.emotion);
  return std::nullopt;
}

// Copies the strings into the request's builder, because this function is no coroutine and its
// parameters are gone once it has returned the task.
Task<HttpResponse> Ask(std::string botName, std::string model, std::string topic, std::string text) {
  return BotService::Send([=](const BotService& bots) { return bots.Turn(botName, model, topic, text); });
}

// The body is parsed only after a successful status. A successful response without a message also
// gives nothing, and the callers treat it like a failure.
std::optional<ResponseMessage> AnswerOf(const HttpResponse& response) {
  return response.ok() ? BotResponse::From(response.json()).msg : std::nullopt;
}

void ShowAnswer(ChatManager& screen, ChatObjectUI& bubble, const std::string& content) {
  // An answer that is an address gets a bubble that is filled by a task, and a blank echo in place
  // of the raw address.
  const bool isAddress = content.starts_with("https://") || content.starts_with("http://");
  screen.Echo(isAddress ? "" : content, true);
  if (isAddress) {
    bubble.StartTask(bubble.SetUpLinkedAnswer(content, screen.client->PartnerArt()));
  } else {
    bubble.SetUpResonator(content, screen.client->PartnerArt());
  }
}

void MoveHeartBar(UniversalBar& bar, int level) {
  // A level at or above the full heart never reaches the division; a negative one is drawn as 0.
  // The cast comes before the division, which would otherwise drop the fraction.
  if (level >= ChatObject::kFullHeart) return bar.FillFullThenEmpty();
  bar.AnimeteFillAmount(static_cast<float>(std::max(level, 0)) / ChatObject::kFullHeart);
}

}  // namespace

/// What was true when the message was sent; the player may be elsewhere by the time of the answer.
struct ChatRequestManager::Turn {
  std::string topic;
  // Taken at sending, so the exchange is filed under the right partner even if another is chosen
  // during the wait.
  BotCharacter partner;
  // What the bubble and the history hold; the service may be sent another text.
  std::string shownText;
  // Becomes empty when the bubble is destroyed, which ReceiveAnswer tests before using it.
  Ref<ChatObjectUI> answerBubble;
};

// An emotion that the table does not list leaves the heart as it is.
int ChatRequestManager::HandleHeartLevelByEmotionType(EmotionType emotion) {
  for (const auto& [listed, change] : kHeartChanges) {
    if (listed == emotion) return change;
  }
  return 0;
}

Task<> ChatRequestManager::SendPostRequest(std::string characterName, std::string textContent, std::string botName,
                                           std::string model) {
  if (textContent.empty()) co_return;
  // The escapes are turned into codes and the codes into the table's emoji: "\U0001F600" becomes
  // "1F600", then that entry's character. The bubble and the history keep the escapes.
  const std::string emojis = emojiDataWrapper.ProcessEmojiString(ConvertStringToUnicode(textContent));
  co_await TakeTurn(Topic(characterName), textContent, emojis, botName, model);
}

// Hands on the task of TakeTurn, which takes its strings by value, so they outlive this call.
Task<> ChatRequestManager::SendPostRequestGiftData(std::string characterName, std::string textContent,
                                                   std::string itemid, std::string botName, std::string model) {
  return TakeTurn(Topic(characterName), InlineSprite(itemid), textContent, botName, model);
}

// The id itself serves as the topic. No bubble, history entry or heart change follows, and a
// failed request passes silently.
Task<> ChatRequestManager::SendChatRequest(std::string characterID, std::string textContent, std::string botName,
                                           std::string model) {
  const HttpResponse response = co_await Ask(botName, model, characterID, textContent);
  const auto answer = AnswerOf(response);
  if (const auto emotion = answer ? ParseEmotion(*answer) : std::nullopt) React(*emotion);
}

Task<> ChatRequestManager::TakeTurn(std::string topic, std::string shownText, std::string sentText, std::string botName,
                                    std::string model) {
  ChatManager& screen = *chatManager;
  // Lives in the coroutine's frame, so the button stays locked throughout the wait and is released
  // on each way out.
  const LockedButtons sending({screen.SendChatButton});
  InputField->SetText("");
  // Built before the wait, while the selection is still the one that the message was written for.
  Turn turn{topic, Partner(), shownText};
  LogInfo("{}{}", turn.partner.IsPublicBot() ? "Current Bot Name: " : "Character Name: ", topic);
  ShowQuestion(turn);
  screen.Echo("");
  // The label's own routine, so that it ends when the chat is left.
  Label& echo = *screen.botResopnse;
  RoutineHandle dots =
      echo.StartRoutine(CycleDots(echo, "", ChatManager::kWaitingDots, ChatManager::kWaitingDotSeconds));

  const HttpResponse response = co_await Ask(botName, model, topic, sentText);
  // The dots write to the same label as the answer or the failure, and would overwrite it at their
  // next step.
  dots.Stop();
  if (const auto answer = AnswerOf(response)) {
    ReceiveAnswer(turn, *answer);
  } else if (chatManager->openTopic == topic) {
    // Reached only while this topic is still open, so a failure does not show in another chat. A
    // 404 blanks the echo; other failures are described. Neither touches the heart or the history.
    chatManager->Echo(response.status == kNotFound ? "" : DescribeFailure(response));
  }
}

// Runs at sending, and again from ReceiveAnswer when the chat was rebuilt in the meantime.
void ChatRequestManager::ShowQuestion(Turn& turn) {
  chatManager->userChat->SetText(turn.shownText);
  chatManager->AddUserBubble(turn.shownText);
  turn.answerBubble = chatManager->AddBotBubble();
  turn.answerBubble->StartLoadingEffect(PartnerArt());
}

void ChatRequestManager::ReceiveAnswer(Turn& turn, const ResponseMessage& answer) {
  const auto emotion = ParseEmotion(answer);
  const int change = emotion ? HandleHeartLevelByEmotionType(*emotion) : 0;
  // Worked out from the stored level before the change is added: 40 and a Love of 50 give 90. The
  // sum stops at the limits of the type instead of overflowing.
  const int level = SaturatingAdd(LiveGameData().GetHeartLevel(turn.topic), change);
  if (chatManager->openTopic == turn.topic) {
    // A chat that was left and opened again was replayed without this exchange.
    if (!turn.answerBubble) ShowQuestion(turn);
    ShowAnswer(*chatManager, *turn.answerBubble, answer.content);
    if (emotion) {
      React(*emotion);
      MoveHeartBar(*chatManager->HeartLevelBar, level);
    }
  } else if (emotion && level >= ChatObject::kFullHeart) {
    // The bar is left alone when this topic is not open, so the full heart is paid for here.
    PayForFullHeart();
  }
  // Has to follow the reading of `level`: added earlier, the change would count twice, and 40 with
  // Love would show 140.
  if (emotion) LiveGameData().AddHeartLevel(turn.topic, change);
  // Done whether or not the chat is open, so an answer that came in the player's absence is there
  // on the next visit.
  AddOrUpdateChatObject(turn.topic, turn.shownText, answer.content, change, turn.partner);
}

void ChatRequestManager::React(EmotionType emotion) {
  // With no character on the doll there is nothing to move or voice.
  if (!characterHandler->currentCharacter) return;
  characterHandler->ShowEmotion(emotion, *characterHandler->currentCharacter);
  characterHandler->BounceCharacter();
  characterHandler->PlayCharacterReactionAudio(emotion);
}

}  // namespace veyra
