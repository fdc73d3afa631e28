// The chat-completions proxy. No model stands behind it: answers are written lines picked by keyword, and tool calls
// whose arguments are filled in from the tool's schema.
#include <algorithm>

#include "backend/core/crypto.h"
#include "backend/core/text.h"
#include "backend/routes/routes.h"

namespace veyra::backend {
namespace {

// A rough measure for the usage figures: 200 bytes of JSON count as 50 tokens.
constexpr std::size_t kCharactersPerToken = 4;
constexpr std::size_t kSummaryWords = 30;
// Every tool's name is sought in the last message while other requests wait.
constexpr std::size_t kMaxTools = 128;
constexpr std::size_t kMaxToolNameLength = 64;
constexpr std::size_t kMaxMessageLength = 32000;

// The written lines, read once from the data file. Rules are tried in their order, so a narrow
// rule has to stand before a broad one. There must be at least one fallback, as WrittenAnswer
// divides by their number.
struct Script {
  struct Rule {
    std::vector<std::string> keywords;
    std::string answer;
  };

  explicit Script(const DataEntry& data)
      : fallbacks(data["fallbacks"].Texts()),
        afterTool(data["afterTool"].Text()),
        summary(data["summary"].Text()),
        argumentText(data["argumentText"].Text()),
        argumentList(data["argumentList"].Texts()) {
    for (const DataEntry& rule : data["rules"].List())
      rules.push_back({rule["keywords"].Texts(), rule["answer"].Text()});
  }

  std::vector<Rule> rules;
  std::vector<std::string> fallbacks;
  std::string afterTool;
  std::string summary;
  std::string argumentText;
  std::vector<std::string> argumentList;
};

Json ProxyError(const Refusal& refusal) { return Json::Object({{"msg", std::string("error: ") + refusal.what()}}); }

/// The key is the prefix followed by the player's access token.
void WithProxyKey(Call& call) {
  const std::string key = call.BearerToken();
  const std::string& prefix = call.backend.keys.chatProxyPrefix;
  // A key without the prefix is passed on as an empty token, so a bare access token does not count
  // as a key.
  call.user = call.backend.accounts.Authenticate(key.starts_with(prefix) ? key.substr(prefix.size()) : "");
}

/// Each word with the blank that follows it.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start < text.size(); start += words.back().size()) {
    // Takes the text up to and including the next blank: "hi you" gives "hi " and "you". At the
    // end there is no blank, and substr clips the extra character. Each piece holds at least one
    // character, so the loop advances, and the pieces joined give the text again, which Stream
    // relies on.
    words.push_back(text.substr(start, std::min(text.find(' ', start), text.size()) - start + 1));
  }
  return words;
}

std::string Summarize(const Script& script, const std::string& text) {
  auto words = Words(text);
  // Only ever shortens: a text of 12 words keeps its 12, one of 50 keeps the first 30.
  words.resize(std::min(words.size(), kSummaryWords));
  std::string summary = script.summary;
  for (const std::string& word : words) summary += word;
  return summary;
}

// Tries the cases in a fixed order: a tool's result, a request for a summary, the first rule with
// a matching keyword, and last a fallback.
std::string WrittenAnswer(const Script& script, const std::vector<Json>& messages, bool offersTools) {
  if (messages.back()["role"].String() == "tool") return script.afterTool;
  const std::string said = messages.back()["content"].String();
  // A request for a summary is an instruction that asks for one, followed by the text alone.
  if (!offersTools && messages.size() == 2 && Contains(ToLower(messages.front()["content"].String()), "summar")) {
    return Summarize(script, said);
  }
  // Only the message is put in lower case, so a keyword with a capital would not match. Keywords
  // are also found inside words: "hi" matches "this".
  const std::string lower = ToLower(said);
  for (const Script::Rule& rule : script.rules) {
    if (std::ranges::any_of(rule.keywords, [&](auto& word) { return Contains(lower, word); })) return rule.answer;
  }
  // The length of the message picks the line, so the same message gets the same answer. With 3
  // fallbacks, a message of 10 bytes gets the one at index 1.
  return script.fallbacks[said.size() % script.fallbacks.size()];
}

/// The tool that the request demands, or the one whose last word the player said ("gift" for GiveGift); else null.
Json ChooseTool(const Json& body) {
  const Json& choice = body["tool_choice"];
  // Complete has already refused a request without messages, so there is a last one.
  const Json& last = body["messages"].Items().back();
  if (choice.String() == "none") return {};
  // Only a player's words can call for a tool. After a tool's result this is empty, so the result
  // does not set off another call.
  const std::string said = last["role"].String() == "user" ? ToLower(last["content"].String()) : "";
  for (const Json& tool : body["tools"].Items()) {
    const std::string name = RequireText(tool["function"], "name", kMaxToolNameLength);
    // The last capital starts the keyword: in "GiveGift" it is at 4, which leaves "gift". A name
    // without capitals is used whole.
    const auto lastWord = name.find_last_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::string keyword = ToLower(name.substr(lastWord == name.npos ? 0 : lastWord));
    // A choice given as an object must match the full name, whatever the player said; otherwise
    // the first tool whose keyword occurs in the message is taken.
    if (choice.IsObject() ? name == choice["function"]["name"].String() : Contains(said, keyword)) {
      return tool["function"];
    }
  }
  if (choice.IsObject()) throw Refusal(kBadRequest, "The chosen tool is not among the tools");
  // "required" falls back on the first tool. In the other cases null is returned, and Compose
  // writes an answer instead.
  return choice.String() == "required" ? body["tools"].At(0)["function"] : Json();
}

