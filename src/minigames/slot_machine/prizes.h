// The slot machine's prizes. Each is put in the inventory and shown; none is saved.
#pragma once

namespace veyra {

/// 1: the nurse's outfit, or golden trash once it is owned. 2: a costume piece, or a four-star character once none is
/// left. 3: a trinket. Nothing for any other tier.
void GetRewardForTier(int tier);
/// One of `tier3Rewards`, the three small gifts.
void GiveRandomTrinket();

}  // namespace veyra
