// A scene's one dialogue: it takes the player's text from a field and shows the character's answer in a label.
#pragma once

#include "engine/widgets/text_field.h"
#include "services/npc/chat_model.h"

namespace veyra {

class NpcManager : public ChatGPTModel {
 public:
  static inline Ref<NpcManager> Instance;

  Ref<Label> _output;
  Ref<TextField> _input;

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  std::string MakeInstruction() override;
  std::string MakeContent() override { return input; }
  void HandleAPIError(const ApiError& error) override;
  void OnReceivingMessageComplete(const std::string& message) override;
  void OnReceivingFunctionCalling() override { TrimToHead(); }

 private:
  void TrimToHead();
};

}  // namespace veyra
