// The scene of Plinko: the board, with the bet, the wallet and the pause menu around it.
#pragma once

namespace veyra {

class Node;

void BuildPlinkoScene(Node& root);

}  // namespace veyra
