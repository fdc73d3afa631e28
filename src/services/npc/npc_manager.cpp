/*
 * Ties the dialogue to the scene's text field and label, and cuts the messages back to the head
 * after every answer or tool call.
 */
#include "services/npc/npc_manager.h"

#include "engine/assets.h"
#include "engine/log.h"

namespace veyra {

void NpcManager::OnCreate() {
  if (ClaimInstance(Instance)) _input->onValueChanged.Subscribe(*this, &NpcManager::SetInput);
}

void NpcManager::OnFirstFrame() {
  path = "ConfigOpenAIModels/ConfigInkModel";
  LoadJson();
}

std::string NpcManager::MakeInstruction() {
  // The prompt file is itself the format string, filled with the character's text; a missing file
  // throws.
  return fmt::format(fmt::runtime(ReadAsset("text/" + path + "/SystemPrompt.txt").value()), _npc->dialogueData);
}

void NpcManager::HandleAPIError(const ApiError& error) { Log(LogLevel::Info, error.Message); }

void NpcManager::OnReceivingMessageComplete(const std::string& message) {
  _output->SetText(message);
  TrimToHead();
}

void NpcManager::TrimToHead() {
  if (currentSession.messages.size() > kHeadMessages) currentSession.messages.resize(kHeadMessages);
}

}  // namespace veyra
