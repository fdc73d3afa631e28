// One entry of the public game list: a published game's name, description, cost and rewards.
#pragma once

#include "engine/widgets/controls.h"
#include "shell/hub/panel_switcher.h"

namespace veyra {

class UGCPublicGameSlot : public Component {
 public:
  std::string gameId;  ///< The game's name.
  std::string shorten_id;
  std::string author_id;
  int cost = 0;
  std::vector<ChangableSkinObject> ListChangableSkins;

  Ref<Image> gameImage;  ///< The counter that its author chose.
  Ref<Label> gameIdText;
  Ref<Label> costText;
  Ref<Label> DescriptionTMP;
  Ref<Button> PlayButton;  ///< The service client binds it.
  Template RewardPrefab;
  Ref<Node> RewardContent;

  void Init(std::string name, std::string authorId, const PublicGameSession& game, std::string description);
};

}  // namespace veyra
