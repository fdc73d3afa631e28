// Dressing the doll, and keeping each character's outfit in the saved record.
#include "collection/characters/character_chat.h"
#include "collection/costumes/changeable_layers.h"
#include "collection/doll/character_handler.h"
#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

// Offset, scale and rotation are all written, so nothing of the previous piece's placing stays on
// a layer that is used again.
void Place(Image& layer, const ClothingSizeSettings& row) {
  layer.node().SetPosition(row.offset).SetScale(row.scaleFactor).SetRotation(row.rotation);
}

/// A changeable layer, and what the log says of it.
constexpr struct {
  // The order matters to whoever loops over this. Equipping a head or body piece zooms the doll in
  // and equipping a leg piece zooms it out, and a later move replaces an earlier one, so with the
  // legs last a full costume ends at the zoomed-out view.
  ClotheType layer;
  const char *chosen, *own, *bare;
} kLayerLines[] = {
    {ClotheType::Head, "headClothe: ", "headClothe is not null ", "headClothe is null "},
    {ClotheType::Body, "bodyClothe: ", "bodyClothe is not null ", "bodyClothe is null"},
    {ClotheType::Leg, "legsClothe: ", "legsClothe is not null ", "legsClothe is null"},
};

}  // namespace

// The enum's value is the index, so this list must keep the order in which ClotheType declares its
// layers. A negative value turns into a huge unsigned one and fails the same bounds test as one
// that is too large; both log a warning and give null.
Image* CharacterHandler::GetCorrespondingClotheImage(ClotheType type) const {
  const Ref<Image>* layers[] = {&head, &face, &faceBack, &glasses, &body, &bodyBack, &leg, &legBack, &shoes, &headBack};
  if (const auto index = static_cast<std::size_t>(type); index < std::size(layers)) return layers[index]->get();
  LogWarning("Can't find corresponding image for clothe type of: {}", GetNameOfEnum(type));
  return nullptr;
}

void CharacterHandler::SetClotheSprite(ClotheType type, Sprite sprite) {
  if (Image* layer = GetCorrespondingClotheImage(type)) layer->sprite = std::move(sprite);
}

// Pieces are compared by address, not by id. The list holds plain pointers, so a piece must
// outlive its time on the doll.
bool CharacterHandler::HasClotheEquipped(const CharacterClothing& clothe) const {
  return std::ranges::count(currentEquippedClothes, &clothe) > 0;
}

// Side pieces are not in the list, so a layer filled by another piece's side counts as free here.
const CharacterClothing* CharacterHandler::GetEquippedClotheOfType(ClotheType type) const {
  return FindBy(currentEquippedClothes, &CharacterClothing::type, type);
}

CharacterEquippedClothing CharacterHandler::GetCurrentCharacterWithEquippedClothing() const {
  if (!currentCharacter) return {};
  return {*currentCharacter, currentEquippedClothes};
}

// Replaces the whole saved outfit with what is worn now. A character without a record gets none
// from this.
void CharacterHandler::UpdateEquippedClothingData() {
  if (!currentCharacter) return;
  if (auto* record = LiveGameData().GetCharacterEquippedClothing(currentCharacter->itemID)) {
    *record = GetCurrentCharacterWithEquippedClothing();
  }
}

// Needs a current character and a type that has a layer, since neither is checked here.
void CharacterHandler::PlaceByTable(const CharacterClothing& clothe) {
  Place(*GetCorrespondingClotheImage(clothe.type),
        clothe.GetClothingSizeSettings(currentCharacter->bodyType, clothe.type));
}

// Puts a piece on without taking anything off. Two calls for one type would leave both pieces in
// the list with the later one showing, so a caller must know that the layer is free or go through
// EquipClotheNoSave.
void CharacterHandler::AddEquipClotheNoSave(const CharacterClothing& clothe) {
  if (!currentCharacter) return;
  currentEquippedClothes.push_back(&clothe);
  if (currentCharacter->defaultClothes.HasClothe(&clothe)) {
    // A character's own pieces are drawn to fit its body already.
    Place(*GetCorrespondingClotheImage(clothe.type), {});
  } else {
    PlaceByTable(clothe);
  }
  SetClotheSprite(clothe.type, clothe.sprite);
  // Sides are placed by the table even when the main piece is the character's own.
  for (const CharacterClothing* side : clothe.sideClothings) {
    PlaceByTable(*side);
    SetClotheSprite(side->type, side->sprite);
  }
}

// Clears the layers of the piece and of its sides, as the sides are known through their main piece
// alone.
void CharacterHandler::RemoveEquipedClotheNoSave(const CharacterClothing& clothe) {
  std::erase(currentEquippedClothes, &clothe);
  SetClotheSprite(clothe.type, emptySprite);
  for (const CharacterClothing* side : clothe.sideClothings) SetClotheSprite(side->type, emptySprite);
}

