/*
 * Acts on whichever node it is given, by starting a tween on it or by adding a child that the
 * caller gets back.
 */
#include "expedition/effects.h"

#include "shell/kit/kit.h"
#include "shell/ui/shown_while.h"

namespace veyra {

Tween ShakeRefusal(Node& node) { return tween::ShakeScale(node, 0.5f, {.strength = 0.4f}); }

void PulseForever(Node& node) { tween::BackAndForth(tween::Scale(node, 1.08f, 1)); }

Node& AddSelectionFrame(Node& chosen) {
  return chosen.AddChild("SelectBorderImage")
      .Add<Image>("expedition/frames/selected", Image::Mode::Sliced)
      .Fill({.all = -4});
}

Node& AddAttentionMark(Node& node, std::function<bool()> waits) {
  Node& mark = kit::Art(node, "Attention", "expedition/attention", {20, 20}).At(kTopRight, {-8, -4}).Hide();
  // From here the condition decides when the mark shows, so whatever it captures must live as
  // long.
  ShowWhile(mark, std::move(waits));
  return mark;
}

}  // namespace veyra
