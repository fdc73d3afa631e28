// The flourish before a five-star's card: five stars light up across the emblem of its path.
#pragma once

#include <vector>

#include "engine/widgets/graphic.h"
#include "shell/catalogue/records.h"

namespace veyra {

/// Its own node carries the Image that covers the card meanwhile.
class GachaFiveStarIndicator : public Component {
 public:
  Ref<Image> pathIcon;
  Ref<Group> animationHolder;
  std::vector<Ref<Image>> stars;
  std::vector<Ref<Image>> starBackgrounds;

  void Show(AeonPath path, Action onComplete);
  /// A flourish that is cut short does not complete.
  void Hide();

 private:
  Routine Play(AeonPath path, Action onComplete);
  Routine LightStars();
  void LightStar(int index);
  void Clear();
};

GachaFiveStarIndicator& BuildFiveStarIndicator(Node& parent);

}  // namespace veyra
