/*
 * Translates between the chat-completions records and their JSON. On the way out, absent values
 * become null and WithoutNulls then drops them. On the way in, CreateChatCompletionResponse::Parse
 * reads a whole answer or a single chunk, and CompletionStream::Parse cuts a streamed text into
 * lines and hands each chunk to it. Failures come back as an ApiError inside the result, so
 * callers must look at the error before they use the rest.
 */
#include "services/completions/completion_records.h"

namespace veyra {
namespace {

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

template <class Record>
Json ListOrNull(const std::vector<Record>& records) {
  // Starts as null and not as an empty array, so an empty list stays null and WithoutNulls removes
  // its member.
  Json list;
  for (const auto& record : records) list.Push(record.ToJson());
  return list;
}

std::optional<std::string> OptionalText(const Json& value) {
  return value.IsString() ? std::optional(value.String()) : std::nullopt;
}

// Accepts a count as a number or as text: 12 and "12" both give "12".
std::string CountText(const Json& value) { return value.IsNumber() ? value.Dump() : value.String(); }

std::optional<ApiError> ErrorOf(const Json& answer) {
  const Json& error = answer["error"];
  // An "error" member that is null or false does not count as an error. A "msg" counts only where
  // "choices" is missing, so an answer that carries both is still an answer.
  const bool flagged = !error.IsNull() && error != Json(false);
  if (!flagged && !(answer.Has("msg") && !answer.Has("choices"))) return std::nullopt;
  // The first of these that is text wins. {"error": {"message": "Busy"}} gives "Busy", and so does
  // {"error": "Busy"}; {"error": true} has no text and falls through to the general sentence.
  for (const Json* message : {&answer["msg"], &error["msg"], &error["message"], &error}) {
    if (message->IsString()) return ApiError{message->String()};
  }
  return ApiError{"The service reported an error."};
}

}  // namespace

// ToolCallId must be the id of the call being answered, as it is what ties the result to that
// call.
ChatMessage::ChatMessage(const FunctionResult& result)
    : Role("tool"), Content(result.Value), ToolCallId(result.ToolCallId), Name(result.Name) {}

ChatMessage ChatMessage::FromJson(const Json& json) {
  ChatMessage message;
  message.Role = json["role"].String();
  message.Content = OptionalText(json["content"]);
  for (const Json& call : json["tool_calls"].Items()) {
    const Json& function = call["function"];
    message.ToolCalls.push_back({call["id"].String(), function["name"].String(), OptionalText(function["arguments"])});
  }
  message.ToolCallId = OptionalText(json["tool_call_id"]);
  message.Name = OptionalText(json["name"]);
  return message;
}

Json ChatMessage::ToJson() const {
  Json calls;
  for (const auto& call : ToolCalls) {
    const Json function = Json::Object({{"name", call.Name}, {"arguments", OrNull(call.Arguments)}});
    calls.Push(Json::Object({{"id", call.ToolCallId}, {"type", "function"}, {"function", function}}));
  }
  return Json::Object({{"role", Role},
                       {"content", OrNull(Content)},
                       {"tool_calls", calls},
                       {"tool_call_id", OrNull(ToolCallId)},
                       {"name", OrNull(Name)}})
      .WithoutNulls();
}

const ToolChoice ToolChoice::None{"none"};
const ToolChoice ToolChoice::Auto{"auto"};
const ToolChoice ToolChoice::Required{"required"};

// Without a Function the choice is a bare word such as "auto". With Type "function" and Function
// "roll" it becomes {"type": "function", "function": {"name": "roll"}}.
Json ToolChoice::ToJson() const {
  if (!Function) return Type;
  return Json::Object({{"type", Type}, {"function", Json::Object({{"name", *Function}})}});
}

// Temperature and the two penalties have defaults and are therefore written; reset the optional to
// leave one out.
Json CreateChatCompletionRequest::ToJson() const {
  return Json::Object({{"model", Model},
                       {"messages", ListOrNull(Messages)},
                       {"temperature", OrNull(Temperature)},
                       {"n", N},
                       {"stream", Stream},
                       {"stop", Stop ? Json::ArrayOf(*Stop) : Json()},
                       {"max_tokens", OrNull(MaxTokens)},
                       {"presence_penalty", OrNull(PresencePenalty)},
                       {"frequency_penalty", OrNull(FrequencyPenalty)},
                       {"logit_bias", LogitBias ? Json::Object({LogitBias->begin(), LogitBias->end()}) : Json()},
                       {"user", OrNull(User)},
                       {"system_fingerprint", OrNull(SystemFingerprint)},
                       {"tools", ListOrNull(Tools)},
                       {"tool_choice", ToolChoice ? ToolChoice->ToJson() : Json()}})
      .WithoutNulls();
}

CreateChatCompletionResponse CreateChatCompletionResponse::Parse(std::string_view text) {
  const Json answer = Json::ParseOrNull(text);
  CreateChatCompletionResponse response;
  response.Error = answer.IsObject() ? ErrorOf(answer) : ApiError{"The answer could not be read."};
  response.Warning = OptionalText(answer["warning"]);
  response.Model = answer["model"].String();
  response.Id = answer["id"].String();
  response.Object = answer["object"].String();
  response.Created = answer["created"].Int64();
  for (const Json& choice : answer["choices"].Items()) {
    // Both forms are read from every choice: a whole answer fills Message, a chunk fills Delta,
    // and the other one stays empty.
    response.Choices.push_back({ChatMessage::FromJson(choice["message"]), ChatMessage::FromJson(choice["delta"]),
                                choice["index"].Int(), choice["finish_reason"].String(), choice["logprobs"]});
  }
  const Json& usage = answer["usage"];
  response.Usage = {CountText(usage["prompt_tokens"]), CountText(usage["completion_tokens"]),
                    CountText(usage["total_tokens"])};
  response.SystemFingerprint = answer["system_fingerprint"].String();
  return response;
}

// Keeps nothing between calls, so the caller passes the whole text received so far, not just the
// newest piece. Chunks read before an error stay in the result.
CompletionStream CompletionStream::Parse(std::string_view received, bool finished) {
  constexpr std::string_view kPrefix = "data: ";
  CompletionStream stream;
  while (!received.empty() && !stream.done && !stream.error) {
    // Either character ends a line, so "\r\n" yields one extra empty line, which is skipped below.
    const std::size_t end = received.find_first_of("\r\n");
    if (end == received.npos && !finished) break;
    std::string_view line = received.substr(0, end);
    // The case without a line break needs its own length: npos + 1 wraps to 0, nothing would be
    // removed, and the loop would not end.
    received.remove_prefix(end == received.npos ? received.size() : end + 1);
    // A line without the prefix is parsed all the same, so an error sent as plain one-line JSON is
    // recognised.
    if (line.starts_with(kPrefix)) line.remove_prefix(kPrefix.size());

    if (line.empty() || line.starts_with(':')) continue;  // A colon opens a keep-alive comment.
    // Must come before the JSON reading, which would report this marker as an unreadable answer.
    if (line.starts_with("[DONE]")) {
      stream.done = true;
    } else if (auto chunk = CreateChatCompletionResponse::Parse(line); chunk.Error) {
      stream.error = chunk.Error;
    } else {
      stream.chunks.push_back(std::move(chunk));
    }
  }
  return stream;
}

}  // namespace veyra
