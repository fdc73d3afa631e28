#include "app/scenes.h"
#include "shell/hub/hub.h"

namespace veyra {

void BuildHubScene(Node& root) {
  // Features add their buttons to the hub's rows in this order.
  [[maybe_unused]] Hub hub = BuildHub(root);
}

}  // namespace veyra