// Makes up a value that fits the schema, calling itself for items and properties. An enum goes
// before the type, as only its own values are allowed. A type not named here is treated as an
// object, so {"properties": {"amount": {"type": "integer"}}} becomes {"amount": 1}.
Json SampleValue(const Script& script, const Json& schema) {
  if (!schema["enum"].Items().empty()) return schema["enum"].At(0);
  const std::string type = schema["type"].String();
  if (type == "string") return script.argumentText;
  if (type == "integer" || type == "number") return 1;
  if (type == "boolean") return true;
  if (type == "array") {
    const Json item = SampleValue(script, schema["items"]);
    // A list of free texts gets the whole written list; any other list gets a single sample item.
    return item == Json(script.argumentText) ? Json::ArrayOf(script.argumentList) : Json::Array().Push(item);
  }
  std::vector<Json::Member> members;
  for (const auto& [name, property] : schema["properties"].Members())
    members.emplace_back(name, SampleValue(script, property));
  return Json::Object(std::move(members));
}

Json Compose(const Script& script, const Json& body) {
  const Json tool = ChooseTool(body);
  if (tool.IsNull()) {
    const std::string answer = WrittenAnswer(script, body["messages"].Items(), body.Has("tools"));
    return Json::Object({{"role", "assistant"}, {"content", answer}});
  }
  // In this protocol the arguments travel as a string that holds JSON, hence the Dump.
  const Json function =
      Json::Object({{"name", tool["name"]}, {"arguments", SampleValue(script, tool["parameters"]).Dump()}});
  const Json toolCall =
      Json::Object({{"index", 0}, {"id", "call_" + RandomCode()}, {"type", "function"}, {"function", function}});
  return Json::Object({{"role", "assistant"}, {"content", nullptr}, {"tool_calls", Json::Array().Push(toolCall)}});
}

// Takes the answer by value, so Stream can use the same head again for each event.
Json WithChoice(Json answer, const char* key, const Json& message, const Json& finishReason) {
  const Json choice = Json::Object({{"index", 0}, {key, message}, {"finish_reason", finishReason}});
  answer.Set("choices", Json::Array().Push(choice));
  return answer;
}

// Writes all events into one string, which is sent as a single reply. "hi you" gives an opening
// with the role and empty content, then "hi ", then "you", then an empty delta with the finish
// reason, and at last the closing mark.
Reply Stream(const Json& head, const Json& message, const char* finishReason) {
  std::string events;
  const auto send = [&](const Json& delta, const Json& finish) {
    events += "data: " + WithChoice(head, "delta", delta, finish).Dump() + "\n\n";
  };
  Json opening = message;
  // The text follows word by word, so the opening must not carry it as well. A tool call has null
  // content and goes out whole in the opening.
  if (message["content"].IsString()) opening.Set("content", "");
  send(opening, nullptr);
  for (const std::string& word : Words(message["content"].String())) send(Json::Object({{"content", word}}), nullptr);
  send(Json::Object(), finishReason);
  return {"text/event-stream", events + "data: [DONE]\n\n"};
}

// Checks the limits before Compose, which reads the last message and searches it once for each
// tool. Then it wraps the message either as a stream of chunks or as one answer with usage
// figures.
Reply Complete(const Script& script, Call& call) {
  const Json body = call.Body();
  if (body["messages"].Items().empty()) throw Refusal(kBadRequest, "The request has no messages");
  if (body["tools"].Items().size() > kMaxTools) throw Refusal(kBadRequest, "The request has too many tools");
  if (body["messages"].Items().back()["content"].String().size() > kMaxMessageLength) {
    throw Refusal(kBadRequest, "The message is too long");
  }
  const bool streamed = body["stream"].Bool();
  const Json message = Compose(script, body);
  const char* finishReason = message.Has("tool_calls") ? "tool_calls" : "stop";
  const Json head = Json::Object({{"id", "chatcmpl-" + RandomCode()},
                                  {"object", streamed ? "chat.completion.chunk" : "chat.completion"},
                                  {"created", call.backend.Now()},
                                  {"model", RequireText(body, "model")}});
  if (streamed) return Stream(head, message, finishReason);

  // The estimate covers the JSON around the texts too, as it is taken from the dumped messages.
  const std::size_t read = body["messages"].Dump().size() / kCharactersPerToken;
  const std::size_t written = message.Dump().size() / kCharactersPerToken;
  Json answer = WithChoice(head, "message", message, finishReason);
  answer.Set("usage",
             Json::Object({{"prompt_tokens", read}, {"completion_tokens", written}, {"total_tokens", read + written}}));
  return answer;
}

}  // namespace

void AddCompletionRoutes(Router& router, Backend& backend) {
  // The script is loaded when the route is added and lives in the handler, which only reads it.
  router.Serve("/api/openai/v1", ProxyError)
      .Post("/chat/completions", WithProxyKey,
            [script = Script(backend.Data("completions.json"))](Call& call) { return Complete(script, call); });
}

}  // namespace veyra::backend
