// The banner view: the selected banner's featured characters, name and colour, and the wallets that pay for it.
#pragma once

#include <vector>

#include "engine/clip.h"
#include "engine/widgets/label.h"
#include "shell/catalogue/records.h"

namespace veyra {

class BannerHandler : public Component {
 public:
  Ref<Image> fiveStarCharacter;
  std::vector<Ref<Image>> fourStarCharacters;
  std::vector<Ref<Label>> fourStarNames;
  Ref<Label> fiveStarName;
  Ref<Image> fiveStarElement;
  Ref<Label> bannerName;
  Ref<Image> warpTypeCard;
  Ref<Label> warpTypeText;
  Ref<Label> featuredText;
  Ref<Box> sky;
  Ref<Label> pityText;
  Ref<Box> pityBar;
  Ref<Animator> entrance;  ///< Its default clip brings a newly chosen banner in.

  Ref<Node> skyloopPassTag;
  Ref<Node> skyloopSpecialPassTag;
  Ref<Label> skyloopPassText;
  Ref<Label> skyloopSpecialPassText;
  Ref<Label> moonpearlText;
  Ref<Group> bannerCanvasGroup;

  void SetBanner(const BannerData& bannerData);
  void HideBanner() { FadeTo(false); }
  void ShowBanner() { FadeTo(true); }
  void SetCurrencyText();

  void OnLateFrame() override;

 private:
  void FadeTo(bool open);
  void ShowPity();
};

}  // namespace veyra
