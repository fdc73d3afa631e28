/*
 * Switches a dance button between its locked and unlocked look, and on a tap has the doll perform
 * the dance numbered eidolonIndex and logs it.
 */
#include "collection/characters/eidolon_button.h"

#include <fmt/core.h>

#include "collection/doll/character_handler.h"
#include "platform/analytics.h"

namespace veyra {

void EidolonButton::OnCreate() {
  // Locked until the panel's RefreshEidolons has counted the copies.
  Setup(false);
  button->Bind(*this, &EidolonButton::OnClick);
}

void EidolonButton::Setup(bool unlocked) {
  image->sprite = unlocked ? unlockedSprite : lockedSprite;
  button->label->SetShown(unlocked);
  button->SetInteractable(unlocked);
  node().greyed = false;  // The locked state has a picture of its own.
}

void EidolonButton::OnClick() {
  CharacterHandler& doll = *CharacterHandler::Instance;
  if (!doll.currentCharacter) return;
  doll.EidolonDance(eidolonIndex);
  LogAppEvent("eidolon_clicked", 1, fmt::format("E{0}, {1}", eidolonIndex, doll.currentCharacter->itemID),
              "Player clicked on a character's eidolon button");
}

}  // namespace veyra
