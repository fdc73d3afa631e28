// The cells and rows of the character grid.
#pragma once

#include <vector>

#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"

namespace veyra {

class CharacterSlot : public Component {
 public:
  // One event for all cells, whichever grid they belong to.
  static inline Event<CharacterSlot&> OnCharacterSlotClicked;

  // Borrowed from the catalogue's list; null until the first SetCell.
  const Character* characterData = nullptr;
  // Ownership as it was at the last SetCell.
  bool aquiredCharacter = false;
  Ref<Image> itemSprite;
  Ref<Node> selectedFrame;
  Ref<Node> notAquiredCover;
  Color fourStarColor;
  Color fiveStarColor;
  Ref<Button> button;
  Ref<Box> background;

  /// Without a character the cell is hidden.
  void SetCell(const Character* character);
  static bool HasCharacter(const Character& character);

  void OnCreate() override;
  void OnFrame() override;
};

class CharacterSlotRow : public Component {
 public:
  // Also turns characters into rows and back, in the panel's Reload and in the grid's bindCell.
  static constexpr int kSlots = 3;
  static constexpr float kHeight = 70;

  // From left to right, the order in which SetData deals out characters.
  std::vector<Ref<CharacterSlot>> slots;

  void SetData(const std::vector<const Character*>& characters, int startingIndex);
};

void BuildCharacterSlotRow(Node& row);

}  // namespace veyra
