// Holds a conversation with a model: sends the player's text, calls the tool that the model picks, and shortens the
// dialogue by a summary when the token budget runs low.
#pragma once

#include "engine/component.h"
#include "services/completions/open_ai_api.h"
#include "services/npc/conversation.h"
#include "services/npc/npc.h"

namespace veyra {

class LLMModel : public Component {
 public:
  DataType::Session currentSession;
  /// The configuration's folder under assets/text.
  std::string path;
  /// The player's current text.
  std::string input;

  virtual void Init() = 0;
  virtual void SetInput(const std::string& text) = 0;
  virtual void Send() = 0;

  void Reset() { currentSession.messages.clear(); }
  void LoadJson();
  /// To the file that `path` names in the data folder. Throws FileError.
  void SaveJson() const;
};

class ChatGPTModel : public LLMModel {
 public:
  /// The share of `maxToken` from which a tool call starts a summary.
  static constexpr double TOKEN_MAXIMUM_THRESHOLD = 0.9;
  /// The instruction and the memory, which open every request.
  static constexpr std::size_t kHeadMessages = 2;

  /// Characters typed and tokens of tool calls so far; it is never lowered.
  std::int64_t countToken = 0;
  CreateChatCompletionResponse currentResponse;
  /// The last summary, until the next tool call.
  std::string Summarized;

  void SetData(OnlineNPC& npc);
  void Init() override;
  void SetInput(const std::string& text) override { input = text; }
  void Send() override;
  void UpdateMemory(const std::string& memory);
  /// "none", "required", "auto", or the name of the tool that must be called.
  void SetToolChoice(const std::optional<std::string>& nameTool);
  void SummarizeDialogue(const std::string& summary);
  void SendResultFunctionBack(const std::string& result);
  void HandleResponseComplete(const CreateChatCompletionResponse& response);

  void OnDestroy() override { token.request_stop(); }

 protected:
  virtual std::string MakeInstruction() = 0;
  virtual std::string MakeContent() = 0;
  virtual void SetListFunctions(const std::vector<ChatFunction>& list) { _listFunction = list; }
  /// Tries the failed tool again with stored arguments, until one works or none is left.
  virtual void CatchingError(const std::exception& exception);
  virtual void HandleAPIError(const ApiError& error) = 0;
  virtual void OnReceivingMessageComplete(const std::string& /*message*/) {}
  virtual void OnReceivingFunctionCalling() {}

  Ref<OnlineNPC> _npc;

 private:
  const FunctionCall& CurrentCall() const { return currentResponse.Choices.at(0).Message.ToolCalls.at(0); }
  void HandleToolCall();
  void CallTool(const std::optional<std::string>& arguments);
  void KeepToBudget();
  Task<> Summarize();

  OpenAIApi openai;
  std::stop_source token;
  std::vector<ChatFunction> _listFunction;
  std::optional<ToolChoice> _toolChoice;
};

}  // namespace veyra
