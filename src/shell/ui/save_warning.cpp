/*
 * Builds the strip hidden, on the popup layer and one top bar's height below the top edge, with a
 * glyph and a fixed sentence.
 */
#include "shell/ui/save_warning.h"

#include "shell/kit/kit.h"

namespace veyra {

void BuildSaveWarning(Node& persistent) {
  Node& strip = kit::Panel(persistent, "SaveWarning", theme::kAlert, Box::kPill).SetShadow(6);
  strip.SetSize({400, 26}).Dock(kTop, {0, -theme::kTopBarHeight}).SetLayer(theme::layer::kPopup).Hide();
  kit::PopIn(strip);
  kit::Icon(strip, "Glyph", "warning", 17, kWhite).At(kLeft, {20, 0});
  // The left inset leaves the glyph its room.
  kit::Body(strip, "Words", "Your latest progress is not saved. Is the disk full?")
      .SetFontSize(13)
      .SetColor(kWhite)
      .Fill({.left = 26});
  strip.Add<SaveWarning>();
}

}  // namespace veyra
