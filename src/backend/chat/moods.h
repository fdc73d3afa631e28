// Reads the mood of a chat message: a row of emojis, or the text of a gift.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace veyra::backend {

struct Mood {
  std::string name;
  /// The answers in this mood take these in turn.
  std::vector<std::string> emotions;
  /// An unfriendly mood, after which no small talk follows.
  bool cold = false;
  /// Answered by a picture instead of words.
  bool picture = false;
};

class Moods {
 public:
  struct Reading {
    const Mood& mood;
    /// What the message showed or gave, for a line to name: "strawberry".
    std::string thing;
  };

  explicit Moods(const std::filesystem::path& assetsDir);

  /// The mood that most of the message has; of equals, the one that comes later in it.
  Reading Read(const std::string& message) const;
  const std::vector<Mood>& All() const { return moods_; }

 private:
  /// An emoji, or the text of a gift.
  struct Sign {
    std::string text;
    std::string thing;
    std::size_t mood;
  };

  std::size_t IndexOf(const std::string& name) const;

  std::vector<Mood> moods_;
  std::vector<Sign> signs_;
};

}  // namespace veyra::backend
