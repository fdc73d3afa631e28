// Stacks the bubbles of a conversation in a scroll view, and shows only those in sight, so that a long conversation
// costs no more per frame than a short one. Add it to the view's node.
#pragma once

#include <vector>

#include "engine/tween.h"
#include "engine/widgets/scroll_view.h"

namespace veyra {

class BubbleColumn : public Component {
 public:
  BubbleColumn() : view_(node().Require<ScrollView>()) {}

  /// A bubble was added or has changed its height. However many have, the column is stacked once.
  void Invalidate() { stale_ = true; }
  void Clear();
  void ScrollToNewest(float seconds);

  void OnLateFrame() override;

 private:
  void Restack();
  void ShowThoseInSight();

  Ref<ScrollView> view_;
  std::vector<float> bottoms_;  ///< How far each bubble's lower edge lies below the top.
  int firstShown_ = 0;
  int endShown_ = 0;
  bool stale_ = false;
  Tween scrolling_;
};

}  // namespace veyra
