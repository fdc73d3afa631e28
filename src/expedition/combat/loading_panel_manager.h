// The black panel behind which the expedition changes between the hub, the map and the combat.
#pragma once

#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "shell/catalogue/echo_records.h"

namespace veyra {

class LoadingPanelManager : public Component {
 public:
  Ref<Node> loadingPanel;  ///< Shown only during a fade.
  float transitionDuration = 0.5f;
  Ref<Box> panelImage;
  Ref<Label> NotificationText;

  /// From the map into a combat of that length.
  void ShowLoadingPanel(int times, const EchoSO& echoSOs);
  /// From one canvas to another, or to none.
  void ShowLoadingPanelV2(Ref<Node> ActiveCanvas, Ref<Node> DisableCanvas);
  /// From the combat back to the map, with or without the reward panel.
  void ReturnToMap(bool rewarded);
  Routine ShowNotification(std::string message, float delayTime);

  void OnCreate() override;

 private:
  Tween FadeTo(float alpha);
  void FadeThroughBlack(Action whenBlack, Action whenClear = {});
};

}  // namespace veyra
