// What a minigame's host says, and the bubble it says it in.
#pragma once

#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/widgets/label.h"

namespace veyra {

class CatalogueValue;

enum class TesskaDialogue { Normal, PlayerRoll, Happy, Surprised, Sad, Angry, Goodluck };

/// A base for a host's component, which adds the frame time to `talkedAboutRollElapsed`.
class HostVoice {
 public:
  Ref<Node> chatBubble;
  Ref<Label> dialogueText;
  Ref<Node> speaker;  ///< Shakes with each line.
  std::vector<std::string> normalDialogues, playerRollDialogues, happyDialogues, surprisedDialogues, sadDialogues,
      goodluckDialogues;
  float talkedAboutRollElapsed = 0;
  float talkedAboutRollCooldown = 7;

  /// From an object whose keys are the lists' names.
  void ReadLines(const CatalogueValue& lines);
  /// Small talk is dropped for a while after any other line.
  void Talk(TesskaDialogue dialogueType);
  std::string GetDialogue(TesskaDialogue dialogueType) const;

 private:
  Tween popping_;
};

/// Gives the voice a closed bubble, and answers it to be placed. Its pivot is the tip of its tail, at the bottom.
Node& BuildHostBubble(Node& parent, HostVoice& voice, Vec2 size = {190, 64});

}  // namespace veyra
