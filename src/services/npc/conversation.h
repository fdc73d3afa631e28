// A conversation with a model and its configuration, as a JSON file holds them.
#pragma once

#include "services/completions/completion_records.h"

namespace veyra::DataType {

struct ModelConfig {
  std::string model;
  float temperature = 0;
  float presence_penalty = 0;
  float frequency_penalty = 0;
  float top_p = 0;
  bool streaming = false;
  std::optional<std::vector<std::string>> stop;
  int maxToken = 0;
  std::optional<std::map<std::string, float>> logit_bias;
};

/// The character's sheet.
struct NPCData {
  std::string name, profession, region, description, knowledge, personalities, role;
  int limit = 0;
  int score = 0;
  std::string iconPath;
  int options = 0;
  std::map<std::string, std::vector<std::string>> memory;
};

struct Mask {
  NPCData data;
  /// The entries "Memory" and "InstructionSummarize" are read.
  std::map<std::string, std::string> context;
  ModelConfig modelConfig;
  std::string lang;
  bool builtin = false;
  std::int64_t createdAt = 0;
  int id = 0;
};

struct Stat {
  int tokenCount = 0;
  int workCount = 0;
  int charCount = 0;
};

/// The dialogue goes by the mask's context and model and by the messages; the rest travels with the file.
struct Session {
  /// Member names match in any case.
  static Session FromJson(const Json& json);
  Json ToJson() const;

  std::string id;
  Mask mask;
  Stat stat;
  std::vector<ChatMessage> messages;
};

}  // namespace veyra::DataType
