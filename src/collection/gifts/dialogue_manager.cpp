#include "collection/gifts/dialogue_manager.h"

namespace veyra {

void DialogueManager::OnCreate() { Instance = this; }

void DialogueManager::SetDialogue(std::string text) {
  OpenDialogueBox();
  setDialogueElapsed = 0;
  dialogueText->SetText(std::move(text));
}

void DialogueManager::OpenDialogueBox() { dialogueBoxCanvasGroup->alpha = 1; }

void DialogueManager::CloseDialogueBox() { dialogueBoxCanvasGroup->alpha = 0; }

void DialogueManager::OnFrame() {
  setDialogueElapsed += GameTime().delta;
  if (setDialogueElapsed < dialogueCloseDelay) return;
  setDialogueElapsed = 0;
  CloseDialogueBox();
}

void DialogueManager::OnHide() {
  // The timer stands still while the box is hidden, and the line must not come back with another character.
  if (dialogueBoxCanvasGroup) CloseDialogueBox();
}

}  // namespace veyra
