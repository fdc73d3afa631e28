// A tile of the costume panel: a tap puts its piece on, or takes off what is worn.
#pragma once

#include "collection/costumes/costume_ui.h"
#include "engine/widgets/controls.h"

namespace veyra {

class CostumeButton : public Component {
 public:
  /// With no piece for the empty tile.
  static inline Event<const CharacterClothing*> OnCostumeButtonClicked;

  Ref<Button> button;
  const CharacterClothing* costume = nullptr;
  Ref<CostumeUI> costumeUI;
  Ref<Node> selectedIndicator;
  bool isEmptyCostume = false;

  void Setup(const CharacterClothing* piece, bool selected, bool isEmpty);
  void SetSelected(bool selected);
  void ChangeCurrentCharacterClothe();

  void OnFirstFrame() override { button->Bind(*this, &CostumeButton::ChangeCurrentCharacterClothe); }
};

}  // namespace veyra
