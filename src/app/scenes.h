// Where the game is put together: the managers that live for the whole run, and the scenes.
#pragma once

namespace veyra {

class Engine;
class Node;

void BuildManagers(Node& persistent);
void BuildHubScene(Node& root);
/// The hub is the first.
void AddScenes(Engine& engine);

}  // namespace veyra
