/*
 * Starts a host off by launching a task at creation, which waits for the catalogue and then puts
 * on the given outfit.
 */
#include "collection/doll/character_with_dialogues_handler.h"

#include "engine/log.h"
#include "engine/strings.h"
#include "shell/catalogue/assets_manager.h"

namespace veyra {

void CharacterWithDialoguesHandler::OnCreate() {
  CharacterHandler::OnCreate();
  Log(LogLevel::Info, _equippedClothing.characterID);
  StartTask(DressFirstHost());
}

Task<> CharacterWithDialoguesHandler::DressFirstHost() {
  co_await AssetsManager::Loaded();
  // Tested after the wait, during which another character may have been put on.
  if (!currentCharacter && !IsBlank(_equippedClothing.characterID))
    EquipClothesForNewCharacter(_equippedClothing.characterID, _equippedClothing.clotheIDs);
}

}  // namespace veyra
