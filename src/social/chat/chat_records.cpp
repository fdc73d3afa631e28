/*
 * Turns conversations into JSON and back, and keeps them in one file. Reading and writing go
 * through the same key tables, so a text field added to a table is handled in both directions.
 * Read first waits for writes still under way, then parses the whole file or gives up on all of
 * it. Write hands a copy of the list to a background writer, which does both the conversion and
 * the saving.
 */
#include "social/chat/chat_records.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/math.h"

namespace veyra {
namespace {

constexpr int kIndent = 2;
/// Conversations only ever grow, so the limit is far above that of other files.
constexpr std::size_t kMaxHistoryBytes = 512 << 20;

template <class Record>
using TextKeys = std::initializer_list<std::pair<const char*, StoredText Record::*>>;

// Pairs a key of the file with the member that holds its text. The spelling is part of the file
// format: after a change, texts stored under the old key would no longer be found.
constexpr TextKeys<BotCharacter> kCharacterKeys = {{"botName", &BotCharacter::botName},
                                                   {"characterId", &BotCharacter::characterId},
                                                   {"description", &BotCharacter::description},
                                                   {"head", &BotCharacter::head},
                                                   {"body", &BotCharacter::body},
                                                   {"legs", &BotCharacter::legs}};
constexpr TextKeys<MessageObject> kMessageKeys = {{"role", &MessageObject::role},
                                                  {"message", &MessageObject::message},
                                                  {"type", &MessageObject::type},
                                                  {"timestamp", &MessageObject::timestamp}};

// Null and an empty text stay apart: null becomes a missing value, and "" stays "". WriteText
// keeps the same difference on the way back.
StoredText ReadText(const Json& json) { return json.IsNull() ? StoredText() : json.AsString(); }
Json WriteText(const StoredText& text) { return text ? Json(*text) : Json(); }

template <class Record>
Record ReadTexts(const Json& json, TextKeys<Record> keys) {
  json.AsObject();
  Record record;
  for (const auto& [key, field] : keys) record.*field = ReadText(json[key]);
  return record;
}

template <class Record>
Json WriteTexts(const Record& record, TextKeys<Record> keys) {
  Json json = Json::Object();
  for (const auto& [key, field] : keys) json.Set(key, WriteText(record.*field));
  return json;
}

ChatObject ReadConversation(const Json& json) {
  // The exception leaves ParseConversations as well, so one malformed entry makes Read give up the
  // whole file instead of dropping that conversation quietly.
  if (!json.IsObject()) throw JsonError("A conversation is not an object");
  ChatObject conversation{.TopicId = ReadText(json["TopicId"]),
                          .Character = ReadTexts(json["Character"], kCharacterKeys),
                          .HeartLevel = json["HeartLevel"].AsInt()};
  for (const Json& message : json["History"].AsArray()) {
    // A null keeps its place in the history: a message, a null and a message are read as three
    // entries and written back as three. Code that walks the history has to test each entry.
    conversation.History.push_back(message.IsNull() ? std::nullopt : std::optional(ReadTexts(message, kMessageKeys)));
  }
  return conversation;
}

Json WriteConversation(const ChatObject& conversation) {
  Json history = Json::Array();
  for (const auto& message : conversation.History) history.Push(message ? WriteTexts(*message, kMessageKeys) : Json());
  Json json = Json::Object();
  json.Set("TopicId", WriteText(conversation.TopicId));
  json.Set("Character", WriteTexts(conversation.Character, kCharacterKeys));
  json.Set("History", std::move(history));
  json.Set("HeartLevel", conversation.HeartLevel);
  return json;
}

// A null in place of a conversation is dropped, unlike a null message, so it is gone from the file
// after the next write.
std::vector<ChatObject> ParseConversations(std::string_view text) {
  const Json json = Json::ParseOrThrow(text);
  if (!json.IsArray()) throw JsonError("It is not a list");
  std::vector<ChatObject> conversations;
  for (const Json& each : json.Items()) {
    if (!each.IsNull()) conversations.push_back(ReadConversation(each));
  }
  return conversations;
}

}  // namespace

void ChatObject::AddHeartLevel(int heartLevel) {
  // The sum saturates, so a huge gain stays above kFullHeart and does not wrap to a negative
  // number.
  const int sum = SaturatingAdd(HeartLevel, heartLevel);
  // What goes beyond the limit is not carried over: 60 + 30 gives 90, while 95 + 5 and 95 + 10
  // both give 0, as does 10 - 20.
  HeartLevel = sum >= 0 && sum < kFullHeart ? sum : 0;
}

std::vector<ChatObject> ChatHistoryFile::Read() {
  // Without this wait, a read soon after a write could return the list as it was before that
  // write.
  AwaitWrites();
  try {
    const auto text = file_.Read(kMaxHistoryBytes);
    if (!text) {
      LogInfo("No chat object list file found. Initialized new chat object list.");
      return {};
    }
    if (text->empty()) {
      LogInfo("Chat object list file was empty. Initialized new chat object list.");
      return {};
    }
    auto conversations = ParseConversations(*text);
    LogInfo("Chat object list successfully loaded from file.");
    return conversations;
  } catch (const std::runtime_error& error) {
    LogError("The chat history cannot be read: {}", error.what());
  }
  // Reached only after the catch, as the other paths return. A file that is absent or empty counts
  // as a fresh start and is not marked.
  file_.MarkUnreadable();
  return {};
}

void ChatHistoryFile::Write(const std::vector<ChatObject>& conversations) {
  // Passes false so as not to wait for writes still running, in contrast to AwaitWrites, which
  // blocks.
  writer_.TakeEnded(false);
  // The list is captured by value, so the caller may change its conversations while the copy is
  // being written. Only this pointer is shared, which is why the writer has to end before the file
  // goes.
  writer_.Post([this, conversations] {
    Json json = Json::Array();
    for (const ChatObject& conversation : conversations) json.Push(WriteConversation(conversation));
    try {
      file_.Write(json.Dump(kIndent));
      LogInfo("Chat object list written to file: {}", file_.path().string());
      return true;
    } catch (const FileError& error) {
      LogError("The chat history could not be written: {}", error.what());
      return false;
    }
  });
}

void ChatHistoryFile::AwaitWrites() { writer_.TakeEnded(true); }

}  // namespace veyra
