// The card view: one reward on a card of its own, or the summary of a ten-pull.
#pragma once

#include <vector>

#include "collection/reveal/gacha_five_star_indicator.h"
#include "engine/clip.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace veyra {

class GachaRewardUI : public Component {
 public:
  Ref<Image> rewardSprite;
  Ref<Label> rewardName;
  Ref<Label> rewardDescription;
  Ref<Node> starsToShow;  ///< Its children are the stars.
  Ref<Box> blackCover;
  float startX = -150;
  float endX = -200;
  float fadeTime = 0.5f;
  float moveTime = 0.5f;
  Ref<Group> infoCardCanvasGroup;
  Ref<Node> infoCardRect;
  Ref<Image> elementalImage;
  Ref<Node> singleRewardPanel;
  Ref<Node> allRewardsPanel;
  Ref<Image> BackGround;
  Ref<Node> DarkBG;
  Sprite PurpleBackground = "reveal/backdrop_four_star";
  Sprite GoldBackGround = "reveal/backdrop_five_star";
  Sprite BlueBackGround = "reveal/backdrop_three_star";
  Ref<Animator> auraAnimator;
  Color threeStarAuraColor;
  Color fourStarAuraColor;
  Color fiveStarAuraColor;
  Ref<Image> LeftLine;
  Ref<Image> RightLine;
  Sprite threeStarLeftLine = "reveal/line_three_star_left";
  Sprite threeStarRightLine = "reveal/line_three_star_right";
  Sprite fiveStarLeftLine = "reveal/line_five_star_left";  ///< This pair serves four stars too.
  Sprite fiveStarRightLine = "reveal/line_five_star_right";
  Ref<GachaFiveStarIndicator> fiveStarIndicator;
  Ref<Particles> confetti;  ///< For five stars.

  /// Each has its face as its Image, and the descendants "Back", "Sprite", "Sigil", "Glow", "FiveStarSpecialCover",
  /// "Stars" and "Name".
  std::vector<Ref<Node>> rewardCardRects;
  Sprite threeStarCard = "reveal/card_three_star";
  Sprite fourStarCard = "reveal/card_four_star";
  Sprite fiveStarCard = "reveal/card_five_star";
  Sprite fiveStarBackCard = "reveal/card_back_five_star";
  Sprite fourStarBackCard = "reveal/card_back_four_star";
  Sprite threeStarBackCard = "reveal/card_back_three_star";

  Sprite fusionSprite = "elements/fusion";
  Sprite aeroSprite = "elements/aero";
  Sprite havocSprite = "elements/havoc";
  Sprite frostelSprite = "elements/frostel";
  Sprite electroSprite = "elements/electro";
  Sprite lumenarSprite = "elements/lumenar";

  void ShowSingleReward(const Item& reward);
  /// Exactly ten.
  void ShowAllRewards(const std::vector<const Item*>& rewards);
  /// Fades to black first.
  void Hide();

  /// Shows a character's element in the image, and hides the image for any other item.
  void ShowElement(Image& image, const Item& reward) const;
  Sprite GetElementalSprite(ElementalType type) const;
  Sprite GetCardSprite(int rarity) const;
  Sprite GetbgSprite(int rarity) const;

  void OnCreate() override;
  void OnShow() override { ClearCover(); }

 private:
  void SetBackground(int rarity);
  void SetAuraColor(int rarity);
  void PlayAnimation(const Item& reward);
  void PlayAnimationSingleReward();
  void SetRewardElementalType(const Item& reward) { ShowElement(*elementalImage, reward); }
  void SetRewardSprite(const Item& reward);
  void SetRewardName(const Item& reward);
  void SetStars(const Item& reward);
  void FillSummaryCard(int index, const Item& reward);
  void SlideInSummaryCard(int index, bool shakes);
  /// Also calls off a Hide that is under way.
  void ClearCover();

  std::vector<Ref<Image>> auraImages;
  std::vector<Ref<Image>> rewardCardImages;
  std::vector<Vec2> restingPlaces_;
};

/// Hidden at first. It lets taps through to whatever lies behind it.
GachaRewardUI& BuildRewardCards(Node& parent);

}  // namespace veyra
