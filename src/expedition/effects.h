// The small motions and touches that the expedition's screens share.
#pragma once

#include <functional>

#include "engine/tween.h"
#include "engine/widgets/graphic.h"

namespace veyra {

/// How long a refusal's shake keeps the next one from starting.
inline constexpr float kRefusalSeconds = 0.6f;

/// Points at the figure that made the game say no.
Tween ShakeRefusal(Node& node);
/// The endless swell of a panel's main button.
void PulseForever(Node& node);
/// The bright rim around what the player has chosen.
Node& AddSelectionFrame(Node& chosen);
/// An exclamation mark on the node's top right corner, for as long as something waits there.
Node& AddAttentionMark(Node& node, std::function<bool()> waits);

}  // namespace veyra
