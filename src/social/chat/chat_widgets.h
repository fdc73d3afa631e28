// Small pieces that the chat and the bots' screens share.
#pragma once

#include <string>
#include <vector>

#include "engine/tween.h"
#include "shell/kit/kit.h"

namespace veyra {

/// A round window on a splash art. Answers the picture; the disc is its parent.
Image& BuildFace(Node& parent, std::string name, float diameter);

/// A label that lies on a plate of the size of its text, and shows nothing while it is empty.
Label& PlatedLabel(Node& parent, std::string name, float fontSize, Color ink, Color plate);

/// A glyph, a title and a line or two in the middle of a place that is still empty.
Node& BuildEmptyHint(Node& parent, std::string_view glyph, std::string title, std::string words);

/// Destroys the rows, and scrolls their view back to the top.
void EmptyList(Node& rows);

/// "Loading", then one, two and three dots over and over, until the tween is killed.
Tween AnimateLoadingDots(Label& label);
/// The words followed by one to `maxDots` full stops, without end.
Routine CycleDots(Ref<Label> label, std::string words, int maxDots, float interval);

/// Keeps buttons out of use until its scope ends, however that comes about.
class [[nodiscard]] LockedButtons {
 public:
  explicit LockedButtons(std::vector<Ref<Button>> buttons) : buttons_(std::move(buttons)) { SetInteractable(false); }
  ~LockedButtons() { SetInteractable(true); }
  LockedButtons(const LockedButtons&) = delete;
  LockedButtons& operator=(const LockedButtons&) = delete;

 private:
  void SetInteractable(bool interactable);

  std::vector<Ref<Button>> buttons_;
};

}  // namespace veyra
