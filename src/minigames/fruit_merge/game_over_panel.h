// The end of a fruit game: the panel with its score and payout, and the picture of the board that it shares.
#pragma once

#include "engine/camera.h"
#include "engine/widgets/controls.h"

namespace veyra {

class SuikaScreenshotController : public Component {
 public:
  static inline Ref<SuikaScreenshotController> Instance;

  Ref<Camera> captureCamera;
  Rect captureView;  ///< The part of the world that is rendered.
  int width = 256;
  int height = 256;
  Rect captureArea{{0, 0}, {width, height}};  ///< The pixels of the render that are kept.

  Picture CaptureScreenshot();
  void Share(const Picture& texture) const;

  void OnCreate() override { Instance = this; }
};

/// Shows the result of the running fruit game.
class GameOverPanel : public Component {
 public:
  Ref<Label> currentScore;
  Ref<Label> bestScore;
  Ref<Label> bonusMoonPearl;
  Ref<Label> currentMoonPearl;
  Ref<Image> screenshotImage;
  Ref<Button> adsButton;
  Ref<Group> canvasGroup;
  Picture screenshotTexture;

  /// Fades in after a pause, in real time, and takes taps only then.
  virtual void Show();
  void TakeScreenshot();
  void Share();
  /// Until the next frame, which shows it again once another advert is ready.
  void HideAdsButton() { adsButton->Hide(); }

  void OnCreate() override;
};

class SuikaGameOverPanel : public GameOverPanel {
 public:
  void OnFrame() override;
};

/// Fills the panel's node with a dimmed screen and the result, and answers the card, whose foot is left free.
Node& BuildResultCard(GameOverPanel& panel);

}  // namespace veyra
