#include "collection/doll/character_with_dialogues_handler.h"

#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"

namespace veyra {

void CharacterWithDialoguesHandler::OnCreate() {
  CharacterHandler::OnCreate();
  Log(LogLevel::Info, _equippedClothing.characterID);
  StartTask(DressFirstHost());
}

Task<> CharacterWithDialoguesHandler::DressFirstHost() {
  co_await AssetsManager::Loaded();
  const bool blank = _equippedClothing.characterID.find_first_not_of(" \t\r\n") == std::string::npos;
  if (!currentCharacter && !blank)
    EquipClothesForNewCharacter(_equippedClothing.characterID, _equippedClothing.clotheIDs);
}

}  // namespace veyra
