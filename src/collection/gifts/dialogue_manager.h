// The box in which the shown character answers a gift. The costume panel shrinks to make room for it.
#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace veyra {

class DialogueManager : public Component {
 public:
  static inline Ref<DialogueManager> Instance;
  /// The costume panel's height, less its parent's, while the box is open.
  static constexpr float kShrunkPanelY = -170;

  Ref<Label> dialogueText;
  Ref<Node> costumePanelRect;
  Ref<Group> dialogueBoxCanvasGroup;
  float setDialogueElapsed = 0;
  float dialogueCloseDelay = 3;
  float normalTopicPanelY = 0;

  void SetDialogue(std::string text);
  void OpenDialogueBox();
  void CloseDialogueBox();

  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override;
};

}  // namespace veyra
