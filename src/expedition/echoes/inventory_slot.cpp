/*
 * Shows one echo in a slot and keeps the taken mark on the card it came from. Showing and marking
 * are undone separately: RemoveEcho empties the slot's look, and ReleaseCard frees the card. To
 * replace an echo, call ReleaseCard before Init, because Init forgets the earlier card without
 * freeing it.
 */
#include "expedition/echoes/inventory_slot.h"

#include "expedition/effects.h"
#include "shell/kit/kit.h"

namespace veyra {

void InventorySlot::Init(const EchoSO& echo, int star, ListedCard card) {
  CurrentIventoryEchoBanner = card;
  // The list is used unchecked, so the card must belong to one.
  card.list->SetTaken(card.copy, true);
  echoSO = &echo;
  StarLevel = star;
  icon->Show().SetSpriteAroundPivot(echo.EchoSprite);
  Border->sprite = BorderIco.Of(star);
}

void InventorySlot::InitMergeSlot(const EchoSO& echo, int star, Sprite frame, ListedCard card) {
  Init(echo, star, card);
  // Has to follow Init, which sets the border by star level.
  Border->sprite = std::move(frame);
  CrossIcon->Show();
}

void InventorySlot::RemoveEcho() {
  CrossIcon->Hide();
  echoSO = nullptr;
  icon->Hide();
  Border->sprite = BorderIco.empty;
}

void InventorySlot::ReleaseCard() {
  if (CurrentIventoryEchoBanner) CurrentIventoryEchoBanner.list->SetTaken(CurrentIventoryEchoBanner.copy, false);
  CurrentIventoryEchoBanner = {};
}

void InventorySlot::animSelectedImage() {
  // Ends the earlier pulse, so that two loops never pull at the same scale.
  tween.Kill();
  tween = tween::Scale(SelectBorderImage->Show(), 1.03f, 0.4f).SetLoops(kForever, Loop::Yoyo);
}

void InventorySlot::StopAnimSelectedImage() {
  tween.Kill();
  // The loop can be stopped anywhere between its two sizes, so the border is brought back to 1.
  tween::Scale(SelectBorderImage->Hide(), 1, 0.1f);
}

InventorySlot& BuildInventorySlot(Node& parent, std::string name, float size) {
  Node& node = parent.AddChild(std::move(name)).SetSize({size, size});
  auto& slot = node.Add<InventorySlot>();
  slot.SelectBtn = kit::Pressable(node);
  slot.Border = node.Add<Image>(slot.BorderIco.empty, Image::Mode::Sliced);
  // The echo's picture covers it.
  kit::Icon(node, "EmptyMark", "plus", 16, kWhite.WithAlpha(0.45f));
  slot.icon = kit::Art(node, "icon").Fill({.all = 6}).Hide();
  slot.SelectBorderImage = AddSelectionFrame(node).Hide();
  slot.CrossIcon = kit::Panel(node, "CrossIcon", theme::kCoral, Box::kPill)
                       .SetBorder(2, theme::kInk)
                       .SetSize({20, 20})
                       .At(kTopRight, {-5, -5})
                       .Hide()
                       .node();
  kit::Icon(*slot.CrossIcon, "Cross", "close", 11);
  return slot;
}

}  // namespace veyra
