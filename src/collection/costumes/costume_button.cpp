/*
 * Turns a tap on a wardrobe tile into a change of the doll's outfit. Setup ties a tile to a piece
 * or marks it as the empty one. A tap then tells the chat, if there is one, changes the doll and
 * raises OnCostumeButtonClicked, by which the panel moves its highlight.
 */
#include "collection/costumes/costume_button.h"

#include "collection/characters/character_chat.h"
#include "collection/costumes/costumes_panel.h"
#include "collection/doll/character_handler.h"
#include "platform/analytics.h"

namespace veyra {
namespace {

constexpr float kSelectedScale = 1.05f;

void TellChat(ClotheType layer, const std::string& itemID) {
  if (CharacterChat::Instance) CharacterChat::Instance->ChooseCostume(layer, itemID);
}

}  // namespace

void CostumeButton::Setup(const CharacterClothing* piece, bool selected, bool isEmpty) {
  costume = piece;
  SetSelected(selected);
  isEmptyCostume = isEmpty;
  // The empty tile comes with a null piece, so it must leave before the lines below read costume.
  if (isEmptyCostume) return;
  node().name = costume->itemID;
  button->label->SetText(costume->itemName);
  costumeUI->Setup(*costume);
}

void CostumeButton::SetSelected(bool selected) {
  selectedIndicator->SetShown(selected);
  node().SetScale(selected ? kSelectedScale : 1);
}

void CostumeButton::ChangeCurrentCharacterClothe() {
  CharacterHandler& doll = *CharacterHandler::Instance;
  if (!doll.currentCharacter) return;
  if (isEmptyCostume) {
    // The empty tile has no layer of its own, so it clears the panel's current one.
    if (const CharacterClothing* worn = doll.GetEquippedClotheOfType(CostumesPanel::Instance->currentFilter)) {
      TellChat(worn->type, "");
      doll.RemoveEquipedClothe(*worn);
    }
    return OnCostumeButtonClicked.Invoke(nullptr);
  }
  TellChat(costume->type, costume->itemID);
  doll.EquipClothe(*costume, false);
  OnCostumeButtonClicked.Invoke(costume);
  LogAppEvent("costume_button_clicked", 1, costume->itemID, "Player clicked on a costume to equip on the character");
}

}  // namespace veyra
