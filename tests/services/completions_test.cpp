/*
 * Tests the chat client, the tools a model may call and the memory bank that stores thoughts.
 * Client tests send through `Ask`, which turns the callbacks into one string, so answers and
 * errors compare in the same way. Tool tests follow a `ChatFunction` from its JSON description to
 * the conversion of its arguments and the call. Only the client and memory bank tests need a
 * running game.
 */
#include "platform/files.h"
#include "services/completions/function_invoker.h"
#include "services/completions/memory_bank_manager.h"
#include "services/completions/open_ai_api.h"
#include "services/session/supabase_manager.h"
#include "support/test_game.h"

namespace veyra {
namespace {

constexpr const char* kProxy = "/api/openai/v1/chat/completions";

/// "said: …" or "error: …", once for each callback that ends the call.
std::string Ask(TestGame& game, const OpenAIApi& api, bool streamed = false) {
  const CreateChatCompletionRequest request{.Model = "m", .Messages = {{"hello", "user"}}, .MaxTokens = 9};
  // Callbacks append to `outcome` instead of assigning, so a call that ended twice would show both
  // endings.
  std::string outcome, pieces;
  const auto onError = [&](const ApiError& error) { outcome += "error: " + error.Message; };
  const auto onAnswer = [&](const auto& answer) { outcome += "said: " + *answer.Choices.at(0).Message.Content; };
  const auto onChunks = [&](const auto& chunks) {
    // Each callback brings all chunks received so far and not just the new ones, so the text is
    // rebuilt from the start.
    pieces.clear();
    for (const auto& chunk : chunks) pieces += chunk.Choices.at(0).Delta.Content.value_or("");
  };
  game.Await(streamed ? api.CreateChatCompletionAsync(
                            request, onChunks, [&] { outcome += "said: " + pieces; }, onError)
                      : api.CreateChatCompletion(request, onAnswer, onError));
  return outcome;
}

TEST(Completions, EachRequestCarriesTheTokenOfThatMoment) {
  TestGame game({.signedIn = true});
  const OpenAIApi api;
  const std::string prefix = "Bearer " + Setting("ChatProxyKeyPrefix");
  EXPECT_TRUE(Ask(game, api).starts_with("said: "));
  // The same `api` object is used before and after signing out, so a token remembered at
  // construction would be noticed.
  EXPECT_EQ(game.server().Last(kProxy).Header("Authorization"), prefix + *SupabaseManager::Instance->GetAccessToken());
  // Compared as text to fix the order of the fields and the ".0" of whole decimals. Optional
  // fields that are not set are left out.
  EXPECT_EQ(game.server().Last(kProxy).body,
            R"({"model":"m","messages":[{"role":"user","content":"hello"}],"temperature":1.0,"n":1,"stream":false,)"
            R"("max_tokens":9,"presence_penalty":0.0,"frequency_penalty":0.0})");

  game.SignOut();
  EXPECT_TRUE(Ask(game, api).starts_with("error: "));
  // Signed out, the request still goes out, with the prefix and no token after it.
  EXPECT_EQ(game.server().Last(kProxy).Header("Authorization"), prefix);
}

TEST(Completions, AnAnswerIsAnErrorByItsStatusOrItsShapeAndNotByItsWords) {
  // Makes one event of the stream, closed by a blank line. The text is inserted unescaped, so it
  // must not contain quotes or backslashes.
  const auto chunk = [](std::string text) {
    return R"(data: {"choices":[{"delta":{"content":")" + text + "\"}}]}\n\n";
  };
  // The word "error" inside an answer does not make it one, and "[DONE]" as content does not end a
  // stream; only the bare data line does. A stream without that line has broken off, even if text
  // arrived. When a failed answer carries no message, the status line is used instead.
  const struct {
    bool streamed;
    int status;
    std::string body, outcome;
  } cases[] = {
      {false, 200, R"({"choices":[{"message":{"content":"my error"}}]})", "said: my error"},
      {false, 200, R"({"msg":"over quota"})", "error: over quota"},
      {false, 429, R"({"error":true,"msg":"slow down"})", "error: slow down"},
      {false, 500, R"({"choices":[{"message":{"content":"hi"}}]})", "error: HTTP/1.1 500"},
      {false, 200, "", "error: The answer could not be read."},
      {true, 200, chunk("an error ") + chunk("[DONE]") + "data: [DONE]", "said: an error [DONE]"},
      {true, 200, chunk("a"), "error: The answer broke off."},
      {true, 200, chunk("a") + R"(data: {"error":{"message":"overloaded"}})", "error: overloaded"},
      {true, 401, R"({"msg":"who?"})", "error: who?"},
  };
  TestGame game;
  for (const auto& [streamed, status, body, outcome] : cases) {
    game.server().Answer(kProxy, status, body);
    // Only the beginning is compared, since an error taken from the status line may go on after
    // the code.
    EXPECT_EQ(Ask(game, OpenAIApi("key"), streamed).substr(0, outcome.size()), outcome) << body;
  }
}

TEST(Completions, AHalfLineOfAStreamWaitsForItsEnd) {
  // The first line is complete and gives one chunk. The second is cut inside its JSON, which must
  // count neither as an error nor as the end.
  const auto stream = CompletionStream::Parse("data: {\"choices\":[]}\r\ndata: {\"choi", false);
  EXPECT_EQ(stream.chunks.size(), 1u);
  EXPECT_FALSE(stream.error || stream.done);
}

// Returns its arguments unchanged, so a test sees exactly what the conversion made of them.
// "level" is required, while the other two are optional and have defaults.
ChatFunction EchoTool() {
  return {.Name = "Echo",
          .Parameters = {{{ToolType::Byte, "level", "Ignored"},
                          {ToolType::EnumOf({"Calm", "Stormy"}), "sea", "", true, Json("Calm")},
                          {ToolType::ArrayOf(ToolType::String), "words", {}, true, Json::Array()}}},
          .Callback = [](const Json& arguments, std::stop_token) { return arguments; }};
}

TEST(Completions, AToolIsDescribedByItsDeclaredTypes) {
  // A byte's range text replaces the description given, hence "Ignored". An empty description
  // stays empty, but one that is not set becomes "Default". Only the parameter without a default
  // is listed as required.
  EXPECT_EQ(EchoTool().ToJson(), *Json::Parse(R"({"type":"function","function":{"name":"Echo","parameters":{
    "type":"object","properties":{
      "level":{"type":"integer","description":"8-bit unsigned integer from 0 to 255"},
      "sea":{"type":"object","description":"","enum":["Calm","Stormy"]},
      "words":{"type":"array","description":"Default","items":{"type":"string","description":"Default"}}},
    "required":["level"]}}})"));
}