void CharacterHandler::TakeOffNoSave(ClotheType type) {
  if (const CharacterClothing* worn = GetEquippedClotheOfType(type)) RemoveEquipedClotheNoSave(*worn);
}

// The old piece must go first: its removal empties the layer, and done afterwards it would wipe
// out the new sprite. Dressing a new character leaves the doll's place and scale alone.
void CharacterHandler::EquipClotheNoSave(const CharacterClothing& clothe, bool equipForNewCharacter) {
  if (!currentCharacter) return;
  TakeOffNoSave(clothe.type);
  if (!equipForNewCharacter) clothe.type == ClotheType::Leg ? ZoomCharacterOut() : ZoomCharacterIn();
  AddEquipClotheNoSave(clothe);
}

void CharacterHandler::AddEquipClothe(const CharacterClothing& clothe) {
  AddEquipClotheNoSave(clothe);
  UpdateEquippedClothingData();
}

void CharacterHandler::RemoveEquipedClothe(const CharacterClothing& clothe) {
  RemoveEquipedClotheNoSave(clothe);
  UpdateEquippedClothingData();
}

// Saves once, after both the taking off and the putting on, so the record does not pass through a
// state with the layer bare.
void CharacterHandler::EquipClothe(const CharacterClothing& clothe, bool equipForNewCharacter) {
  EquipClotheNoSave(clothe, equipForNewCharacter);
  UpdateEquippedClothingData();
}

// Each pass erases at least the last entry, so the loop ends. Nothing is saved.
void CharacterHandler::ResetEquipedClothes() {
  while (!currentEquippedClothes.empty()) RemoveEquipedClotheNoSave(*currentEquippedClothes.back());
}

void CharacterHandler::EquipClothesForNewCharacter(const Character& character) {
  // Cleared without saving, because the outfit to put on is read from the saved record below.
  ResetEquipedClothes();
  skinImage->sprite = GetCorrespondingBodySprite(character.bodyType);
  // A host leaves the chat alone. For others the chat, if there is one, forgets the old costume
  // and is then told of each changeable piece put on.
  CharacterChat* chat = IsHost() ? nullptr : CharacterChat::Instance.get();
  if (chat) chat->ClearCostume();
  for (const CharacterClothing* clothe : LiveGameData().GetEquippedClothings(character.itemID)) {
    // A host wears the recorded outfit but does not write to the record.
    IsHost() ? EquipClotheNoSave(*clothe, true) : EquipClothe(*clothe, true);
    if (chat && IsChangeable(clothe->type)) chat->ChooseCostume(clothe->type, clothe->itemID);
  }
  // A bot's or a host's character may have no record, and no outfit of theirs can give it its face and hair.
  for (const CharacterClothing* own : character.defaultClothes.clothes) {
    // Fills the fixed layers that are still free. A changeable layer with nothing recorded stays
    // bare, even if the character has a piece of its own for it.
    if (!IsChangeable(own->type) && !GetEquippedClotheOfType(own->type)) AddEquipClotheNoSave(*own);
  }
}

void CharacterHandler::EquipClothesForNewCharacter(const std::string& characterID,
                                                   const std::vector<std::string>& clothes) {
  // The catalogue must have loaded by now. Ids that it does not know are skipped, and of two
  // pieces of one type the later stays on.
  const AssetsManager& catalogue = *AssetsManager::Instance;
  AssignCurrentCharacter(catalogue.FindCharacter(characterID));
  for (const std::string& id : clothes) {
    if (const CharacterClothing* clothe = catalogue.FindClothing(id)) EquipClotheNoSave(*clothe, true);
  }
}

// Tries a costume on without saving it. An id that the catalogue does not know bares its layer.
void CharacterHandler::EquipCostume(const std::string& headID, const std::string& bodyID, const std::string& legsID) {
  for (const auto& [layer, chosen, own, bare] : kLayerLines) {
    const std::string& id = layer == ClotheType::Head ? headID : layer == ClotheType::Body ? bodyID : legsID;
    if (const CharacterClothing* clothe = AssetsManager::Instance->FindClothing(id)) {
      LogInfo("{}{}", chosen, id);
      EquipClotheNoSave(*clothe, false);
    } else {
      TakeOffNoSave(layer);
    }
  }
}

void CharacterHandler::ResetCostumeToDefault() {
  if (!currentCharacter) return;
  for (const auto& [layer, chosen, own, bare] : kLayerLines) {
    if (const CharacterClothing* piece = currentCharacter->defaultClothes.GetClotheOfType(layer)) {
      LogInfo("{}{}", own, piece->itemID);
      EquipClotheNoSave(*piece, false);
    } else {
      // With no piece of its own for the head or legs, the character loses what it wears there; on
      // the body, the worn piece stays.
      if (layer != ClotheType::Body) TakeOffNoSave(layer);
      Log(LogLevel::Info, bare);
    }
  }
}

}  // namespace veyra
