// The wardrobe: the pieces that the shown character can wear on one layer at a time.
#pragma once

#include <vector>

#include "collection/costumes/costume_button.h"
#include "engine/object_pool.h"

namespace veyra {

class CostumesPanel : public Component {
 public:
  static constexpr int kColumns = 4;
  static inline Ref<CostumesPanel> Instance;

  Ref<ObjectPool> costumeButtonTemplate;
  Ref<ObjectPool> emptyCostumeButtonTemplate;
  Ref<Node> costumesHolder;
  std::vector<Ref<Button>> filterButtons;  ///< In the order of kChangeableLayers.
  Ref<Node> emptyText;                     ///< Shown when the empty tile is the only one.
  std::vector<Ref<CostumeButton>> currentSpawnedCostumes;
  /// The owned costumes, those of the shop's packs first.
  std::vector<const CharacterClothing*> clothings;
  ClotheType currentFilter = ClotheType::Body;

  void PopulateListWithObtainedClothes();
  /// Rebuilds the owned list and the tiles.
  void RefreshClothingsList();
  void FilterCostumes(ClotheType filter);
  void SpawnCostumes();
  void SpawnCharacterDefaultCostumes(const Character* character);
  /// Only a piece of the filter's layer gets a tile.
  void SpawnCostume(const CharacterClothing& piece);
  void RefreshCostumesButtonSelected(const CharacterClothing* selected);
  void RefreshFilterButtonSelected(int index);

  void OnCreate() override { Instance = this; }
  void OnShow() override { RefreshClothingsList(); }
  void OnFirstFrame() override;

 private:
  CostumeButton& TakeTile(ObjectPool& pool);
};

/// The wardrobe's card, which fills its parent until it is placed.
CostumesPanel& BuildCostumesPanel(Node& parent, std::string name);

}  // namespace veyra
