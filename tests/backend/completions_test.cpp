/*
 * Tests the chat completions route as a client of the OpenAI format would use it: plain answers,
 * streamed answers, tool calls and refusals. Requests go through one helper that adds the model, a
 * single user message and the prefixed token. Replies are read through nested keys, where a
 * missing tool call has to come out as null.
 */
#include <sstream>

#include "services_test.h"

namespace veyra::backend {
namespace {

constexpr const char* kRoute = "/api/openai/v1/chat/completions";

class CompletionsTest : public ServicesTest {
 protected:
  // The model and the message are set after the extra members, so a caller can add fields such as
  // the tools but cannot replace these two.
  Response Ask(const std::string& text, std::vector<Json::Member> more = {}) {
    Json request = Json::Object(std::move(more));
    request.Set("model", "any");
    request.Set("messages", Json::Array().Push(Json::Object({{"role", "user"}, {"content", text}})));
    return Post({.token = Setting("ChatProxyKeyPrefix") + ada.token}, kRoute, request);
  }

  const Player ada = SignUp("ada");
};

TEST_F(CompletionsTest, AStreamCarriesThePlainAnswerInPieces) {
  const Response plain = Ask("Hello there");
  const std::string answer = plain["choices"].At(0)["message"]["content"].String();
  EXPECT_TRUE(answer.starts_with("Good evening"));
  EXPECT_GT(plain["usage"]["completion_tokens"].Int(), 0);

  // The same question is asked again, so the joined pieces match only if the answer does not vary
  // between calls.
  std::istringstream events(Ask("Hello there", {{"stream", true}}).body);
  std::string line, joined;
  int pieces = 0;
  // Blank lines separate the events, and the six characters cut off below are the "data: " prefix.
  // If the stream ends without its closing mark, the line is left empty and the check after the
  // loop fails.
  while (std::getline(events, line) && line != "data: [DONE]") {
    if (line.empty()) continue;
    joined += Json::Parse(line.substr(6)).value()["choices"].At(0)["delta"]["content"].String();
    ++pieces;
  }
  EXPECT_EQ(line, "data: [DONE]");
  EXPECT_EQ(joined, answer);
  EXPECT_GT(pieces, 3);
}

TEST_F(CompletionsTest, AToolIsCalledWhenNamedOrDemanded) {
  const Json tools = *Json::Parse(R"([
    {"type": "function", "function": {"name": "GiveGift", "parameters": {"type": "object", "properties": {
      "dialogue": {"type": "string"}, "count": {"type": "integer"}}}}},
    {"type": "function", "function": {"name": "GiveTrivia", "parameters": {"type": "object", "properties": {
      "answers": {"type": "array", "items": {"type": "string"}}}}}}])");
  const auto called = [&](const std::string& text, const Json& choice) {
    const Response response = Ask(text, {{"tools", tools}, {"tool_choice", choice}});
    return response["choices"].At(0)["message"]["tool_calls"].At(0)["function"];
  };
  const Json trivia = called("Some trivia, please", nullptr);
  EXPECT_EQ(trivia["name"], "GiveTrivia");
  // The arguments arrive as JSON inside a string, hence the second parse. Finding a text at index
  // 1 means at least two answers were made up for the array.
  EXPECT_TRUE(Json::Parse(trivia["arguments"].String()).value()["answers"].At(1).IsString());
  // Nothing in the message names a tool, so "required" alone forces the call.
  const Json gift = called("Hello", "required");
  EXPECT_EQ(Json::Parse(gift["arguments"].String()).value()["count"], 1);
  // A tool given as the choice outranks the text, which names the other one.
  EXPECT_EQ(called("A gift", tools.At(1))["name"], "GiveTrivia");
  EXPECT_TRUE(called("Hello", "auto").IsNull());
  EXPECT_TRUE(called("A gift", "none").IsNull());
}

TEST_F(CompletionsTest, ErrorsCarryAMessage) {
  // The token is valid, but this route wants it behind the prefix.
  const Response unprefixed = Post(ada, kRoute, Json::Object());
  EXPECT_EQ(unprefixed.status, 401);
  EXPECT_TRUE(unprefixed["msg"].IsString());
  EXPECT_EQ(Post({.token = Setting("ChatProxyKeyPrefix") + ada.token}, kRoute, Json::Object()).status, 400);
  EXPECT_EQ(Ask(std::string(100'000, 'a')).status, 400);
  const Json tool = *Json::Parse(R"({"function": {"name": "Wave"}})");
  EXPECT_EQ(Ask("Hello", {{"tools", Json::Array(std::vector(1000, tool))}}).status, 400);
}

}  // namespace
}  // namespace veyra::backend
