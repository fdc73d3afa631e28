// The conversations that are kept on the device, and the file that holds them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace veyra {

/// A text that the file lacked stays missing, and is written back as null.
using StoredText = std::optional<std::string>;

/// Who the player talks to: a character, or a bot that one plays.
struct BotCharacter {
  StoredText botName;      ///< Empty for a plain character.
  StoredText characterId;  ///< In lower case.
  StoredText description;
  StoredText head, body, legs;

  void UpdateBotCharacter(std::string name, std::string id, std::string headId, std::string bodyId, std::string legsId,
                          std::string Description) {
    *this = {name, id, Description, headId, bodyId, legsId};
  }
  bool IsPublicBot() const { return botName && !botName->empty(); }
};

struct MessageObject {
  static constexpr const char* kUser = "user";
  static constexpr const char* kAssistant = "assistant";
  static constexpr const char* kText = "text";
  static constexpr const char* kImage = "image";

  StoredText role, message, type, timestamp;
};

/// Oldest first. A file may hold null in a message's place.
using Messages = std::vector<std::optional<MessageObject>>;

struct ChatObject {
  static constexpr int kFullHeart = 100;

  StoredText TopicId;  ///< The bot's name, or else the character's lower-case id.
  BotCharacter Character;
  Messages History;
  int HeartLevel = 0;

  /// A level that reaches kFullHeart or falls below 0 starts again at 0.
  void AddHeartLevel(int heartLevel);
};

class ChatHistoryFile {
 public:
  static constexpr const char* kName = "chatObjectList.json";

  explicit ChatHistoryFile(std::filesystem::path path) : file_(std::move(path), "chat history") {}

  /// A file that cannot be read is set aside, and gives no conversations. Waits for the writes asked for.
  std::vector<ChatObject> Read();
  /// Written beside the frame, from a copy, as a long conversation takes long to write. A failure is logged, and
  /// leaves the old file.
  void Write(const std::vector<ChatObject>& conversations);
  /// Blocks until the writes asked for have ended: for a stepped clock, which holds still meanwhile.
  void AwaitWrites();

 private:
  GuardedFile file_;
  // After the file, so that the writes end before it goes.
  WriteBehind writer_;
};

}  // namespace veyra
