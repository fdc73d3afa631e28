/*
 * Drives a chat model turn by turn over one list of messages, headed by the instruction and the
 * memory. SetData and Init write that head, and Send appends the player's text and hands the list
 * over with the tools. The answer comes back through HandleResponseComplete, which either passes
 * its words on or runs the tool it asks for and appends the result. Tool calls also check the
 * token count, and past the limit a summary takes the memory's place. The session must be loaded
 * before SetData, because the memory and the model's settings come from its mask.
 */
#include "services/npc/chat_model.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/utf8.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "services/completions/function_invoker.h"
#include "services/completions/memory_bank_manager.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

// The memory's index in the list; it must match the order in which Init writes the head.
constexpr std::size_t kMemoryMessage = 1;
constexpr const char* kSummaryModel = "gpt-3.5-turbo";

/// The members' names are the roles as the service knows them.
enum class ChatMessageDialogueRole { system, user, assistant };

std::string Role(ChatMessageDialogueRole role) { return std::string(GetNameOfEnum(role)); }

}  // namespace

// A missing asset reads as empty text, which fails to parse, so both cases end in the same error.
// The throw comes before the assignment and leaves the current session as it was.
void LLMModel::LoadJson() {
  const std::string file = "text/" + path + "/config.json";
  const auto json = Json::Parse(ReadAsset(file).value_or(""));
  if (!json) throw std::runtime_error(file + " is missing or is not JSON");
  currentSession = DataType::Session::FromJson(*json);
}

void LLMModel::SaveJson() const { WriteFileSafely(DataPath(path), currentSession.ToJson().Dump()); }

void ChatGPTModel::SetData(OnlineNPC& npc) {
  // Init takes the tools from `_npc`, and an instruction may be built from it, so it is set first.
  _npc = npc;
  Init();
}

void ChatGPTModel::Init() {
  SetListFunctions(_npc->ChatFunctions());
  // Assigning the whole list drops the previous dialogue. A context without "Memory" gives an
  // empty message, which still holds the place at index 1.
  currentSession.messages = {{MakeInstruction(), Role(ChatMessageDialogueRole::system)},
                             {currentSession.mask.context["Memory"], Role(ChatMessageDialogueRole::system)}};
}

void ChatGPTModel::UpdateMemory(const std::string& memory) {
  // After Reset the list is empty, and the new memory is dropped rather than written out of range.
  if (currentSession.messages.size() > kMemoryMessage) currentSession.messages[kMemoryMessage].Content = memory;
}

void ChatGPTModel::SetToolChoice(const std::optional<std::string>& nameTool) {
  _toolChoice.reset();
  if (!nameTool) return;
  // A name is first taken for a tool's and then replaced if it equals a shared choice's type:
  // "auto" ends as ToolChoice::Auto, while "GiveGift" stays a function choice.
  _toolChoice = ToolChoice{"function", nameTool};
  for (const ToolChoice& shared : {ToolChoice::None, ToolChoice::Required, ToolChoice::Auto}) {
    if (shared.Type == *nameTool) _toolChoice = shared;
  }
}

void ChatGPTModel::Send() {
  const std::string content = MakeContent();
  currentSession.messages.emplace_back(content, Role(ChatMessageDialogueRole::user));
  // Counts decoded characters, not bytes: "héllo" adds 5, though it takes 6 bytes in UTF-8.
  countToken += std::ssize(DecodeUtf8(content));

  const DataType::ModelConfig& config = currentSession.mask.modelConfig;
  const CreateChatCompletionRequest request{.Model = config.model,
                                            .Messages = currentSession.messages,
                                            .Temperature = config.temperature,
                                            .Stream = config.streaming,
                                            .Stop = config.stop,
                                            .MaxTokens = config.maxToken,
                                            .PresencePenalty = config.presence_penalty,
                                            .FrequencyPenalty = config.frequency_penalty,
                                            .LogitBias = config.logit_bias,
                                            .Tools = _listFunction,
                                            .ToolChoice = _toolChoice};
  StartTask(openai.CreateChatCompletion(request, std::bind_front(&ChatGPTModel::HandleResponseComplete, this),
                                        std::bind_front(&ChatGPTModel::HandleAPIError, this)));
}

void ChatGPTModel::HandleResponseComplete(const CreateChatCompletionResponse& response) {
  currentResponse = response;
  if (response.Choices.empty()) return LogError("The answer has no choices");
  const ChatMessage& message = response.Choices.front().Message;
  // Words win over tools: an answer that carries both is shown, and its tool call is not run.
  if (const std::string content = message.Content.value_or(""); !content.empty()) {
    currentSession.messages.emplace_back(content, Role(ChatMessageDialogueRole::assistant));
    OnReceivingMessageComplete(content);
  } else if (!message.ToolCalls.empty()) {
    HandleToolCall();
  } else {
    LogError("The answer has neither words nor a tool call");
  }
}

