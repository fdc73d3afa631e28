// What five merged echoes turn into.
#pragma once

#include "expedition/echoes/team_rules.h"

namespace veyra {

/// The first owned echo that has not reached `rolledStar`. When all have, the first that lacks another star level of
/// the table, at that level; and no echo when nothing of the table is left to reach.
EchoCopy ChooseMergeResult(const std::vector<Echo>& owned, const SerializableDictionary<int, int>& rarities,
                           int rolledStar);

}  // namespace veyra