TEST(Completions, AToolsArgumentsAreConvertedAndEveryFailureIsReportedAsOne) {
  // Values are converted to the declared type: "7" becomes 7, 2 becomes "2", and "STORMY" takes
  // the spelling of the enum. Missing optional ones get their defaults. 256 is one more than a
  // byte holds. Failures come back as JSON with "Error", in the place of the tool's result.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {R"({"level":"7","sea":"STORMY","words":["a",2]})", R"({"level":7,"sea":"Stormy","words":["a","2"]})"},
      {R"({"level":7})", R"({"level":7,"sea":"Calm","words":[]})"},
      {"{}", R"({"Error":"You must provide a value for the required parameter 'level'."})"},
      {R"({"level":256})", R"({"Error":"Value '256' is not valid for parameter 'level'. Expected type: 'byte'."})"},
      {R"({"level":1,"sea":"Wet"})", R"({"Error":"Value 'Wet' is not a valid enum member for parameter 'sea'."})"},
      {"{\"level\"", R"({"Error":"The arguments are not a JSON object."})"},
      {std::nullopt, R"({"Error":"Arguments are null"})"},
  };
  for (const auto& [arguments, result] : cases) {
    int errors = 0;
    EXPECT_EQ(FunctionInvoker::InvokeAsync(EchoTool(), arguments, [&](const std::exception&) { ++errors; }), result);
    // The error callback runs once for a failure and not at all for a success.
    EXPECT_EQ(errors, result.starts_with(R"({"Error")") ? 1 : 0) << result;
  }
}

TEST(Completions, ATextArgumentMustHaveItsTypesForm) {
  // "é" counts as one character although it has two bytes in UTF-8, and 75 minutes are out of
  // range even though the text has the right shape.
  const std::tuple<ToolType, const char*, const char*> cases[] = {
      {ToolType::Char, "é", "ab"},
      {ToolType::Uri, "https://example.com/a", "example"},
      {ToolType::Guid, "0123abcd-0123-ABCD-0123-0123456789ab", "0123abcd-0123"},
      {ToolType::DateTime, "2026-03-14T09:26:53", "tomorrow"},
      {ToolType::TimeSpan, "01:30:00", "01:75:00"},
  };
  for (const auto& [type, good, bad] : cases) {
    EXPECT_TRUE(type.Convert(good)) << good;
    EXPECT_FALSE(type.Convert(bad)) << bad;
  }
}

TEST(Completions, TheMemoryBankKeepsEachThoughtOnceAndStaysInItsFolder) {
  TestGame game;
  auto& bank = game.NewNode().Add<MemoryBankManager>();
  // The second "a" is dropped, leaving indexes 0 and 1, so 2 is the first one out of range.
  for (const char* thought : {"a", "b", "a"}) bank.UpdateMemoryBank("hi", thought);
  EXPECT_THROW(bank.RemoveFromMemoryBank("hi", 2), std::out_of_range);
  // An unknown key throws in the same way as a bad index.
  EXPECT_THROW(bank.RemoveFromMemoryBank("bye", 0), std::out_of_range);
  bank.SaveToDisk("ann");
  EXPECT_EQ(game.File("Resources/MemoryBank/ann.json"), R"({"hi":["a","b"]})");
  // The name becomes part of a path, so one that climbs out of the folder is refused.
  EXPECT_THROW(bank.SaveToDisk("../../save"), FileError);
}

}  // namespace
}  // namespace veyra