void ChatGPTModel::HandleToolCall() {
  ChatMessage& call = currentSession.messages.emplace_back();
  call.Role = Role(ChatMessageDialogueRole::assistant);
  // Only the first call is run and answered, so only that one is recorded; the service expects a
  // result for each call in the history.
  call.ToolCalls = {CurrentCall()};
  countToken += std::max(0, Json::ParseOrNull(currentResponse.Usage.CompletionTokens).Int());
  KeepToBudget();
  CallTool(CurrentCall().Arguments);
  // Comes last, so that an override which trims the list removes the call together with its
  // result.
  OnReceivingFunctionCalling();
}

void ChatGPTModel::CallTool(const std::optional<std::string>& arguments) {
  const std::string& name = CurrentCall().Name;
  // Searches from the back, so of two tools with the same name the later one is called. Case is
  // ignored: "givegift" finds "GiveGift".
  const auto found = std::find_if(_listFunction.rbegin(), _listFunction.rend(),
                                  [&](const ChatFunction& tool) { return EqualsIgnoreCase(tool.Name, name); });
  if (found == _listFunction.rend()) return LogInfo("Function {0} not valid in {1}", name, _listFunction.size());
  const ChatFunction tool = *found;  // A tool may start another conversation, which replaces the list.
  SendResultFunctionBack(
      FunctionInvoker::InvokeAsync(tool, arguments, std::bind_front(&ChatGPTModel::CatchingError, this)));
}

void ChatGPTModel::CatchingError(const std::exception&) {
  const auto& bank = MemoryBankManager::Instance;
  const auto stored = bank ? bank->TryRetrieveFromMemoryBank(input) : std::nullopt;
  if (!stored || stored->empty()) return LogError("Out of memory");
  const int pick = Rng().Int(0, static_cast<int>(stored->size()));
  // Taken out before the retry, because a failing retry comes back here and must not meet the same
  // arguments again.
  bank->RemoveFromMemoryBank(input, pick);
  CallTool((*stored)[pick]);
}

void ChatGPTModel::SendResultFunctionBack(const std::string& result) {
  currentSession.messages.emplace_back(FunctionResult{CurrentCall().ToolCallId, CurrentCall().Name, result});
}

// With a `maxToken` of 1000 nothing happens below 900. From there on, a tool call without a kept
// summary requests one, and a call that finds one puts it in place again. The exchange empties
// `Summarized` in either case, even below the limit, so a summary serves one tool call at most.
void ChatGPTModel::KeepToBudget() {
  const std::string summary = std::exchange(Summarized, {});
  if (countToken < TOKEN_MAXIMUM_THRESHOLD * currentSession.mask.modelConfig.maxToken) return;
  if (summary.empty()) {
    StartTask(Summarize());
  } else {
    SummarizeDialogue(summary);
  }
}

Task<> ChatGPTModel::Summarize() {
  if (currentSession.messages.size() <= kMemoryMessage) co_return;
  CreateChatCompletionRequest request;
  request.Model = kSummaryModel;
  request.MaxTokens = currentSession.mask.modelConfig.maxToken;
  request.Messages.emplace_back(currentSession.mask.context["InstructionSummarize"],
                                Role(ChatMessageDialogueRole::system));
  request.Messages.emplace_back(currentSession.messages[kMemoryMessage].Content.value_or(""),
                                Role(ChatMessageDialogueRole::user));

  std::string summary;
  const auto onResponse = [&](const std::vector<CreateChatCompletionResponse>& chunks) {
    // The text is rebuilt from the list on every call, so a list that repeats earlier chunks does
    // not double it: "a", then "a" and "b", gives "ab".
    summary.clear();
    for (const auto& chunk : chunks) {
      if (!chunk.Choices.empty()) summary += chunk.Choices.front().Delta.Content.value_or("");
    }
  };
  const auto onComplete = [&] {
    Summarized = summary;
    SummarizeDialogue(summary);
  };
  const auto onError = [](const ApiError& error) { Log(LogLevel::Info, error.Message); };
  // The callbacks refer to the local `summary`, which lives in this coroutine's frame; awaiting
  // here keeps it alive for them. The token lets OnDestroy stop the request.
  co_await openai.CreateChatCompletionAsync(request, onResponse, onComplete, onError, token.get_token());
}

void ChatGPTModel::SummarizeDialogue(const std::string& summary) {
  auto& messages = currentSession.messages;
  // The conversation may have been reset while the summary was under way; an empty list stays
  // empty.
  if (messages.empty()) return;
  // Only ever grows the list, so that the memory's index exists: one message becomes two, five
  // stay five.
  messages.resize(std::max(messages.size(), kHeadMessages));
  messages[kMemoryMessage] = ChatMessage("###SUMMARIZE:###\n" + summary, Role(ChatMessageDialogueRole::system));
}

}  // namespace veyra
