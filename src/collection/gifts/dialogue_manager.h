// The box in which the shown character answers a gift. It lies beside the wardrobe, which keeps its place.
#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace veyra {

class DialogueManager : public Component {
 public:
  static inline Ref<DialogueManager> Instance;

  Ref<Label> dialogueText;
  Ref<Group> dialogueBoxCanvasGroup;
  float setDialogueElapsed = 0;
  float dialogueCloseDelay = 3;

  void SetDialogue(std::string text);
  void OpenDialogueBox();
  void CloseDialogueBox();

  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override;
};

}  // namespace veyra
