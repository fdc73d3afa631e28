// A conversation with a model and its configuration, as a JSON file holds them.
#pragma once

#include "services/completions/completion_records.h"

namespace veyra::DataType {

struct ModelConfig {
  std::string model;
  float temperature = 0;
  float presence_penalty = 0;
  float frequency_penalty = 0;
  bool streaming = false;
  std::optional<std::vector<std::string>> stop;
  int maxToken = 0;
  std::optional<std::map<std::string, float>> logit_bias;
};

struct Mask {
  /// The entries "Memory" and "InstructionSummarize" are read.
  std::map<std::string, std::string> context;
  ModelConfig modelConfig;
};

struct Session {
  /// Member names match in any case.
  static Session FromJson(const Json& json);
  Json ToJson() const;

  Mask mask;
  std::vector<ChatMessage> messages;
  /// The file as it was read. What the game has no use for (the character's sheet, the counts) travels with it.
  Json file;
};

}  // namespace veyra::DataType
