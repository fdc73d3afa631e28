// The picture beside an offer: a heap of the goods in turning rays of light.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

namespace veyra {

/// Fills a stage of about 200 by 220 units.
void BuildShowcase(Node& stage, const Sprite& goods);

}  // namespace veyra
