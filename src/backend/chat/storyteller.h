// Writes the characters' answers from rules and written lines. An answer is a reaction to the mood of the message
// followed by a remark, both in the character's voice and each taken in turn, so that ten turns do not repeat.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "backend/chat/moods.h"

namespace veyra::backend {

struct Speaker {
  /// The character's id in lower case.
  std::string character;
  /// Of a player-made bot; empty for the plain character.
  std::string botName;
  std::string botGoal;
};

struct Answer {
  std::string mood;
  std::string emotion;
  std::string text;
  /// The picture that is sent instead of a text, if any.
  std::string sprite;
};

/// Not thread-safe: it reads its files when they are first needed, which keeps them out of the game's start.
class Storyteller {
 public:
  /// Counts one more use of a counter in this conversation, and gives the number of uses before it.
  using Counter = std::function<int(const std::string& name)>;

  explicit Storyteller(std::filesystem::path assetsDir);

  bool HasVoice(const std::string& character) const { return voiceFiles_.contains(character); }
  Answer Respond(const Speaker& speaker, const std::string& message, const Counter& count);

 private:
  /// Lines by mood, beside the remarks under "warm" and "cold".
  using Voice = std::map<std::string, std::vector<std::string>>;

  const Voice& VoiceOf(const std::string& character);

  std::filesystem::path assetsDir_;
  std::map<std::string, std::filesystem::path> voiceFiles_;
  std::map<std::string, Voice> voices_;
  std::optional<Moods> moods_;
  std::vector<std::string> botRemarks_;
};

}  // namespace veyra::backend
