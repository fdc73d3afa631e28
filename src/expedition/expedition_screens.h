// Puts the expedition's screens together.
#pragma once

#include "shell/hub/hub.h"

namespace veyra {

class EchoInventoryManager;
class MapManager;

/// The whole mode, and the hub's button that leads to it.
void BuildExpedition(Hub& hub);

// Its parts, which bind their widgets to the managers they are given.
/// The sea with its fields, and the bars over it.
void BuildMap(Node& canvas, MapManager& map, EchoInventoryManager& echoes);
/// Everything that opens over the map, but for the echo panel.
void BuildMapPanels(Node& canvas, MapManager& map, EchoInventoryManager& echoes);
void BuildEchoPanel(Node& canvas, EchoInventoryManager& echoes);

struct MapCounters {
  Node& row;
  Label& catchers;
  Label& kelvane;
};
/// Chips for the catchers and the stamina in the top right corner, with the plus that opens the converter.
MapCounters BuildMapCounters(Node& parent, MapManager& map, std::string catchersName, std::string kelvaneName);

}  // namespace veyra
