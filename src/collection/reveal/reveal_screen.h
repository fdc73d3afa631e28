// Puts the reveal together, over everything else of the hub.
#pragma once

#include "collection/reveal/gacha_animation.h"
#include "collection/reveal/gacha_reward_ui.h"

namespace veyra {

/// The card view, with a GachaAnimationHandler and its cut-scenes.
GachaRewardUI& BuildReveal(Node& root);
/// The controller with videos, for a scene to hold in place of the handler. It goes beneath the card view.
GachaAnimation& BuildVideoReveal(GachaRewardUI& cards);

}  // namespace veyra
