// The slot machine's panel of the hub, made from catalogue/slot_machine.json.
#pragma once

namespace veyra {

struct Hub;

void BuildSlotMachine(Hub& hub);

}  // namespace veyra
