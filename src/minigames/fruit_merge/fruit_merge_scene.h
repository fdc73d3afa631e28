// The scene of Fruit Merge: the board, with the score, the controls and the menus around it.
#pragma once

namespace veyra {

class Node;

void BuildFruitMergeScene(Node& root);

}  // namespace veyra
