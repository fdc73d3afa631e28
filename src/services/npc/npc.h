// Characters that the player can talk to. An online one talks through a model, which may call its tools.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "services/completions/chat_function.h"

namespace veyra {

class Npc : public Component {
 public:
  /// Who the character is: assets/text/Ink/NAME.txt, by its node's name.
  std::string dialogueData;

  virtual void Talk() {}

  void OnFirstFrame() override;
};

class OfflineNPC : public Npc {};

class OnlineNPC : public Npc {
 public:
  /// Made from `DeclareTools` on first use, and then kept.
  const std::vector<ChatFunction>& ChatFunctions();
  /// Takes effect only before the first use.
  void SetChatFunctions(std::vector<ChatFunction> functions);
  /// Starts a conversation with this character.
  void Talk() override;

 protected:
  struct ToolParameter {
    std::string name;
    ToolType type;
    std::optional<std::string> description = {};
  };

  virtual std::vector<ChatFunction> DeclareTools() { return {}; }
  /// A tool of which every parameter is required. Its method is not called once the character is gone.
  ChatFunction Tool(std::string name, std::string description, const std::vector<ToolParameter>& parameters,
                    std::function<Json(const Json& arguments)> method);

 private:
  std::optional<std::vector<ChatFunction>> _chatFunctions;
};

class NPCShopKeeper : public OnlineNPC {};

/// What its gifts and quizzes come to is for the scene that holds it to say, through the two events.
class NPCQuizMaster : public OnlineNPC {
 public:
  Event<const std::string& /*dialogue*/, int /*count*/> GiveGift;
  Event<const std::string& /*question*/, const std::vector<std::string>& /*answers*/> GiveTrivia;

 protected:
  std::vector<ChatFunction> DeclareTools() override;
};

}  // namespace veyra
