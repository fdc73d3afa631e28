// The requests and answers of the chat-completions service, and their JSON forms. Absent members are not written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "services/completions/chat_function.h"

namespace veyra {

/// One call of a tool, as the model asked for it.
struct FunctionCall {
  std::string ToolCallId;
  std::string Name;
  /// JSON text, as the model sent it.
  std::optional<std::string> Arguments;
};

struct FunctionResult {
  std::string ToolCallId;
  std::string Name;
  std::string Value;
};

struct ChatMessage {
  ChatMessage() = default;
  ChatMessage(std::string message, std::string role) : Role(std::move(role)), Content(std::move(message)) {}
  explicit ChatMessage(const FunctionResult& result);

  static ChatMessage FromJson(const Json& json);
  Json ToJson() const;

  std::string Role;
  std::optional<std::string> Content;
  std::vector<FunctionCall> ToolCalls;
  std::optional<std::string> ToolCallId;
  std::optional<std::string> Name;
};

/// Whether the model may, must or must not call a tool, or which one it must call.
struct ToolChoice {
  static const ToolChoice None;
  static const ToolChoice Auto;
  static const ToolChoice Required;

  Json ToJson() const;

  std::string Type;
  std::optional<std::string> Function = {};
};

struct CreateChatCompletionRequest {
  Json ToJson() const;

  std::string Model;
  std::vector<ChatMessage> Messages;
  std::optional<float> Temperature = 1;
  int N = 1;
  bool Stream = false;
  std::optional<std::vector<std::string>> Stop;
  std::optional<int> MaxTokens;
  std::optional<float> PresencePenalty = 0;
  std::optional<float> FrequencyPenalty = 0;
  std::optional<std::map<std::string, float>> LogitBias;
  std::optional<std::string> User;
  std::optional<std::string> SystemFingerprint;
  /// Not written when empty.
  std::vector<ChatFunction> Tools;
  std::optional<veyra::ToolChoice> ToolChoice;
};

struct ApiError {
  std::string Message;
};

struct ChatChoice {
  ChatMessage Message;
  /// The piece that one chunk of a streamed answer adds.
  ChatMessage Delta;
  int Index = 0;
  std::string FinishReason;
  Json Logprobs;
};

struct Usage {
  std::string PromptTokens;
  std::string CompletionTokens;
  std::string TotalTokens;
};

struct CreateChatCompletionResponse {
  /// Reads a whole answer or one chunk. `Error` is set for an error answer, which is known by its members and never by
  /// its words, and for a text that is no JSON object.
  static CreateChatCompletionResponse Parse(std::string_view text);

  std::optional<ApiError> Error;
  std::optional<std::string> Warning;
  std::string Model;
  std::string Id;
  std::string Object;
  std::int64_t Created = 0;
  std::vector<ChatChoice> Choices;
  veyra::Usage Usage;
  std::string SystemFingerprint;
};

/// What has arrived of a streamed answer.
struct CompletionStream {
  /// A last line without its line break is left for later, unless the transfer has `finished`.
  static CompletionStream Parse(std::string_view received, bool finished);

  std::vector<CreateChatCompletionResponse> chunks;
  std::optional<ApiError> error;
  /// The end marker was seen.
  bool done = false;
};

}  // namespace veyra
