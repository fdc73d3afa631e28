// One banner's button in the strip beside the banner view.
#pragma once

#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"

namespace veyra {

/// Its node also carries the Button and the frame's Image.
class BannerButton : public Component {
 public:
  Ref<Image> bannerCharacterIcon;
  const BannerData* bannerData = nullptr;
  Ref<Node> BannerMask;
  Ref<Box> iconBackground;
  Ref<Label> nameText;
  Ref<Node> currentMark;  ///< Rings the current banner, which the first is before any click.

  void Setup(const BannerData& banner);
  void SetCurrentBanner();
  /// The clicked button shows more of a larger picture.
  void SetEnlarged(bool enlarged);

  void OnFirstFrame() override;
};

/// The template of the strip's buttons.
void BuildBannerButton(Node& node);

}  // namespace veyra
