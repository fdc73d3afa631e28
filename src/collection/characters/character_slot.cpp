/*
 * Builds the grid's rows of three cells and fills them with characters. A row is built once and
 * can then be given other characters through SetData, which hands each cell its own or none. The
 * cell asks the player's record whether the character is owned, and covers and disables itself if
 * not. A tap goes first to the shared event, which the panel listens to, and then to the chat.
 */
#include "collection/characters/character_slot.h"

#include "collection/characters/character_chat.h"
#include "collection/doll/character_handler.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

CharacterSlot& BuildSlot(Node& row, int column) {
  constexpr float kRadius = 12;
  constexpr float kShare = 1.0f / CharacterSlotRow::kSlots;
  // Each cell takes a third of the row by share, not by size: column 1 runs from 1/3 to 2/3, less
  // 3 on each side.
  Node& node = row.AddChild("CharacterSlot").Span({column * kShare, 0}, {(column + 1) * kShare, 1}, {.all = 3});
  auto& slot = node.Add<CharacterSlot>();
  slot.background = node.Add<Box>(theme::kSky, kRadius);
  slot.button = kit::Pressable(node);
  slot.fourStarColor = theme::kViolet;
  slot.fiveStarColor = theme::kGold;

  Node& window = node.AddChild("Window").Fill({.all = 2.5f});
  // The radius shrinks by the same 2.5 as the window's inset, so the coloured rim keeps an even
  // width round the corners.
  window.Add<Mask>(kRadius - 2.5f);
  slot.itemSprite = kit::Art(window, "itemSprite", {}, {140, 140}).At(kCenter, {0, 4});
  kit::Panel(window, "Band", theme::kInk.WithAlpha(0.82f)).Strip(kBottom, 14);
  slot.notAquiredCover = kit::Panel(node, "notAquiredCover", theme::kNight.WithAlpha(0.7f), kRadius).Fill().node();
  kit::Icon(*slot.notAquiredCover, "Lock", "lock", 15, theme::kCard).At(kTopRight, {-12, -12});
  slot.button->label = kit::Caption(node, "Name").SetFontSize(11).SetColor(theme::kCard).At(kBottom, {0, 10});
  slot.selectedFrame = kit::Panel(node, "selectedFrame", kClear, kRadius + 2)
                           .SetBorder(3.5f, theme::kTeal)
                           .Fill({.all = -2.5f})
                           .Hide()
                           .node();
  return slot;
}

}  // namespace

void CharacterSlot::OnCreate() {
  // The character is read at the tap, not at binding, so a refilled cell reports the one it shows
  // now.
  button->Bind(*this, [this] {
    OnCharacterSlotClicked.Invoke(*this);
    if (CharacterChat::Instance) CharacterChat::Instance->SetChatCharacter(characterData);
  });
}

void CharacterSlot::OnFrame() {
  // Compared each frame, so the frame follows the doll whoever changed it, with no event needed.
  selectedFrame->SetShown(characterData == CharacterHandler::Instance->currentCharacter);
}

bool CharacterSlot::HasCharacter(const Character& character) {
  return LiveGameData().HasObtainedItem(character.itemID);
}

void CharacterSlot::SetCell(const Character* character) {
  // An empty cell is only hidden and keeps its former characterData.
  SetShown(character != nullptr);
  if (!character) return;
  characterData = character;
  node().name = "Slot" + character->itemID;
  if (character->rarity == 5) background->color = fiveStarColor;
  if (character->rarity == 4) background->color = fourStarColor;
  itemSprite->SetSpriteAroundPivot(character->splashArt);
  button->label->SetText(character->itemName);
  // Taken from the record at this moment. A character gained later stays covered until the cell is
  // set again, which is why the panel reloads its grid.
  aquiredCharacter = HasCharacter(*character);
  notAquiredCover->SetShown(!aquiredCharacter);
  button->SetInteractable(aquiredCharacter);
  node().greyed = false;  // The cover says enough, and the colours keep the stranger worth wanting.
}

void CharacterSlotRow::SetData(const std::vector<const Character*>& characters, int startingIndex) {
  int index = startingIndex;
  for (const auto& slot : slots) {
    // With 7 characters, the row starting at 6 fills its first cell and passes null to the other
    // two.
    slot->SetCell(index < std::ssize(characters) ? characters[index] : nullptr);
    ++index;
  }
}

void BuildCharacterSlotRow(Node& row) {
  auto& cells = row.Add<CharacterSlotRow>();
  for (int column = 0; column < CharacterSlotRow::kSlots; ++column) cells.slots.push_back(BuildSlot(row, column));
}

}  // namespace veyra
