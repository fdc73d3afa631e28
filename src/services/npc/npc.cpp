/*
 * Gives characters their text and their tools, and starts their conversations. The tools are built
 * once per character and handed to the dialogue manager when Talk makes that character the current
 * one. When the model calls a tool, its callback reaches the character again, and for a quiz
 * master ends in an event that the scene can answer.
 */
#include "services/npc/npc.h"

#include <algorithm>

#include "engine/assets.h"
#include "services/npc/npc_manager.h"

namespace veyra {

// A character without a text file gets an empty text, not an error.
void Npc::OnFirstFrame() { dialogueData = ReadAsset("text/Ink/" + node().name + ".txt").value_or(""); }

const std::vector<ChatFunction>& OnlineNPC::ChatFunctions() {
  if (!_chatFunctions) _chatFunctions = DeclareTools();
  return *_chatFunctions;
}

void OnlineNPC::SetChatFunctions(std::vector<ChatFunction> functions) {
  // A list set in time replaces the declared tools altogether. The first list stays, so a later
  // call changes nothing.
  if (!_chatFunctions) _chatFunctions = std::move(functions);
}

void OnlineNPC::Talk() { NpcManager::Instance->SetData(*this); }

ChatFunction OnlineNPC::Tool(std::string name, std::string description, const std::vector<ToolParameter>& parameters,
                             std::function<Json(const Json&)> method) {
  // A tool that describes no parameter gives each an empty description, rather than the schema's stand-in.
  const bool described = std::ranges::any_of(parameters, [](const auto& p) { return p.description.has_value(); });
  std::vector<FunctionProperties> properties;
  for (const auto& parameter : parameters) {
    // If one of two parameters is described, the other is passed on without a description.
    properties.push_back({parameter.type, parameter.name, described ? parameter.description : ""});
  }
  return {.Name = std::move(name),
          .Description = std::move(description),
          .Parameters = std::move(properties),
          .Callback = [self = Ref(this), method](const Json& arguments, std::stop_token) {
            if (!self) throw std::runtime_error("The character is gone.");
            return method(arguments);
          }};
}

std::vector<ChatFunction> NPCQuizMaster::DeclareTools() {
  const auto giveGift = [this](const Json& arguments) {
    GiveGift.Invoke(arguments["dialogue"].String(), arguments["count"].Int());
    return Json();
  };
  const auto giveTrivia = [this](const Json& arguments) {
    std::vector<std::string> answers;
    for (const Json& answer : arguments["answers"].Items()) answers.push_back(answer.String());
    GiveTrivia.Invoke(arguments["question"].String(), answers);
    return Json();
  };
  // The parameter names here must equal the keys that the two lambdas read from the arguments.
  return {Tool("GiveGift", "Give player a gift",
               {{"dialogue", ToolType::String, "Content of the speech"},
                {"count", ToolType::Int, "Player's performance score from 1 to 3"}},
               giveGift),
          Tool("GiveTrivia", "NPC give player a trivia game",
               {{"question", ToolType::String, "Quiz"},
                {"answers", ToolType::ArrayOf(ToolType::String), "Answers to the quiz"}},
               giveTrivia)};
}

}  // namespace veyra
