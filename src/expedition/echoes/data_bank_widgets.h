// The data bank tab's two widgets: a level's node on the track, and the icon of one of its rewards.
#pragma once

#include "engine/widgets/controls.h"
#include "shell/catalogue/echo_records.h"

namespace veyra {

class DataBankUI : public Component {
 public:
  Ref<Node> Fillbar;  ///< Towards the next node.
  Ref<Box> fill;
  Ref<Image> Quilly;
  Sprite unlocked;
  Sprite locked;
  Ref<Label> LevelText;
  Ref<Button> SelectButton;
  Ref<Node> selectionFrame;

  void Setup(float fillAmount, int level, bool isUnlocked);
};

class DataBankReward : public Component {
 public:
  Ref<Image> RewardImage;
  Ref<Node> OverlayImage;
  Ref<Node> TickImage;
  Ref<Node> QuantityPanel;
  Ref<Label> QuantityText;

  void SetRewardImage(const Reward& reward, bool isClaimed);
  void SetStatus(bool isClaimed);
};

/// Whether the player has reached the level and not yet claimed its rewards.
bool CanClaimLevel(int level);
bool CanClaimAnyLevel();

DataBankUI& BuildDataBankNode(Node& track, int level);
/// The template of a reward's icon, with the picture and the amount of that reward.
Template DataBankRewardTemplate(const Reward& reward);

}  // namespace veyra
