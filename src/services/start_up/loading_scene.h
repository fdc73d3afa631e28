// The start-up screen: it shows the catalogue loading, holds the login gate, and comes back after a sign-out.
#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "services/start_up/loading_readout.h"
#include "services/start_up/new_loading_scene.h"

namespace veyra {

class LoadingScene : public LoadingReadout {
 public:
  static inline Ref<LoadingScene> instance;

  Ref<Button> SkipLoginButton;
  std::string SkipWarningText;
  Ref<Group> GameNameTMP;  ///< The logo.
  Ref<NewLoadingScene> newLoadingScene;
  float Zoomtime = 1;
  Ref<Node> BannerCanvas;
  Ref<Node> LoginCanvas;
  /// There has been a session in this run since the screen last came back.
  bool IsLoginIngame = false;

  /// Brings the gate back, if the player was signed in.
  void OpenLoadingScene();
  void SetIsSignedOut();
  /// Goes on to the hub as a guest.
  void SkipLogin();

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void RunGate();
  void LetThrough();
  Routine Hide();
  void ShowHub(bool shown);

  RoutineHandle hiding_;
};

}  // namespace veyra
