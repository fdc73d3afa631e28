// The character panel's grid, and choosing from it. Its views are in character_panel_views.cpp.
#include "collection/characters/character_panel.h"

#include "collection/characters/character_chat.h"
#include "collection/characters/character_slot.h"
#include "collection/characters/eidolon_button.h"
#include "collection/costumes/costumes_panel.h"
#include "collection/doll/character_handler.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "platform/analytics.h"
#include "shell/catalogue/assets_manager.h"

namespace veyra {
namespace {

// The id goes over in lower case, the form that CharacterName hands back and that OpenChatPanel
// looks the partner up by. Without a chat nothing happens.
void NameInChat(const Character& character) {
  if (CharacterChat::Instance)
    CharacterChat::Instance->SetCharacterName(ToLower(character.itemID), character.splashArt);
}

/// False when the doll shows no character of the player's.
bool WearSavedOutfit() {
  // Ownership is tested before anything is put on, so a false result leaves the doll untouched.
  // CatchUpWithRecord then looks for somebody else, while the costume button ignores the result.
  CharacterHandler& doll = *CharacterHandler::Instance;
  if (!doll.currentCharacter || !CharacterSlot::HasCharacter(*doll.currentCharacter)) return false;
  doll.EquipClothesForNewCharacter(*doll.currentCharacter);
  return true;
}

/// Sends off a character whom a cloud load has taken from the player.
void ShowNobody(CharacterPanel& panel) {
  // The empty name given to the chat at the end makes OpenChatPanel ask for a character instead of
  // opening.
  CharacterHandler& doll = *CharacterHandler::Instance;
  doll.ResetEquipedClothes();
  doll.skinImage->sprite = doll.mouth->sprite = doll.emptySprite;
  doll.AssignCurrentCharacter(nullptr);
  panel.currentCharacterName->SetText("Collection");
  panel.costumesPanel->SpawnCostumes();
  if (!CharacterChat::Instance) return;
  CharacterChat::Instance->SetCharacterName("", {});
  CharacterChat::Instance->SetChatCharacter(nullptr);
}

}  // namespace

void CharacterPanel::OnFirstFrame() {
  SpawnCharacters();
  OpenCharacterPanel();
  openButton->Bind(*this, &CharacterPanel::OpenCharacterPanel);
  closeButton->Bind(*this, &CharacterPanel::CloseCharactersPanel);
  exitButton->Bind(*this, &CharacterPanel::ExitPanel);
  openCostumeButton->Bind(*this, [this] {
    // The doll may still wear what a chat put on it, which the first change would save over the player's outfit.
    WearSavedOutfit();
    OpenCostumePanel();
  });
  PremiumChatBtn->Bind(*this, &CharacterPanel::OpenChatPanel);
  ExitChatBtn->Bind(*this, &CharacterPanel::CloseChatPanelOpenCostumePanel);
  // The event is static and shared by all slots, so taps in the chat's own grid arrive here too.
  CharacterSlot::OnCharacterSlotClicked.Subscribe(*this, &CharacterPanel::OnCharacterClicked);
}

void CharacterPanel::OnShow() { StartRoutine(CatchUpWithRecord()); }

// Pulls and cloud loads change the record while the panel is away.
Routine CharacterPanel::CatchUpWithRecord() {
  co_await NextFrame();
  ReloadScrollViewData();
  // False means either an empty doll or a character no longer owned. Only the second needs
  // ShowNobody, and it runs before the new choice so that, if nobody is owned, the title stays at
  // "Collection".
  if (!WearSavedOutfit()) {
    if (CharacterHandler::Instance->currentCharacter) ShowNobody(*this);
    SelectFirstObtainedCharacter();
  }
  // Needed even when the same character stays on the doll, since a pull may have added a copy.
  RefreshEidolons();
}

void CharacterPanel::LoadAllCharacters() {
  allCharacters = AssetsManager::Instance->characters;
  // This sort keeps no order among equals, so the id settles ties in rarity and the grid looks the
  // same after each load.
  std::ranges::sort(allCharacters, [](const Character* a, const Character* b) {
    return a->rarity != b->rarity ? a->rarity > b->rarity : a->itemID < b->itemID;
  });
}

void CharacterPanel::Reload(RecyclingList& grid) {
  if (allCharacters.empty()) LoadAllCharacters();
  grid.node().Require<ScrollView>().SetOffset({});
  // Rounds up to whole rows: 7 characters at 3 to a row give (7 + 2) / 3 = 3 rows, the last with
  // two hidden cells, and no characters give 0.
  grid.SetCount((std::ssize(allCharacters) + CharacterSlotRow::kSlots - 1) / CharacterSlotRow::kSlots);
}

void CharacterPanel::ReloadScrollViewData() { Reload(*characterScroller); }

void CharacterPanel::SpawnCharacters() {
  ReloadScrollViewData();
  SelectFirstObtainedCharacter();
}

void CharacterPanel::SpawnCharactersChat() {
  if (ChatBotScroller) Reload(*ChatBotScroller);
  SelectFirstObtainedCharacter();
}

void CharacterPanel::SetCurrentCharacter(const Character* character) {
  if (!character) return LogWarning("No character found, maybe the player doesn't have any character?");
  CharacterHandler& doll = *CharacterHandler::Instance;
  // Choosing the same character again stops here, with no new name in the chat, costumes or
  // eidolons. Callers that need those refreshed do it themselves.
  if (doll.currentCharacter == character) return;
  NameInChat(*character);
  doll.SetCurrentCharacter(*character);
  costumesPanel->SpawnCostumes();
  RefreshEidolons();
}

void CharacterPanel::RefreshEidolons() {
  const Character* shown = CharacterHandler::Instance->currentCharacter;
  const ObtainedItem* held = shown ? LiveGameData().GetObtainedItem(shown->itemID) : nullptr;
  const int copies = held ? held->quantity : 0;
  // The first copy unlocks no dance: with 3 copies the buttons at index 0 and 1 open, and with
  // none or one all stay locked.
  for (int index = 0; index < std::ssize(eidolonButtons); ++index) eidolonButtons[index]->Setup(index + 1 < copies);
}

void CharacterPanel::SelectFirstObtainedCharacter() {
  // The list is sorted, so this finds the rarest character owned. If there is none, the doll, the
  // chat and the title stay as they are.
  const auto first = std::ranges::find_if(allCharacters, [](auto* each) { return CharacterSlot::HasCharacter(*each); });
  if (first == allCharacters.end()) return;
  SetCurrentCharacter(*first);
  if (CharacterChat::Instance) CharacterChat::Instance->SetChatCharacter(*first);
  currentCharacterName->SetText((*first)->itemName);
}

void CharacterPanel::OnCharacterClicked(CharacterSlot& clickedSlot) {
  const Character& character = *clickedSlot.characterData;
  SetCurrentCharacter(&character);
  currentCharacterName->SetText(character.itemName);
  // Repeated here because SetCurrentCharacter skips it when the doll already shows this character,
  // whereas the chat may hold another name.
  NameInChat(character);
  LogAppEvent("character_slot_clicked", 1, character.itemID,
              "Player clicked on a character slot in the character panel");
}

}  // namespace veyra
