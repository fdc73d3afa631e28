// Captures the screen, shows the picture in a preview, and shares it with an invitation.
#pragma once

#include "engine/clip.h"
#include "services/sharing/picture_holder.h"

namespace veyra {

class ScreenShotController : public Component {
 public:
  static inline Ref<ScreenShotController> instance;

  Ref<PictureHolder> pictureHolder;
  /// Shown only while the picture is taken, so that the picture carries the game's name.
  Ref<Label> gameNameUI;
  /// The camera button that was pressed last, which stays out of the picture.
  Ref<Button> shareButton;
  Ref<Animator> screenShotAnimator;
  Ref<Group> screenShotCanvasGroup;
  std::string gameName;

  /// The capture follows at the end of the frame.
  void TakeScreenshot();
  /// The sprite is empty when the capture has failed.
  void ScreenshotCaptured(const Sprite& sprite, const std::string& recordContent);
  void Cancel();
  void Share();
  void TakePictureAndShare();
  void ShowPictureHolder(bool visible) { pictureHolder->SetShown(visible); }
  static std::string NormalizeGameName(std::string_view gameName);

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  Task<> Capture();
  Routine ShareOnceCaptured();
  void DressForCapture(bool capturing);
  void SetPreviewOpen(bool open);

  RoutineHandle capture_;
  bool captureWanted_ = false;
  bool captureFailed_ = false;
};

}  // namespace veyra
