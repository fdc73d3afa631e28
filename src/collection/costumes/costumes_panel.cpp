/*
 * Lists the owned and default pieces for one clothing layer as pooled tiles and keeps the
 * highlights in step with the doll. Showing the panel or buying a piece rebuilds the owned list
 * and then the tiles; changing the filter rebuilds the tiles alone. A tile's click event only
 * moves the highlight, since the tile has already dressed the doll.
 */
#include "collection/costumes/costumes_panel.h"

#include "collection/costumes/changeable_layers.h"
#include "collection/doll/character_handler.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kSelectedFilterScale = 1.1f;

}  // namespace

void CostumesPanel::OnFirstFrame() {
  // A button's index is also its index into kChangeableLayers, so there must not be more buttons
  // than layers.
  for (int index = 0; index < std::ssize(filterButtons); ++index) {
    filterButtons[index]->Bind(*this, [this, index] {
      FilterCostumes(kChangeableLayers[index]);
      RefreshFilterButtonSelected(index);
      // A close-up of the head would hide the legs that the player has come to choose between.
      if (currentFilter == ClotheType::Leg) CharacterHandler::Instance->ZoomCharacterOut();
    });
    if (kChangeableLayers[index] == currentFilter) RefreshFilterButtonSelected(index);
  }
  CostumeButton::OnCostumeButtonClicked.Subscribe(*this, &CostumesPanel::RefreshCostumesButtonSelected);
  AssetsManager::OnClothePurchased.Subscribe(*this, &CostumesPanel::RefreshClothingsList);
}

void CostumesPanel::PopulateListWithObtainedClothes() {
  const AssetsManager& catalogue = *AssetsManager::Instance;
  clothings = catalogue.allNonDefaultClothes;
  std::erase_if(clothings, [](const auto* piece) { return !LiveGameData().HasObtainedItem(piece->itemID); });
  // Stable, so both groups keep the catalogue's order: with B and D in shop packs, A B C D becomes
  // B D A C.
  std::ranges::stable_partition(clothings, [&](const CharacterClothing* piece) {
    return std::ranges::any_of(catalogue.shopClothingGroups, [&](const auto* pack) { return pack->HasClothe(piece); });
  });
}

void CostumesPanel::RefreshClothingsList() {
  PopulateListWithObtainedClothes();
  SpawnCostumes();
}

void CostumesPanel::FilterCostumes(ClotheType filter) {
  currentFilter = filter;
  SpawnCostumes();
  costumesHolder->GetInParents<ScrollView>()->SetOffset({});
}

CostumeButton& CostumesPanel::TakeTile(ObjectPool& pool) {
  return *currentSpawnedCostumes.emplace_back(pool.Take(*costumesHolder).Require<CostumeButton>());
}

void CostumesPanel::SpawnCostumes() {
  // The list is emptied before tiles are taken again. Each tile must return to the pool it came
  // from, and isEmptyCostume, as Setup left it, tells which.
  for (const auto& tile : std::exchange(currentSpawnedCostumes, {})) {
    (tile->isEmptyCostume ? emptyCostumeButtonTemplate : costumeButtonTemplate)->GiveBack(tile->node());
  }
  const CharacterHandler& doll = *CharacterHandler::Instance;
  TakeTile(*emptyCostumeButtonTemplate).Setup(nullptr, !doll.GetEquippedClotheOfType(currentFilter), true);
  SpawnCharacterDefaultCostumes(doll.currentCharacter);
  for (const CharacterClothing* piece : clothings) SpawnCostume(*piece);
  // The empty tile is counted too, so a size of 1 means that the layer has no pieces to offer.
  emptyText->SetShown(currentSpawnedCostumes.size() == 1);
}

void CostumesPanel::SpawnCharacterDefaultCostumes(const Character* character) {
  if (!character) return;
  for (const CharacterClothing* piece : character->defaultClothes.clothes) {
    if (IsChangeable(piece->type)) SpawnCostume(*piece);
  }
}

void CostumesPanel::SpawnCostume(const CharacterClothing& piece) {
  if (piece.type != currentFilter) return;
  TakeTile(*costumeButtonTemplate).Setup(&piece, CharacterHandler::Instance->HasClotheEquipped(piece), false);
}

void CostumesPanel::RefreshCostumesButtonSelected(const CharacterClothing* selected) {
  // A null selection lights the empty tile, whose costume is null as well.
  for (const auto& tile : currentSpawnedCostumes) tile->SetSelected(tile->costume == selected);
}

void CostumesPanel::RefreshFilterButtonSelected(int index) {
  for (int each = 0; each < std::ssize(filterButtons); ++each) {
    filterButtons[each]->node().SetScale(each == index ? kSelectedFilterScale : 1);
    kit::SetSelected(*filterButtons[each], each == index);
  }
}

}  // namespace veyra
