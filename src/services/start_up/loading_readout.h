// What both start-up screens show of the catalogue's progress: a bar, a percentage and a line with moving dots.
#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace veyra {

/// Halves go to the even neighbour, so that two dots stay as long as one does.
std::string LoadingDots(float dotCounter);

class LoadingReadout : public Component {
 public:
  Ref<Box> progressBar;
  Ref<Label> loadingText;
  Ref<Label> loadingProgressText;
  Ref<Node> loadingPanel;
  Event<> OnLoadingScreenHide;
  bool hideLoadingScreen = false;  ///< Hiding has begun.
  float dotCounter = 0;

  void ShowProgress(float loadingProgress);

 protected:
  /// The catalogue is there, and no start-up screen has begun to hide.
  bool GateIsDue() const;
  /// Sets this screen's mark and the catalogue's.
  void SetHiding(bool hiding);
  /// Fades the hub's blocker in and out again. Without a blocker nothing happens.
  void FadeThroughBlocker(float delay, float seconds, Action whenOpaque, Action whenClear = {});
};

}  // namespace veyra
